// The links of a multi-precision chain, binary and decimal: ADDX, SUBX and NEGX; ABCD, SBCD and NBCD.
#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

// X carries from link to link. Z is only ever cleared, so that at the end it speaks for the whole number.
template <class Size>
Size end_link(Size result, bool carry, bool overflow) {
    flags.set_nz(top_bit(result), flags.z() && result == 0);
    flags.v = overflow;
    flags.x = flags.c = carry;
    return result;
}

struct AddExtended {
    static constexpr int REGISTER_TIME = 4;

    template <class Size>
    static Size apply(Size destination, Size source) {
        const uint64_t sum = uint64_t{destination} + source + flags.x;
        return end_link<Size>(sum, sum >> BITS<Size>, top_bit<Size>((destination ^ sum) & (source ^ sum)));
    }
};

struct SubtractExtended {
    static constexpr int REGISTER_TIME = 4;

    template <class Size>
    static Size apply(Size destination, Size source) {
        const uint64_t difference = uint64_t{destination} - source - flags.x;
        const bool overflow = top_bit<Size>((destination ^ source) & (destination ^ difference));
        return end_link<Size>(difference, difference >> BITS<Size>, overflow);
    }
};

// The decimal operations adjust a binary result by 6 in each digit that went out of range. V tells that the adjustment
// carried into the top bit, or borrowed from it.
constexpr int low_digit(int value) { return value & 0x0F; }

struct AddDecimal {
    static constexpr int REGISTER_TIME = 6;

    static Byte apply(Byte destination, Byte source) {
        const int sum = destination + source + flags.x;
        const bool low_carry = low_digit(destination) + low_digit(source) + flags.x > 9;
        const bool carry = sum > 0x99;
        const Byte result = sum + (low_carry ? 0x06 : 0) + (carry ? 0x60 : 0);
        return end_link(result, carry, !top_bit<Byte>(sum) && top_bit(result));
    }
};

// Quirk: a digit above 9 in the difference is adjusted even if it did not borrow.
struct SubtractDecimal {
    static constexpr int REGISTER_TIME = 6;

    static Byte apply(Byte destination, Byte source) {
        const int difference = destination - source - flags.x;
        const bool adjust_low = low_digit(destination) < low_digit(source) + flags.x || low_digit(difference) > 9;
        const bool adjust_high = difference < 0 || difference > 0x99;
        const int low_adjusted = difference - (adjust_low ? 0x06 : 0);
        const Byte result = low_adjusted - (adjust_high ? 0x60 : 0);
        return end_link(result, adjust_high || low_adjusted < 0, top_bit<Byte>(difference) && !top_bit(result));
    }
};

// Dy,Dx or -(Ay),-(Ax). Both registers are stepped before either operand is read.
template <class Operation, class Size, Mode mode>
int m68k_op_extended(uint32_t word) {
    const Operand<Size, mode> source{low_register(word)};
    const Operand<Size, mode> destination{high_register(word)};
    const Size value = source.read();
    destination.write(Operation::apply(destination.read(), value));
    return is_register(mode) ? by_size<Size>(Operation::REGISTER_TIME, 8) : by_size<Size>(18, 30);
}

template <class Operation, class Size, Mode mode>
int m68k_op_negx_nbcd(uint32_t word) {
    const Operand<Size, mode> operand{low_register(word)};
    operand.write(Operation::apply(Size{0}, operand.read()));
    return by_place<Size, mode>(by_size<Size>(Operation::REGISTER_TIME, 6), by_size<Size>(8, 12));
}

// `p` chooses between the registers and predecrement.
template <class Operation>
void define_binary(Pattern pattern) {
    define_sizes(pattern.with('p', 0),
                 []<class Size>() { return m68k_op_extended<Operation, Size, Mode::data_register>; });
    define_sizes(pattern.with('p', 1),
                 []<class Size>() { return m68k_op_extended<Operation, Size, Mode::predecrement>; });
}

template <class Operation>
void define_decimal(Pattern pattern) {
    define(pattern.with('p', 0), m68k_op_extended<Operation, Byte, Mode::data_register>);
    define(pattern.with('p', 1), m68k_op_extended<Operation, Byte, Mode::predecrement>);
}

}  // namespace

void define_extended_arithmetic() {
    define_binary<AddExtended>("1101 xxx 1ss 00p yyy");
    define_binary<SubtractExtended>("1001 xxx 1ss 00p yyy");
    define_decimal<AddDecimal>("1100 xxx 100 00p yyy");
    define_decimal<SubtractDecimal>("1000 xxx 100 00p yyy");
    define_sizes_and_modes<DATA_ALTERABLE_MODES>("0100 0000 ss mmm rrr", []<class Size, Mode mode>() {
        return m68k_op_negx_nbcd<SubtractExtended, Size, mode>;
    });
    define_modes<DATA_ALTERABLE_MODES>("0100 1000 00 mmm rrr",
                                       []<Mode mode>() { return m68k_op_negx_nbcd<SubtractDecimal, Byte, mode>; });
}

}  // namespace cpu68k
