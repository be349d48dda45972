// The address decoder. Every data access of the 68000, the GPU and the DSP comes here, and goes on to a memory or to a
// chip's registers. Addresses have 24 bits; the rest is ignored. What nothing answers is fatal, or for some writes
// dropped.
#pragma once

#include <cstdint>
#include <optional>

#include "console/address_map.h"
#include "console/memory.h"

namespace bus {

// Most accesses are to RAM, so that case stands here, where callers can inline it.
constexpr bool is_ram(uint32_t address) { return MIRRORED_RAM_RANGE.contains(address & ADDRESS_MASK); }
constexpr uint32_t ram_offset(uint32_t address) { return address % RAM_RANGE.size(); }

uint32_t read8_above_ram(uint32_t address);
uint32_t read16_above_ram(uint32_t address);
uint32_t read32_above_ram(uint32_t address);
void write8_above_ram(uint32_t address, uint8_t value);
void write16_above_ram(uint32_t address, uint16_t value);
void write32_above_ram(uint32_t address, uint32_t value);

}  // namespace bus

inline uint32_t mem_read8(uint32_t address) {
    if (bus::is_ram(address)) return main_ram.read8(bus::ram_offset(address));
    return bus::read8_above_ram(address & ADDRESS_MASK);
}

inline uint32_t mem_read16(uint32_t address) {
    if (bus::is_ram(address)) return main_ram.read16(bus::ram_offset(address));
    return bus::read16_above_ram(address & ADDRESS_MASK);
}

inline uint32_t mem_read32(uint32_t address) {
    if (bus::is_ram(address)) return main_ram.read32(bus::ram_offset(address));
    return bus::read32_above_ram(address & ADDRESS_MASK);
}

inline void mem_write8(uint32_t address, uint32_t value) {
    if (bus::is_ram(address)) return main_ram.write8(bus::ram_offset(address), low_byte(value));
    bus::write8_above_ram(address & ADDRESS_MASK, low_byte(value));
}

inline void mem_write16(uint32_t address, uint32_t value) {
    if (bus::is_ram(address)) return main_ram.write16(bus::ram_offset(address), low_word(value));
    bus::write16_above_ram(address & ADDRESS_MASK, low_word(value));
}

inline void mem_write32(uint32_t address, uint32_t value) {
    if (bus::is_ram(address)) return main_ram.write32(bus::ram_offset(address), value);
    bus::write32_above_ram(address & ADDRESS_MASK, value);
}

// A place in a memory, for the Blitter and the Object Processor, which work on memory directly.
struct MemoryPointer {
    MemoryView memory;
    uint32_t offset;
};

// Gives nothing where no memory lies.
std::optional<MemoryPointer> mem_find(uint32_t address);

// As mem_find, but fatal where no memory lies.
MemoryPointer get_mem_pointer(uint32_t address);
