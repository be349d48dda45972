// BTST, BCHG, BCLR and BSET, on one of the 32 bits of a data register or of the 8 bits of any other operand.
#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

// In the order of their encoding.
enum class BitOperation { test, change, clear, set };

enum class BitNumber { in_register, immediate };

constexpr Long altered(BitOperation operation, Long value, Long bit) {
    if (operation == BitOperation::change) return value ^ bit;
    return operation == BitOperation::clear ? value & ~bit : value | bit;
}

// Quirk: the address time is charged only for the modes from abs.L on.
template <BitOperation operation, Mode mode>
constexpr int bit_time() {
    const int base = operation == BitOperation::test ? 4 : 8;
    if (is_register(mode)) return operation == BitOperation::test || operation == BitOperation::clear ? base + 2 : base;
    return mode >= Mode::absolute_long ? base + ADDRESS_TIME<Byte, mode> : base;
}

void test_bit(Long value, Long bit) { flags.set_nz(flags.n(), (value & bit) == 0); }

template <BitOperation operation, BitNumber place, Mode mode>
int m68k_op_bit(uint32_t word) {
    using Size = std::conditional_t<is_register(mode), Long, Byte>;
    const Long number = place == BitNumber::immediate ? fetch<Word>() : data_register(high_register(word));
    const Long bit = Long{1} << number % BITS<Size>;
    if constexpr (operation == BitOperation::test) {
        test_bit(read_source<Size, mode>(word), bit);
    } else {
        const Operand<Size, mode> operand{low_register(word)};
        const Size value = operand.read();
        test_bit(value, bit);
        operand.write(altered(operation, value, bit));
    }
    return bit_time<operation, mode>() + (place == BitNumber::immediate ? 4 : 0);
}

template <BitOperation operation, ModeSet modes>
void define_bit_operation() {
    constexpr auto CODE = static_cast<unsigned>(operation);
    define_modes<modes>(Pattern{"0000 ddd 1 oo mmm rrr"}.with('o', CODE),
                        []<Mode mode>() { return m68k_op_bit<operation, BitNumber::in_register, mode>; });
    define_modes<(modes & ~only(Mode::immediate))>(Pattern{"0000 100 0 oo mmm rrr"}.with('o', CODE), []<Mode mode>() {
        return m68k_op_bit<operation, BitNumber::immediate, mode>;
    });
}

}  // namespace

void define_bit_operations() {
    define_bit_operation<BitOperation::test, DATA_MODES>();
    define_bit_operation<BitOperation::change, DATA_ALTERABLE_MODES>();
    define_bit_operation<BitOperation::clear, DATA_ALTERABLE_MODES>();
    define_bit_operation<BitOperation::set, DATA_ALTERABLE_MODES>();
}

}  // namespace cpu68k
