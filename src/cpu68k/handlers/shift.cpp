// The shifts and rotates: of a data register by 0 to 63 places, or of a word in memory by one. They are worked in 64
// bits, where every such count is defined and the last bit to leave the operand can still be seen.
#include <bit>

#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

enum class Direction { right, left };

// `carry` is the last bit that left the operand.
template <class Size>
Size end_rotate(Size result, bool carry) {
    flags.set_logical(result);
    flags.c = carry;
    return result;
}

template <class Size>
Size end_shift(Size result, bool carry, unsigned count) {
    if (count != 0) flags.x = carry;
    return end_rotate(result, carry);
}

template <class Size>
Size shift_left(Size value, unsigned count) {
    const uint64_t shifted = uint64_t{value} << count;
    return end_shift<Size>(shifted, shifted >> BITS<Size> & 1, count);
}

// `widened` is the operand extended with the bits that are to enter it.
template <class Size>
Size shift_right(int64_t widened, unsigned count) {
    return end_shift<Size>(widened >> count, (widened * 2) >> count & 1, count);
}

struct LogicalShift {
    template <Direction direction, class Size>
    static Size apply(Size value, unsigned count) {
        return direction == Direction::left ? shift_left(value, count) : shift_right<Size>(value, count);
    }
};

struct ArithmeticShift {
    template <Direction direction, class Size>
    static Size apply(Size value, unsigned count) {
        if (direction == Direction::right) return shift_right<Size>(as_signed(value), count);
        const Size result = shift_left(value, count);
        // The sign changed at some step exactly if shifting back does not restore the operand.
        flags.v = int64_t{as_signed(result)} >> count != as_signed(value);
        return result;
    }
};

struct Rotate {
    template <Direction direction, class Size>
    static Size apply(Size value, unsigned count) {
        const Size result = direction == Direction::left ? std::rotl(value, count) : std::rotr(value, count);
        const bool last_moved = direction == Direction::left ? result & 1 : top_bit(result);
        return end_rotate(result, count != 0 && last_moved);
    }
};

// X is one more bit of the ring, above the operand. C follows it even when nothing moves.
struct RotateWithExtend {
    template <Direction direction, class Size>
    static Size apply(Size value, unsigned count) {
        constexpr unsigned RING_BITS = BITS<Size> + 1;
        const unsigned left = direction == Direction::left ? count % RING_BITS : RING_BITS - count % RING_BITS;
        const uint64_t ring = uint64_t{flags.x} << BITS<Size> | value;
        const uint64_t rotated = ring << left | ring >> (RING_BITS - left);
        flags.x = rotated >> BITS<Size> & 1;
        return end_rotate<Size>(rotated, flags.x);
    }
};

unsigned count_in_register(uint32_t word) { return data_register(high_register(word)) % 64; }

template <class Operation, Direction direction, class Size, auto count_of>
int m68k_op_shift_reg(uint32_t word) {
    const unsigned count = count_of(word);
    const DataRegister<Size> operand{low_register(word)};
    operand.write(Operation::template apply<direction>(operand.read(), count));
    return by_size<Size>(6, 8) + 2 * count;
}

template <class Operation, Direction direction, Mode mode>
int m68k_op_shift_mem(uint32_t word) {
    const Operand<Word, mode> operand{low_register(word)};
    operand.write(Operation::template apply<direction>(operand.read(), 1));
    return 8 + ADDRESS_TIME<Word, mode>;
}

template <class Operation, Direction direction>
void define_direction(unsigned type) {
    const auto narrowed = [&](Pattern pattern) {
        return pattern.with('t', type).with('l', direction == Direction::left ? 1 : 0);
    };
    define_sizes(narrowed("1110 qqq l ss 0 tt ddd"),
                 []<class Size>() { return m68k_op_shift_reg<Operation, direction, Size, quick_value>; });
    define_sizes(narrowed("1110 ccc l ss 1 tt ddd"),
                 []<class Size>() { return m68k_op_shift_reg<Operation, direction, Size, count_in_register>; });
    define_modes<MEMORY_ALTERABLE_MODES>(narrowed("1110 0tt l 11 mmm rrr"),
                                         []<Mode mode>() { return m68k_op_shift_mem<Operation, direction, mode>; });
}

template <class Operation>
void define_shift(unsigned type) {
    define_direction<Operation, Direction::right>(type);
    define_direction<Operation, Direction::left>(type);
}

}  // namespace

void define_shifts() {
    define_shift<ArithmeticShift>(0b00);
    define_shift<LogicalShift>(0b01);
    define_shift<RotateWithExtend>(0b10);
    define_shift<Rotate>(0b11);
}

}  // namespace cpu68k
