// Every memory of the console and every large table of its chips. They exist, zeroed at first, from system_init to
// system_free_memory, and never move in between.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "console/address_map.h"
#include "console/word_format.h"

// An array of plain host values.
template <class T, size_t COUNT>
class HostArray {
public:
    void allocate() { elements_ = std::make_unique<std::array<T, COUNT>>(); }
    void release() { elements_.reset(); }

    static constexpr size_t size() { return COUNT; }
    std::span<T, COUNT> span() const { return *elements_; }
    T& operator[](size_t index) const { return (*elements_)[index]; }

private:
    std::unique_ptr<std::array<T, COUNT>> elements_;
};

// A memory that the console's processors address, in the word format.
template <size_t SIZE>
class ConsoleMemory : public WordFormat<ConsoleMemory<SIZE>>, public HostArray<uint8_t, SIZE> {
public:
    MemoryView view() const { return MemoryView{this->span()}; }

    template <class T>
    T load(uint32_t offset) const {
        return view().template load<T>(offset);
    }

    template <class T>
    void store(uint32_t offset, T value) const {
        view().store(offset, value);
    }
};

inline ConsoleMemory<RAM_RANGE.size()> main_ram;
inline ConsoleMemory<CARTRIDGE_RANGE.size()> cartridge_rom;
inline ConsoleMemory<BOOT_ROM_RANGE.size()> boot_rom_area;  // Never loaded: the 68000 starts straight in the image.
inline ConsoleMemory<GPU_RAM_RANGE.size()> gpu_local_ram;
inline ConsoleMemory<DSP_RAM_RANGE.size()> dsp_local_ram;
inline ConsoleMemory<CLUT_RANGE.size()> clut;

inline HostArray<uint16_t, 64> eeprom_words;

inline HostArray<uint16_t, 0x10000> intensity_add_table;
inline HostArray<uint16_t, 0x10000> colour_add_table;
inline HostArray<uint32_t, 0x10000> cry_to_argb;
inline HostArray<uint32_t, 0x10000> rgb16_to_argb;
inline HostArray<uint32_t, 0x10000> mixed_to_argb;

inline HostArray<int16_t, 0x10000> sample_buffer_left;
inline HostArray<int16_t, 0x10000> sample_buffer_right;

// One slot for each console pixel, as the Object Processor drew it. Only the first half of the lines is ever shown.
inline constexpr size_t FRAME_LINE_SLOTS = 1024;
inline constexpr size_t FRAME_LINES = 512;
inline constexpr size_t FRAME_SHOWN_LINES = 256;
inline HostArray<uint32_t, FRAME_LINES * FRAME_LINE_SLOTS> frame_buffer;

void memory_allocate();
void memory_release();
