#include "console/cd/cd_bios.h"

#include <algorithm>
#include <array>
#include <vector>

#include "console/bus.h"
#include "console/cd/cd_bios_tables.h"
#include "console/cd/cd_image.h"
#include "console/cd/cd_layout.h"
#include "console/rom.h"
#include "console/system.h"
#include "cpu68k/m68k.h"
#include "hostservices/fatal_error.h"

namespace {

// The boot track's header ends in "TRI ", here as the file holds it; the load address and the size follow.
constexpr uint32_t BOOT_HEADER_END = 0x49205452;
constexpr size_t BOOT_SESSION = 1;

constexpr uint32_t FLAG_ADDRESS = 0x3E00;
constexpr uint32_t RAW_SECTOR_SIZE = 2352;
constexpr int REST_OF_MARKER = 60;  // A marker is one long, sixteen times.
constexpr uint32_t NO_MASK = 0xFFFFFFFF;

enum class State { idle, transferring, searching };
enum class ReadMode { direct, search };

struct Transfer {
    State state = State::idle;
    ReadMode mode = ReadMode::direct;
    uint32_t pos = 0;      // Of the read; a search moves it on.
    uint32_t pattern = 0;  // The marker that a search looks for.
    uint32_t dest = 0;     // Where in console memory the next bytes go.
    uint32_t end = 0;
    uint32_t mask = NO_MASK;  // Folds one frame's bytes into a ring at `dest`.
    uint32_t cur_ptr = 0;     // The progress that software is told.
} cdhle;

// Whether the program that runs was booted from the disc. The drive serves no other, so that it writes into no
// cartridge's memory.
bool disc_program_runs = false;

std::vector<uint8_t> read_boot_code(uint32_t load, uint32_t size) {
    if (!rom_fits_memory(load, size)) {
        win_fatal_error("CD: Boot code of %u bytes does not fit at %08X !\n", size, load);
    }
    if (cdimage_tell() + size > cdimage_size()) win_fatal_error("CD: Image ends inside its boot code !\n");
    std::vector<uint8_t> code(size + size % 2);  // The file holds whole words.
    cdimage_read(code);
    swap_bytes16(code);
    code.resize(size);
    return code;
}

// A time code holds minutes, seconds and sectors as plain bytes.
uint32_t byte_position(uint32_t time_code) {
    const uint32_t seconds = bits(time_code, 16, 23) * 60 + bits(time_code, 8, 15);
    return (seconds * CD_SECTORS_PER_SECOND + bits(time_code, 0, 7)) * RAW_SECTOR_SIZE;
}

// D0: the time code, with bit 31 to seek only. A0 and A1: where the data starts and ends in memory.
// A search also takes its marker in D1, and in D2 the size of its ring as a power of two, or 0 for none.
void cdhle_read() {
    const auto& regs = m68k_context.regs;
    cdhle.dest = regs[M68K_A0];
    cdhle.end = regs[M68K_A1];
    cdhle.pos = byte_position(regs[M68K_D0]);
    if (bit(regs[M68K_D0], 31)) return seek_abs(cdhle.pos);

    cdhle.mask = NO_MASK;
    cdhle.cur_ptr = 0;
    if (cdhle.mode == ReadMode::search) {
        cdhle.state = State::searching;
        cdhle.pattern = regs[M68K_D1];
        if (regs[M68K_D2] != 0) cdhle.mask = (1U << regs[M68K_D2] % 32) - 1;
    } else {
        cdhle.state = State::transferring;
        seek_abs(cdhle.pos);
    }
}

void cdhle_get_pointer() {
    m68k_context.regs[M68K_A0] = cdhle.cur_ptr;
    m68k_context.regs[M68K_A1] = 0;
}

void cdhle_set_flag_word() { mem_write16(FLAG_ADDRESS, 1); }

void cdhle_refresh_toc() { cdhle_write_toc(CD_TOC_ADDRESS); }

void cdhle_init_search_mode() {
    cdhle.mode = ReadMode::search;
    cdhle_refresh_toc();
}

void cdhle_init_direct_mode() {
    cdhle.mode = ReadMode::direct;
    cdhle_refresh_toc();
    cdhle.cur_ptr = 0;
}

// Stands for the functions that look after the drive's motor and its sound.
void cdhle_nop() {}

void cdhle_cdinit() { win_fatal_error("CD: cdhle_cdinit unimplemented\n"); }
void cdhle_cdpaus() { win_fatal_error("CD: cdhle_cdpaus unimplemented\n"); }
void cdhle_cdgetoc() { win_fatal_error("CD: cdhle_cdgetoc unimplemented\n"); }

// The drive delivers whole words, so an odd count is rounded up.
void cdhle_copy_to_memory(uint32_t count) {
    std::array<uint8_t, CD_BYTES_PER_FRAME> chunk{};
    cdimage_read(std::span(chunk).first(count + count % 2));
    for (uint32_t i = 0; i < count; i += 2) {
        mem_write16(cdhle.dest + (i & cdhle.mask), make_word(chunk[i + 1], chunk[i]));
    }
}

void continue_transfer() {
    const int count = std::min(static_cast<int32_t>(cdhle.end - cdhle.dest), CD_BYTES_PER_FRAME);
    if (count < CD_BYTES_PER_FRAME) cdhle.state = State::idle;
    if (count > 0) cdhle_copy_to_memory(count);
    cdhle.dest += count;
    cdhle.cur_ptr = cdhle.dest + 4;
}

// Quirk: a search takes its position for one in the file, without asking where the tracks lie.
void continue_search() {
    if (cdimage_find_dword(cdhle.pos, CD_BYTES_PER_FRAME, cdhle.pattern)) {
        cdimage_skip(REST_OF_MARKER);
        cdhle.state = State::transferring;
        cdhle.cur_ptr = cdhle.dest;
    }
    cdhle.pos += CD_BYTES_PER_FRAME;
}

}  // namespace

void cdhle_power_on() {
    cdhle = {};
    cd_toc = {};
    disc_program_runs = false;
}

void cdhle_boot() {
    if (!cdimage_get_info()) win_fatal_error("CD: cdimage_get_info failed !\n");
    if (!cdimage_search_track(BOOT_SESSION, 0, BOOT_HEADER_END)) {
        win_fatal_error("CD: Header not found in CD image !\n");
    }
    const uint32_t load = cdimage_read_be32();
    const uint32_t size = cdimage_read_be32();
    rom_copy_to_memory(load, load, read_boot_code(load, size));
    system_reset();
    cdhle_write_entry_points();
    cdhle_refresh_toc();
    disc_program_runs = true;
}

void cdhle_call(uint32_t function) {
    if (function < 1 || function > CD_FUNCTION_COUNT) {
        win_fatal_error("CD: Unknown CD function %d\n", static_cast<int32_t>(function));
    }
    switch (function) {
        case 1: return cdhle_cdinit();
        case 6: return cdhle_set_flag_word();
        case 9: return cdhle_cdpaus();
        case 11: return cdhle_read();
        case 14: return cdhle_get_pointer();
        case 16: return cdhle_cdgetoc();
        case 17: return cdhle_init_search_mode();
        case 18: return cdhle_init_direct_mode();
        case 19: return cdhle_refresh_toc();
        default: return cdhle_nop();
    }
}

void cdhle_update() {
    if (!disc_program_runs || !cdimage_is_open()) return;
    mem_write32(FLAG_ADDRESS, 0);
    switch (cdhle.state) {
        case State::transferring: return continue_transfer();
        case State::searching: return continue_search();
        case State::idle: return;
    }
}

void cdhle_end_transfer() { cdhle.state = State::idle; }

void cdhle_end_disc_program() { disc_program_runs = false; }
