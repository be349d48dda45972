// Operations with a constant: ORI, ANDI, EORI, ADDI, SUBI and CMPI, and ADDQ and SUBQ, which hold theirs in the word.
#include "cpu68k/handlers/alu.h"
#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

// Quirk: ANDI and CMPI each have one base charge for all three sizes.
template <class Operation, class Size>
constexpr int immediate_time() {
    if (std::is_same_v<Operation, And>) return 8;
    if (std::is_same_v<Operation, Compare>) return 14;
    return by_size<Size>(8, 16);
}

template <class Operation, class Size, Mode mode>
int m68k_op_immediate(uint32_t word) {
    const Size source = fetch<Size>();
    combine<Operation>(Operand<Size, mode>{low_register(word)}, source);
    return immediate_time<Operation, Size>() + ADDRESS_TIME<Size, mode>;
}

// An address register changes as a whole, whatever the size, and without touching the condition codes.
template <class Operation, class Size, Mode mode>
int m68k_op_addq_subq(uint32_t word) {
    const Long amount = quick_value(word);
    if constexpr (mode == Mode::address_register)
        address_register(low_register(word)) += std::is_same_v<Operation, Add> ? amount : -amount;
    else
        combine<Operation>(Operand<Size, mode>{low_register(word)}, static_cast<Size>(amount));
    return by_place<Size, mode>(by_size<Size>(4, 8), by_size<Size>(8, 12));
}

template <class Operation>
void define_immediate(Pattern pattern) {
    define_sizes_and_modes<DATA_ALTERABLE_MODES>(
        pattern, []<class Size, Mode mode>() { return m68k_op_immediate<Operation, Size, mode>; });
}

template <class Operation>
void define_quick(Pattern pattern) {
    define_sizes_and_modes<ALTERABLE_MODES>(
        pattern, []<class Size, Mode mode>() { return m68k_op_addq_subq<Operation, Size, mode>; });
}

}  // namespace

void define_immediate_operations() {
    define_immediate<Or>("0000 0000 ss mmm rrr");
    define_immediate<And>("0000 0010 ss mmm rrr");
    define_immediate<Subtract>("0000 0100 ss mmm rrr");
    define_immediate<Add>("0000 0110 ss mmm rrr");
    define_immediate<Eor>("0000 1010 ss mmm rrr");
    define_immediate<Compare>("0000 1100 ss mmm rrr");
    define_quick<Add>("0101 qqq 0ss mmm rrr");
    define_quick<Subtract>("0101 qqq 1ss mmm rrr");
}

}  // namespace cpu68k
