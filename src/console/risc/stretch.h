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
#include <cstring>

#include "console/risc/core.h"
#include "console/word_format.h"

namespace risc {

inline constexpr ptrdiff_t WORD_BYTES = 2;
inline constexpr ptrdiff_t LONG_BYTES = 4;

// The memory from an instruction on. A stretch is laid out so that what its instructions read here is there.
class Code : public WordFormat<Code> {
public:
    explicit Code(const uint8_t* start) : start_(start) {}

    template <class T>
    T load(size_t offset) const {
        T value;
        std::memcpy(&value, start_ + offset, sizeof value);
        return value;
    }

private:
    const uint8_t* start_;
};

// A stretch, seen from the instruction that is running. Handlers take its members one by one, because Windows would
// pass the whole in memory.
struct Stretch {
    Core& core;
    const uint8_t* end;
    ptrdiff_t index;  // The last instruction has -1.

    ptrdiff_t instructions_after() const { return -1 - index; }
    uint32_t address() const { return core.pc + index * WORD_BYTES; }

    Code code() const { return Code{end + index * WORD_BYTES}; }
    uint16_t word() const { return code().read16(0); }

    void execute(size_t word) const { core.decoded.handler[word](core, end, index, word); }

    void go_on() {
        if (++index != 0) execute(word());
    }

    // Takes back what was paid for the instructions after this one.
    void cut() const {
        core.instructions_left += instructions_after();
        core.pc -= instructions_after() * WORD_BYTES;
    }

    // A jump's short cut: lets this instruction, its delay slot, run as if it stood just before the target, so that the
    // stretch simply goes on from there. Fails unless the fetch region has room for that.
    bool move_before(uint32_t target) {
        const size_t rest = instructions_after() * WORD_BYTES;
        if (!core.region.holds(target, rest)) return false;
        core.moved_slot = {index, core.pc};
        core.pc = target + rest;
        end = core.region.fetch_base + (core.region.offset(target) + rest);
        return true;
    }

    // Ends the stretch with an action that may read or change anything, the core's own `pc` included. A delay slot
    // that was moved is put back first.
    template <class Action>
    void end_with(Action action) const {
        cut();
        if (index == core.moved_slot.index) {
            core.jump_pending = JumpPending::in_delay_slot;
            core.jump_target = core.pc;
            core.pc = core.moved_slot.old_pc + index * WORD_BYTES;
        } else {
            core.pc -= WORD_BYTES;
        }
        action();
        core.pc += WORD_BYTES;
    }
};

}  // namespace risc
