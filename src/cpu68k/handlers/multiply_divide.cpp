// MULU, MULS, DIVU and DIVS. `Factor` is uint16_t or int16_t.
// Quirk: whatever the operands, each costs about what its slowest case does on the chip.
#include "cpu68k/exceptions.h"
#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

template <class Factor, Mode mode>
int m68k_op_multiply(uint32_t word) {
    const int64_t source = static_cast<Factor>(read_source<Word, mode>(word));
    Long& destination = data_register(high_register(word));
    destination = source * static_cast<Factor>(destination);
    flags.set_logical(destination);
    return 70 + ADDRESS_TIME<Word, mode>;
}

// A quotient that needs more than 16 bits sets V and leaves the register as it was.
template <class Factor>
void divide(Long& destination, Factor divisor) {
    const int64_t dividend = std::is_signed_v<Factor> ? int64_t{as_signed(destination)} : int64_t{destination};
    const int64_t quotient = dividend / divisor;
    if (std::in_range<Factor>(quotient)) {
        destination = static_cast<Long>(dividend % divisor) << 16 | static_cast<Word>(quotient);
        flags.set_logical<Word>(quotient);
    } else {
        flags.v = true;
    }
}

template <class Factor, Mode mode>
int m68k_op_divide(uint32_t word) {
    charge(ADDRESS_TIME<Word, mode>);
    const auto divisor = static_cast<Factor>(read_source<Word, mode>(word));
    flags.set_nz(false, false);
    flags.v = flags.c = false;
    if (divisor == 0) return m68k_exception_zero_divide();
    divide(data_register(high_register(word)), divisor);
    return std::is_signed_v<Factor> ? 158 : 144;
}

}  // namespace

void define_multiply_and_divide() {
    define_modes<DATA_MODES>("1100 ddd 011 mmm rrr", []<Mode mode>() { return m68k_op_multiply<uint16_t, mode>; });
    define_modes<DATA_MODES>("1100 ddd 111 mmm rrr", []<Mode mode>() { return m68k_op_multiply<int16_t, mode>; });
    define_modes<DATA_MODES>("1000 ddd 011 mmm rrr", []<Mode mode>() { return m68k_op_divide<uint16_t, mode>; });
    define_modes<DATA_MODES>("1000 ddd 111 mmm rrr", []<Mode mode>() { return m68k_op_divide<int16_t, mode>; });
}

}  // namespace cpu68k
