// TRAP, TRAPV and CHK, whose purpose is to raise an exception.
#include "cpu68k/exceptions.h"
#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

constexpr uint32_t TRAPV_VECTOR = 0x1C;
constexpr uint32_t FIRST_TRAP_VECTOR = 0x80;

int m68k_op_trap(uint32_t word) { return m68k_exception(FIRST_TRAP_VECTOR + 4 * (word & 15), 34); }

int m68k_op_trapv(uint32_t) { return flags.v ? m68k_exception(TRAPV_VECTOR, 38) : 4; }

// N tells the exception's routine which end of the range was passed.
template <Mode mode>
int m68k_op_chk(uint32_t word) {
    charge(ADDRESS_TIME<Word, mode>);
    const Word bound = read_source<Word, mode>(word);
    const Word value = data_register(high_register(word));
    flags.set_logical(value);
    return top_bit(value) || as_signed(value) > as_signed(bound) ? m68k_exception_chk() : 10;
}

}  // namespace

void define_traps() {
    define("0100 1110 0100 vvvv", m68k_op_trap);
    define("0100 1110 0111 0110", m68k_op_trapv);
    define_modes<DATA_MODES>("0100 ddd 110 mmm rrr", []<Mode mode>() { return m68k_op_chk<mode>; });
}

}  // namespace cpu68k
