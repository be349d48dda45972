// The register file, and the working record of one blit: blitter_command fills it and a pixel loop carries it out.
#pragma once

#include <array>
#include <cstdint>

#include "console/address_map.h"
#include "console/blitter/registers.h"
#include "console/blitter/window.h"

namespace blitter {

class Registers {
public:
    uint32_t& operator[](uint32_t address) { return longs_[index(address)]; }
    uint32_t operator[](uint32_t address) const { return longs_[index(address)]; }
    uint64_t phrase(uint32_t address) const { return uint64_t{(*this)[address]} << 32 | (*this)[address + 4]; }

private:
    static constexpr size_t index(uint32_t address) { return BLITTER_RANGE.offset(address) / 4; }

    std::array<uint32_t, (LAST_REGISTER - A1_BASE) / 4 + 1> longs_{};
};

class Command {
public:
    explicit Command(uint32_t word) : word_(word) {}

    bool has(uint32_t any_of_flags) const { return (word_ & any_of_flags) != 0; }
    uint32_t logic_code() const { return has(PATDSEL) ? LFU_S : LFU.of(word_); }
    uint32_t source_register() const { return has(PATDSEL) ? B_PATD : B_SRCD; }

private:
    uint32_t word_;
};

struct State {
    const Registers& registers;
    Command command;
    bool phrase_mode;
    uint32_t pixels_per_line;
    uint32_t lines;
    Window a1;
    Window a2;
    Point a1_fraction_step;
    Point a1_clip;  // Where the columns and the rows that CLIP_A1 hides begin.

    // Quirk: A2's step is not masked, so a line's first pixel may lie outside the mask.
    void next_line() {
        if (command.has(UPDA1)) a1.position = a1.position + a1.step;
        if (command.has(UPDA1F)) a1.position = a1.position + a1_fraction_step;
        if (command.has(UPDA2)) a2.position = a2.position + a2.step;
    }
};

}  // namespace blitter
