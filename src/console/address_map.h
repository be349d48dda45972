// Where things lie in the console's 24-bit address space.
#pragma once

#include <cstdint>

struct AddressRange {
    uint32_t first;
    uint32_t last;

    constexpr bool contains(uint32_t address) const { return offset(address) <= last - first; }
    constexpr uint32_t offset(uint32_t address) const { return address - first; }
    constexpr uint32_t size() const { return last - first + 1; }
};

inline constexpr uint32_t ADDRESS_MASK = 0xFFFFFF;

inline constexpr AddressRange RAM_RANGE{0x000000, 0x1FFFFF};
inline constexpr AddressRange MIRRORED_RAM_RANGE{0x000000, 0x7FFFFF};
inline constexpr AddressRange CARTRIDGE_RANGE{0x800000, 0xDFFFFF};
inline constexpr AddressRange CDROM_RANGE{0xDFFF00, 0xDFFFFF};  // Hides the end of the cartridge space.
inline constexpr AddressRange BOOT_ROM_RANGE{0xE00000, 0xE1FFFF};

inline constexpr AddressRange GRAPHICS_CHIP_RANGE{0xF00000, 0xF0FFFF};
inline constexpr AddressRange CLUT_RANGE{0xF00400, 0xF005FF};
inline constexpr AddressRange CLUT_MIRROR_RANGE{0xF00600, 0xF007FF};
inline constexpr AddressRange LINE_WINDOW_RANGE{0xF01800, 0xF01D9F};
inline constexpr AddressRange GPU_CONTROL_RANGE{0xF02100, 0xF0211F};
inline constexpr AddressRange BLITTER_RANGE{0xF02200, 0xF0229F};
inline constexpr AddressRange GPU_RAM_RANGE{0xF03000, 0xF03FFF};
inline constexpr AddressRange GPU_RAM_MIRROR_RANGE{0xF0B000, 0xF0BFFF};

inline constexpr AddressRange SOUND_CHIP_RANGE{0xF10000, 0xF1FFFF};
inline constexpr AddressRange DSP_CONTROL_RANGE{0xF1A100, 0xF1A11F};
inline constexpr AddressRange DSP_RAM_RANGE{0xF1B000, 0xF1CFFF};
inline constexpr AddressRange WAVE_TABLE_RANGE{0xF1D000, 0xF1DFFF};
