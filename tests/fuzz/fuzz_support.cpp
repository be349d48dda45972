#include "fuzz/fuzz_support.h"

#include <array>
#include <cstring>

#include "console/blitter/blitter.h"
#include "console/cd/cd_bios.h"
#include "console/cd/cd_image.h"
#include "console/cd/cd_registers.h"
#include "console/cpu_interface.h"
#include "console/eeprom.h"
#include "console/risc/dsp_registers.h"
#include "console/risc/risc.h"
#include "console/video/object_processor.h"
#include "console/video/video_registers.h"

// A blit is finite, but may have four thousand million pixels. The linker sends the bus's calls through here, where
// the number of lines is cut down to what takes a moment.
bool real_blitter_write32(uint32_t address, uint32_t value) asm("__real__Z15blitter_write32jj");
bool bounded_blitter_write32(uint32_t address, uint32_t value) asm("__wrap__Z15blitter_write32jj");

bool bounded_blitter_write32(uint32_t address, uint32_t value) {
    constexpr uint32_t B_COUNT = 0xF0223C;
    constexpr int MOST_PIXELS = 0x10000;
    const int most_lines = MOST_PIXELS / std::max<int>(low_word(value), 256);
    if (address == B_COUNT) value = make_long(std::min<int>(high_word(value), most_lines), low_word(value));
    return real_blitter_write32(address, value);
}

void fuzz_power_on() {
    [[maybe_unused]] static const bool allocated = (power_on_console(), true);
    fake_host.records_sound = false;
    const auto clear = [](const auto&... arrays) {
        (std::memset(arrays.span().data(), 0, arrays.span().size_bytes()), ...);
    };
    clear(main_ram, cartridge_rom, boot_rom_area, gpu_local_ram, dsp_local_ram, clut, eeprom_words);
    video_regs = {};
    sound_regs = {};
    m68k_init_memory_map();
    risc_power_on();
    op_power_on();
    blitter_power_on();
    eeprom_power_on();
    cdimage_close();
    cdhle_power_on();
    cdrom_power_on();
}

uint32_t fuzz_address(FuzzInput& input) {
    constexpr auto LANDMARKS = std::to_array<uint32_t>({
        0x000080, 0x004000, 0x200000, 0x800000, 0xDFFF00, 0xE00000, 0xE20000, 0xF00080, 0xF00400,  0xF00600,
        0xF00800, 0xF01800, 0xF01DA0, 0xF02100, 0xF02260, 0xF03000, 0xF04000, 0xF0B000, 0xF0C000,  0xF10000,
        0xF14000, 0xF14800, 0xF15000, 0xF1A100, 0xF1B000, 0xF1D000, 0xF1E000, 0xF20000, 0x1000000,
    });
    const uint32_t choice = input.number(1) % 32;
    if (choice >= LANDMARKS.size()) return input.number(4);
    return LANDMARKS[choice] + sign_extend(input.number(1), 8);
}

void fuzz_put_bytes(uint32_t address, std::span<const uint8_t> bytes) {
    if (mem_find(address)) put_bytes(address, bytes);
}
