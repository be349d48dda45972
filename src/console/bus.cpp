#include "console/bus.h"

#include <cstdio>

#include "console/cd/cd_bios.h"
#include "console/cd/cd_registers.h"
#include "console/risc/dsp_registers.h"
#include "console/risc/gpu_registers.h"
#include "console/video/object_processor.h"
#include "console/wave_tables.h"
#include "hostservices/fatal_error.h"

namespace {

// Quirk: byte and word reads above the chips see the boot-ROM area, again and again. The very last address is left
// out, for all accesses but a byte read.
constexpr AddressRange ABOVE_CHIPS_RANGE{0xF20000, 0xFFFFFE};

// Long writes to these vanish without a warning.
constexpr AddressRange ROM_SOCKET_RANGE{0xE00000, 0xEFFFFF};
constexpr AddressRange GPU_RAM_GAP_RANGE{0xF04000, 0xF0AFFF};

// The part of the sound chip that takes long writes.
constexpr AddressRange SOUND_REGISTER_RANGE{0xF10000, 0xF1AFFF};

constexpr uint32_t OPEN_BUS = 0xFFFFFFFF;

uint32_t read_line_window(uint32_t offset) {
    const uint32_t pixel = offset / 2;
    return make_long(op_line_pixel(pixel), op_line_pixel(pixel + 1));
}

}  // namespace

namespace bus {

uint32_t read8_above_ram(uint32_t address) {
    if (CARTRIDGE_RANGE.contains(address)) return cartridge_rom.read8(CARTRIDGE_RANGE.offset(address));
    if (GPU_RAM_RANGE.contains(address)) return gpu_local_ram.read8(GPU_RAM_RANGE.offset(address));
    if (DSP_RAM_RANGE.contains(address)) return dsp_local_ram.read8(DSP_RAM_RANGE.offset(address));
    if (CLUT_RANGE.contains(address)) return clut.read8(CLUT_RANGE.offset(address));
    if (GRAPHICS_CHIP_RANGE.contains(address)) return gpu_read8(address);
    if (SOUND_CHIP_RANGE.contains(address)) return dsp_read8(address);
    if (address >= ABOVE_CHIPS_RANGE.first) return boot_rom_area.read8(address % BOOT_ROM_RANGE.size());
    win_fatal_error("Error: Read8 from address %08X\n", address);
}

uint32_t read16_above_ram(uint32_t address) {
    if (CDROM_RANGE.contains(address)) return cdrom_read16(address);
    if (CARTRIDGE_RANGE.contains(address)) return cartridge_rom.read16(CARTRIDGE_RANGE.offset(address));
    if (GPU_RAM_RANGE.contains(address)) return gpu_local_ram.read16(GPU_RAM_RANGE.offset(address));
    if (DSP_RAM_RANGE.contains(address)) return dsp_local_ram.read16(DSP_RAM_RANGE.offset(address));
    if (CLUT_RANGE.contains(address)) return clut.read16(CLUT_RANGE.offset(address));
    if (CLUT_MIRROR_RANGE.contains(address)) return clut.read16(CLUT_MIRROR_RANGE.offset(address));
    if (GRAPHICS_CHIP_RANGE.contains(address)) return gpu_read16(address);
    if (SOUND_CHIP_RANGE.contains(address)) return dsp_read16(address);
    if (ABOVE_CHIPS_RANGE.contains(address)) return boot_rom_area.read16(address % BOOT_ROM_RANGE.size());
    win_fatal_error("Error: Read16 from address %08X\n", address);
}

uint32_t read32_above_ram(uint32_t address) {
    if (GPU_RAM_RANGE.contains(address)) return gpu_local_ram.read32(GPU_RAM_RANGE.offset(address));
    if (DSP_RAM_RANGE.contains(address)) return dsp_local_ram.read32(DSP_RAM_RANGE.offset(address));
    if (CDROM_RANGE.contains(address)) return OPEN_BUS;
    if (CARTRIDGE_RANGE.contains(address)) return cartridge_rom.read32(CARTRIDGE_RANGE.offset(address));
    if (BOOT_ROM_RANGE.contains(address)) return boot_rom_area.read32(BOOT_ROM_RANGE.offset(address));
    if (GPU_RAM_MIRROR_RANGE.contains(address)) return gpu_local_ram.read32(GPU_RAM_MIRROR_RANGE.offset(address));
    if (CLUT_RANGE.contains(address)) return clut.read32(CLUT_RANGE.offset(address));
    if (LINE_WINDOW_RANGE.contains(address)) return read_line_window(LINE_WINDOW_RANGE.offset(address));
    if (GRAPHICS_CHIP_RANGE.contains(address)) return gpu_read32(address);
    if (WAVE_TABLE_RANGE.contains(address)) return wave_table_read32(WAVE_TABLE_RANGE.offset(address));
    if (SOUND_CHIP_RANGE.contains(address)) return dsp_read32(address);
    win_fatal_error("Error: Read32 from address %08X\n", address);
}

void write8_above_ram(uint32_t address, uint8_t value) {
    if (GPU_RAM_RANGE.contains(address)) return gpu_local_ram.write8(GPU_RAM_RANGE.offset(address), value);
    if (GRAPHICS_CHIP_RANGE.contains(address)) return gpu_write8(address, value);
    if (!ABOVE_CHIPS_RANGE.contains(address)) win_fatal_error("Error: Write8 %02X to address %08X\n", value, address);
    std::printf("Warning: Write8 %02X to address %08X\n", value, address);
}

void write16_above_ram(uint32_t address, uint16_t value) {
    if (GPU_RAM_RANGE.contains(address)) return gpu_local_ram.write16(GPU_RAM_RANGE.offset(address), value);
    if (DSP_RAM_RANGE.contains(address)) return dsp_local_ram.write16(DSP_RAM_RANGE.offset(address), value);
    if (CLUT_RANGE.contains(address)) return clut.write16(CLUT_RANGE.offset(address), value);
    if (CLUT_MIRROR_RANGE.contains(address)) return clut.write16(CLUT_MIRROR_RANGE.offset(address), value);
    if (GRAPHICS_CHIP_RANGE.contains(address)) return gpu_write16(address, value);
    if (SOUND_CHIP_RANGE.contains(address)) return dsp_write16(address, value);
    if (CDROM_RANGE.contains(address)) return cdrom_write16(address, value);
    if (!CARTRIDGE_RANGE.contains(address) && !ABOVE_CHIPS_RANGE.contains(address)) {
        win_fatal_error("Error: Write16 %04X to address %08X\n", value, address);
    }
    std::printf("Warning: Write16 %04X to address %08X\n", value, address);
}

void write32_above_ram(uint32_t address, uint32_t value) {
    if (GPU_RAM_RANGE.contains(address)) return gpu_local_ram.write32(GPU_RAM_RANGE.offset(address), value);
    if (DSP_RAM_RANGE.contains(address)) return dsp_local_ram.write32(DSP_RAM_RANGE.offset(address), value);
    if (SOUND_REGISTER_RANGE.contains(address)) return dsp_write32(address, value);
    if (GPU_RAM_MIRROR_RANGE.contains(address)) {
        return gpu_local_ram.write32(GPU_RAM_MIRROR_RANGE.offset(address), value);
    }
    if (CLUT_RANGE.contains(address)) return clut.write32(CLUT_RANGE.offset(address), value);
    if (CLUT_MIRROR_RANGE.contains(address)) return clut.write32(CLUT_MIRROR_RANGE.offset(address), value);
    if (ROM_SOCKET_RANGE.contains(address) || GPU_RAM_GAP_RANGE.contains(address)) return;
    if (GRAPHICS_CHIP_RANGE.contains(address)) return gpu_write32(address, value);
    if (CDROM_RANGE.contains(address)) return cdrom_write32(address, value);
    if (address == CDHLE_CALL_ADDRESS) return cdhle_call(value);
    std::printf("Warning: Write32 %08X to address %08X\n", value, address);
}

}  // namespace bus

std::optional<MemoryPointer> mem_find(uint32_t address) {
    address &= ADDRESS_MASK;
    const auto in = [address](const auto& memory, AddressRange range) {
        return MemoryPointer{memory.view(), range.offset(address)};
    };
    if (bus::is_ram(address)) return MemoryPointer{main_ram.view(), bus::ram_offset(address)};
    if (CARTRIDGE_RANGE.contains(address)) return in(cartridge_rom, CARTRIDGE_RANGE);
    if (BOOT_ROM_RANGE.contains(address)) return in(boot_rom_area, BOOT_ROM_RANGE);
    if (GPU_RAM_RANGE.contains(address)) return in(gpu_local_ram, GPU_RAM_RANGE);
    if (GPU_RAM_MIRROR_RANGE.contains(address)) return in(gpu_local_ram, GPU_RAM_MIRROR_RANGE);
    if (CLUT_RANGE.contains(address)) return in(clut, CLUT_RANGE);
    if (DSP_RAM_RANGE.contains(address)) return in(dsp_local_ram, DSP_RAM_RANGE);
    return std::nullopt;
}

MemoryPointer get_mem_pointer(uint32_t address) {
    if (const auto pointer = mem_find(address)) return *pointer;
    win_fatal_error("get_mem_pointer: Unhandled address space: %08X\n", address & ADDRESS_MASK);
}
