#include "console/cd/cd_bios_tables.h"

#include <initializer_list>

#include "console/bus.h"
#include "console/cd/cd_bios.h"
#include "console/cd/cd_layout.h"

namespace {

constexpr uint32_t FIRST_ENTRY = 0x3000;
constexpr uint32_t ENTRY_SIZE = 6;
constexpr uint32_t FIRST_STUB = 0x3078;
constexpr uint32_t SECOND_STUB = 0x308C;
constexpr uint32_t STUB_SIZE = 12;
constexpr uint16_t PAUSE_ENTRY = 9;
constexpr uint16_t FIRST_ENTRY_FILLER = 0x0403;

constexpr uint16_t BRA = 0x6000;
constexpr uint16_t NOP = 0x4E71;
constexpr uint16_t RTS = 0x4E75;
constexpr uint16_t MOVE_LONG_IMMEDIATE_TO_ABSOLUTE = 0x23FC;

constexpr uint32_t TOC_SIZE = 1024;
constexpr uint32_t TOC_ROW_SIZE = 8;  // The header is one row, and so is each track.
constexpr uint32_t SECTORS_PER_MINUTE = 60 * CD_SECTORS_PER_SECOND;

void write_words(uint32_t address, std::initializer_list<uint16_t> words) {
    for (const uint16_t word : words) {
        mem_write16(address, word);
        address += 2;
    }
}

uint16_t branch_displacement(uint32_t branch, uint32_t target) { return low_word(target - (branch + 2)); }

// Writes bytes one after the other.
class TocWriter {
public:
    explicit TocWriter(uint32_t address) : address_(address) {}

    void byte(uint32_t value) { mem_write8(address_++, value); }

    void time(uint32_t sectors) {
        byte(sectors / SECTORS_PER_MINUTE);
        byte(sectors % SECTORS_PER_MINUTE / CD_SECTORS_PER_SECOND);
        byte(sectors % CD_SECTORS_PER_SECOND);
    }

private:
    uint32_t address_;
};

uint32_t lead_out_sector() {
    if (cd_toc.sessions.empty() || cd_toc.sessions.back().empty()) return 0;
    const cd_track& last = cd_toc.sessions.back().back();
    return (last.start + last.pregap + last.length) / last.sector_size;
}

void write_toc_header(TocWriter& toc) {
    toc.byte(0);
    toc.byte(0);
    toc.byte(1);  // The first track's number, and then the one after the last.
    toc.byte(cd_toc.total_tracks + 1);
    toc.byte(cd_toc.sessions.size());
    toc.time(lead_out_sector());
}

// Quirk: a track's start is its place in the file, not on the disc, which is where a search read looks.
void write_toc_track(TocWriter& toc, uint32_t number, uint32_t session, const cd_track& track) {
    toc.byte(number);
    toc.time((track.file_offset + track.pregap) / track.sector_size);
    toc.byte(session);
    toc.time(track.length / track.sector_size);
}

}  // namespace

// Functions 1 and 9 are not emulated, yet discs call them: their stubs return at once.
void cdhle_write_entry_points() {
    write_words(FIRST_ENTRY, {low_word(BRA | branch_displacement(FIRST_ENTRY, FIRST_STUB)), NOP, FIRST_ENTRY_FILLER});
    write_words(FIRST_STUB, {RTS});
    for (uint16_t function = 2; function <= CD_FUNCTION_COUNT; function++) {
        const uint32_t entry = FIRST_ENTRY + (function - 1) * ENTRY_SIZE;
        const uint32_t stub = SECOND_STUB + (function - 2) * STUB_SIZE;
        write_words(entry, {BRA, branch_displacement(entry, stub), NOP});
        if (function == PAUSE_ENTRY) {
            write_words(stub, {RTS});
        } else {
            write_words(stub, {MOVE_LONG_IMMEDIATE_TO_ABSOLUTE, 0, function, high_word(CDHLE_CALL_ADDRESS),
                               low_word(CDHLE_CALL_ADDRESS), RTS});
        }
    }
}

void cdhle_write_toc(uint32_t address) {
    for (uint32_t offset = 0; offset < TOC_SIZE; offset += 4) mem_write32(address + offset, 0);
    TocWriter toc{address};
    write_toc_header(toc);
    uint32_t number = 0;
    for (uint32_t session = 0; session < cd_toc.sessions.size(); session++) {
        for (const cd_track& track : cd_toc.sessions[session]) {
            if (++number < TOC_SIZE / TOC_ROW_SIZE) write_toc_track(toc, number, session, track);
        }
    }
}
