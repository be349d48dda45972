// How a core gets from one instruction to the next.
//
// It runs in stretches: as many instructions as the budget allows and the fetch region has room for. A stretch is paid
// for in advance, so while it runs, `pc` and `instructions_left` already stand as they will at its end. Each handler
// calls the next as its last act, which an optimising compiler turns into a jump, and hands on where the stretch ends
// in host memory and an index that counts up to 0. An instruction that the rest of the console may notice cuts the
// stretch short first, which makes the record exact.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/risc/core.h"
#include "console/word_format.h"

namespace risc {

inline constexpr ptrdiff_t WORD_BYTES = 2;
inline constexpr ptrdiff_t LONG_BYTES = 4;

// An instruction word is six bits of opcode, five of field s and five of field d.
constexpr uint32_t opcode(size_t word) { return bits(word, 10, 15); }
constexpr uint32_t field_s(size_t word) { return bits(word, 5, 9); }
constexpr size_t field_d(size_t word) { return word % REGISTER_COUNT; }

// A stretch, seen from the instruction that is running. Handlers take its members one by one, because Windows would
// pass the whole in memory.
struct Stretch {
    Core& core;
    uint8_t* end;
    ptrdiff_t index;  // The last instruction has -1.

    ptrdiff_t instructions_after() const { return -1 - index; }
    uint32_t address() const { return core.pc + index * WORD_BYTES; }

    uint16_t word() const { return CheckedSpan{code(WORD_BYTES)}.read16(0); }

    void execute(size_t word) const { core.decoded.handler[word](core, end, index, word); }

    void go_on() {
        if (++index != 0) execute(word());
    }

    // Makes this instruction the last, and takes back what was paid for the others.
    void cut() {
        const ptrdiff_t unused = instructions_after();
        core.instructions_left += unused;
        core.pc -= unused * WORD_BYTES;
        end -= unused * WORD_BYTES;
        index = -1;
    }

    // Ends the stretch with an action that may read or change anything, the core's own `pc` included.
    template <class Action>
    void end_with(Action action) {
        cut();
        core.pc -= WORD_BYTES;
        action();
        core.pc += WORD_BYTES;
    }

    // Hands the rest of the stretch to code at an address, if that lies in the fetch region with room to spare.
    bool divert_rest_to(uint32_t target) {
        const size_t length = instructions_after() * WORD_BYTES;
        const size_t end_offset = core.region.offset(target) + length;
        if (end_offset >= core.region.size) return false;
        core.pc = target + length;
        end = core.region.fetch_base + end_offset;
        return true;
    }

    std::span<uint8_t> code(size_t bytes) const { return {end + index * WORD_BYTES, bytes}; }
};

}  // namespace risc
