// What the instructions compute. Each operation is given its source value and its destination register; which those
// are, instruction_set.cpp says.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "console/bits.h"
#include "console/bus.h"
#include "console/risc/core.h"

namespace risc {

using Operation = void (*)(Core& core, uint32_t source, uint32_t& rd);

inline void set_result(Core& core, uint32_t& rd, uint32_t result) {
    rd = result;
    core.flags.describe(result);
}

// Quirk: some instructions clear N even when their result is negative.
inline void set_result_clearing_n(Core& core, uint32_t& rd, uint32_t result) {
    rd = result;
    core.flags.set_zero_and_negative(result == 0, false);
}

inline void nop(Core&, uint32_t, uint32_t&) {}
inline void move(Core&, uint32_t source, uint32_t& rd) { rd = source; }

inline void add(Core& core, uint32_t source, uint32_t& rd) {
    const uint32_t sum = rd + source;
    core.flags.set_carry(sum < source);
    set_result(core, rd, sum);
}

inline void sub(Core& core, uint32_t source, uint32_t& rd) {
    core.flags.set_carry(rd < source);
    set_result(core, rd, rd - source);
}

inline void addc(Core& core, uint32_t source, uint32_t& rd) {
    const uint64_t sum = uint64_t{rd} + source + core.flags.carry();
    core.flags.set_carry(bit(sum, 32));
    set_result(core, rd, sum);
}

inline void subc(Core& core, uint32_t source, uint32_t& rd) {
    const uint64_t difference = uint64_t{rd} - source - core.flags.carry();
    core.flags.set_carry(bit(difference, 63));
    set_result(core, rd, difference);
}

inline void addqt(Core&, uint32_t source, uint32_t& rd) { rd += source; }
inline void subqt(Core&, uint32_t source, uint32_t& rd) { rd -= source; }

// Quirk: the flags describe the whole sum, not what is kept of it.
inline void addqmod(Core& core, uint32_t source, uint32_t& rd) {
    uint32_t sum = rd;
    add(core, source, sum);
    rd = (sum & ~core.mod) | (rd & core.mod);
}

inline void cmp(Core& core, uint32_t source, uint32_t& rd) {
    uint32_t difference = rd;
    sub(core, source, difference);
}

inline void neg(Core& core, uint32_t, uint32_t& rd) {
    core.flags.set_carry(rd != 0);
    set_result(core, rd, -rd);
}

inline void abs(Core& core, uint32_t, uint32_t& rd) {
    core.flags.set_carry(bit(rd, 31));
    set_result_clearing_n(core, rd, bit(rd, 31) ? -rd : rd);
}

inline void bitwise_and(Core& core, uint32_t source, uint32_t& rd) { set_result(core, rd, rd & source); }
inline void bitwise_or(Core& core, uint32_t source, uint32_t& rd) { set_result(core, rd, rd | source); }
inline void bitwise_xor(Core& core, uint32_t source, uint32_t& rd) { set_result(core, rd, rd ^ source); }
inline void bitwise_not(Core& core, uint32_t, uint32_t& rd) { set_result(core, rd, ~rd); }

inline void bset(Core& core, uint32_t index, uint32_t& rd) { set_result(core, rd, rd | 1U << index); }
inline void bclr(Core& core, uint32_t index, uint32_t& rd) { set_result(core, rd, rd & ~(1U << index)); }

inline void btst(Core& core, uint32_t index, uint32_t& rd) {
    core.flags.set_zero_and_negative((rd >> index & 1) == 0, core.flags.negative());
}

// Quirk: whatever the count, C takes the bit at one end of the old value.
inline void shift_left(Core& core, uint32_t count, uint32_t& rd) {
    core.flags.set_carry(bit(rd, 31));
    set_result(core, rd, rd << count % 32);
}

// The shift is arithmetic if the type is signed.
template <class Long>
void shift_right(Core& core, uint32_t count, uint32_t& rd) {
    core.flags.set_carry(bit(rd, 0));
    set_result(core, rd, static_cast<Long>(rd) >> count % 32);
}

inline void ror(Core& core, uint32_t count, uint32_t& rd) {
    core.flags.set_carry(bit(rd, 31));
    set_result(core, rd, std::rotr(rd, static_cast<int>(count % 32)));
}

// A negative count shifts left. Quirk: 32 places or more give 0, even in an arithmetic shift of a negative value.
template <class Long>
void shift(Core& core, uint32_t count, uint32_t& rd) {
    if (count < 32) return shift_right<Long>(core, count, rd);
    if (-count < 32) return shift_left(core, -count, rd);
    set_result(core, rd, 0);
}

// The multiplier takes the low words of its operands.
inline int32_t signed_product(uint32_t a, uint32_t b) { return static_cast<int16_t>(a) * static_cast<int16_t>(b); }

inline void mult(Core& core, uint32_t source, uint32_t& rd) {
    set_result(core, rd, uint32_t{low_word(rd)} * low_word(source));
}

inline void imult(Core& core, uint32_t source, uint32_t& rd) { set_result(core, rd, signed_product(rd, source)); }

inline void imultn(Core& core, uint32_t source, uint32_t& rd) {
    core.acc = signed_product(rd, source);
    core.flags.describe(core.acc);
}

inline void imacn(Core& core, uint32_t source, uint32_t& rd) { core.acc += signed_product(rd, source); }
inline void resmac(Core& core, uint32_t, uint32_t& rd) { rd = core.acc; }

// Multiplies a row or column of a matrix in memory, one element in the low word of each long, by a vector that is
// packed into the inactive bank, low words first.
inline void mmult(Core& core, uint32_t first_register, uint32_t& rd) {
    const uint32_t count = bits(core.mtxc, 0, 3);
    const bool by_column = bit(core.mtxc, 4);
    const uint32_t step = by_column ? 4 * count : 4;
    uint32_t sum = 0;
    for (uint32_t i = 0; i < count; i++) {
        const uint32_t pair = core.alt[(first_register + i / 2) % REGISTER_COUNT];
        const uint32_t element = mem_read16(core.mtxa + i * step + 2);
        add(core, signed_product(element, i % 2 == 0 ? low_word(pair) : high_word(pair)), sum);
    }
    set_result(core, rd, sum);
}

template <class Unsigned>
void divide(Core& core, Unsigned dividend, Unsigned divisor, uint32_t& rd) {
    rd = dividend / divisor;
    core.remain = dividend % divisor;
}

// Quirk: in 16.16 mode the operands are sign-extended, and then divided as unsigned numbers.
inline void div(Core& core, uint32_t divisor, uint32_t& rd) {
    if (divisor == 0) return;
    const bool fixed_point = bit(core.divctrl, 0);
    if (!fixed_point) return divide<uint32_t>(core, rd, divisor, rd);
    divide<uint64_t>(core, int64_t{static_cast<int32_t>(rd)} << 16, static_cast<int32_t>(divisor), rd);
}

template <int32_t LOWEST, int32_t HIGHEST>
void saturate(Core& core, uint32_t, uint32_t& rd) {
    set_result_clearing_n(core, rd, std::clamp(static_cast<int32_t>(rd), LOWEST, HIGHEST));
}

// Clamps the 40 bits that the accumulator's guard byte and the register make up.
// Quirk: a register with bit 31 set is never clamped.
inline void sat32s(Core& core, uint32_t, uint32_t& rd) {
    using Limits = std::numeric_limits<int32_t>;
    const bool fits = bit(rd, 31) || bits(core.acc, 32, 63) == 0;
    const uint32_t limit = bit(core.acc, 39) || bit(core.acc, 63) ? Limits::min() : Limits::max();
    set_result_clearing_n(core, rd, fits ? rd : limit);
}

inline constexpr int MANTISSA_BITS = 23;

// Extends a floating-point number's sign over its exponent.
inline void mtoi(Core& core, uint32_t source, uint32_t& rd) {
    const uint32_t mantissa = bits(source, 0, MANTISSA_BITS - 1);
    set_result(core, rd, bit(source, 31) ? ~0U << MANTISSA_BITS | mantissa : mantissa);
}

// How far right the source must be shifted to fill a mantissa.
inline void normi(Core& core, uint32_t source, uint32_t& rd) {
    set_result_clearing_n(core, rd, source == 0 ? 0 : std::bit_width(source) - MANTISSA_BITS);
}

// Unpacked, the three fields of a CRY pixel have room between them to be added up.
inline void pack(Core&, uint32_t, uint32_t& rd) { rd = bits(rd, 22, 25) << 12 | bits(rd, 13, 16) << 8 | low_byte(rd); }

inline void unpack(Core&, uint32_t, uint32_t& rd) {
    rd = bits(rd, 12, 15) << 22 | bits(rd, 8, 11) << 13 | low_byte(rd);
}

}  // namespace risc
