// SWAP, EXT and EXG, which rearrange registers.
#include <bit>

#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

int m68k_op_swap(uint32_t word) {
    Long& value = data_register(low_register(word));
    value = std::rotl(value, 16);
    flags.set_logical(value);
    return 4;
}

template <class Narrow, class Wide>
int m68k_op_ext(uint32_t word) {
    Long& target = data_register(low_register(word));
    const Wide value = sign_extend<Narrow>(target);
    set_low_part(target, value);
    flags.set_logical(value);
    return 4;
}

template <auto high_kind, auto low_kind>
int m68k_op_exg(uint32_t word) {
    std::swap(high_kind(high_register(word)), low_kind(low_register(word)));
    return 6;
}

}  // namespace

void define_register_operations() {
    define("0100 1000 0100 0 ddd", m68k_op_swap);
    define("0100 1000 1000 0 ddd", m68k_op_ext<Byte, Word>);
    define("0100 1000 1100 0 ddd", m68k_op_ext<Word, Long>);
    define("1100 xxx 1 01000 yyy", m68k_op_exg<data_register, data_register>);
    define("1100 xxx 1 01001 yyy", m68k_op_exg<address_register, address_register>);
    define("1100 xxx 1 10001 yyy", m68k_op_exg<data_register, address_register>);
}

}  // namespace cpu68k
