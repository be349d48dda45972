// ADDA, SUBA and CMPA, which work on a whole address register and sign-extend a word source, and CMPM.
#include "cpu68k/handlers/alu.h"
#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

template <class Function, class Size, Mode mode>
int m68k_op_adda_suba(uint32_t word) {
    const Long source = sign_extend(read_source<Size, mode>(word));
    Long& destination = address_register(high_register(word));
    destination = Function{}(destination, source);
    return by_place<Size, mode>(8, by_size<Size>(8, mode == Mode::immediate ? 8 : 6));
}

template <class Size, Mode mode>
int m68k_op_cmpa(uint32_t word) {
    const Long source = sign_extend(read_source<Size, mode>(word));
    Compare::apply(address_register(high_register(word)), source);
    return 6 + ADDRESS_TIME<Size, mode>;
}

template <class Size>
int m68k_op_cmpm(uint32_t word) {
    const Size source = read_source<Size, Mode::postincrement>(word);
    combine<Compare>(Operand<Size, Mode::postincrement>{high_register(word)}, source);
    return by_size<Size>(12, 20);
}

template <class Size>
void define_for_size() {
    define_modes<ALL_MODES>(word_or_long<Size>("1101 aaa s11 mmm rrr"),
                            []<Mode mode>() { return m68k_op_adda_suba<std::plus<>, Size, mode>; });
    define_modes<ALL_MODES>(word_or_long<Size>("1001 aaa s11 mmm rrr"),
                            []<Mode mode>() { return m68k_op_adda_suba<std::minus<>, Size, mode>; });
    define_modes<ALL_MODES>(word_or_long<Size>("1011 aaa s11 mmm rrr"),
                            []<Mode mode>() { return m68k_op_cmpa<Size, mode>; });
}

}  // namespace

void define_address_arithmetic() {
    define_for_size<Word>();
    define_for_size<Long>();
    define_sizes("1011 xxx 1ss 001 yyy", []<class Size>() { return m68k_op_cmpm<Size>; });
}

}  // namespace cpu68k
