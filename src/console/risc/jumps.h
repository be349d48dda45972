// The handlers of jump and jr: one for each condition, so that each looks only at the flags it needs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "console/risc/core.h"
#include "console/risc/stretch.h"

namespace risc {

inline constexpr size_t CONDITION_COUNT = 32;

// Each of the four low bits rules out one value of one flag.
template <size_t CONDITION>
bool condition_holds(const Flags& flags) {
    const bool other_flag = bit(CONDITION, 4) ? flags.negative() : flags.carry();
    const bool fails_on_zero = flags.zero() ? bit(CONDITION, 0) : bit(CONDITION, 1);
    const bool fails_on_other = other_flag ? bit(CONDITION, 2) : bit(CONDITION, 3);
    return !fails_on_zero && !fails_on_other;
}

// Where a jump leads, given its own address and the number that field s stands for.
using Destination = uint32_t (*)(const Core& core, uint32_t address, ptrdiff_t s);

inline uint32_t relative(const Core&, uint32_t address, ptrdiff_t words) { return address + (1 + words) * WORD_BYTES; }

// Quirk: right after a bank switch, the DSP still takes the address from the old bank.
template <class Chip>
uint32_t to_rs(const Core& core, uint32_t address, ptrdiff_t s) {
    const bool old_bank = Chip::JUMP_LAGS_BANK_SWITCH && address - core.pc_at_swap <= WORD_BYTES;
    return (old_bank ? core.alt : core.regs)[s] & ~1U;
}

// Where the short cut fails, the stretch ends here and the execution loop sees to the delay slot.
template <Destination destination>
void take_jump(Core& core, const uint8_t* end, ptrdiff_t index, size_t word) {
    const Stretch stretch{core, end, index};
    const uint32_t target = destination(core, stretch.address(), core.operands(word).s);
    if (Stretch slot{core, end, index + 1}; slot.index != 0) [[likely]] {
        const size_t slot_word = slot.word();
        if (!core.decoded.uses_pc[slot_word] && slot.move_before(target)) [[likely]]
            return slot.execute(slot_word);
    }
    stretch.cut();
    core.jump_pending = JumpPending::just_taken;
    core.jump_target = target;
}

template <Destination destination, size_t CONDITION>
void jump(Core& core, const uint8_t* end, ptrdiff_t index, size_t word) {
    if (condition_holds<CONDITION>(core.flags)) return take_jump<destination>(core, end, index, word);
    Stretch{core, end, index}.go_on();
}

template <Destination destination, size_t... CONDITIONS>
constexpr std::array<Handler, CONDITION_COUNT> jump_handlers(std::index_sequence<CONDITIONS...>) {
    return {jump<destination, CONDITIONS>...};
}

template <Destination destination>
inline constexpr auto JUMP_CONDITION_TABLE = jump_handlers<destination>(std::make_index_sequence<CONDITION_COUNT>{});

}  // namespace risc
