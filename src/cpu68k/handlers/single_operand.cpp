// CLR, NEG, NOT, TST, TAS and Scc. All but TST make one read and then one write at the same address: the chip reads
// even what it is about to replace.
#include "cpu68k/handlers/alu.h"
#include "cpu68k/handlers/conditions.h"
#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

struct Clear {
    template <class Size>
    static Size apply(Size value) {
        return And::apply<Size>(value, 0);
    }
};

struct Negate {
    template <class Size>
    static Size apply(Size value) {
        return Subtract::apply<Size>(0, value);
    }
};

struct Not {
    template <class Size>
    static Size apply(Size value) {
        return Eor::apply(value, static_cast<Size>(~0U));
    }
};

template <class Operation, class Size, Mode mode>
int m68k_op_single_operand(uint32_t word) {
    const Operand<Size, mode> operand{low_register(word)};
    operand.write(Operation::apply(operand.read()));
    return by_place<Size, mode>(by_size<Size>(4, 6), by_size<Size>(8, 12));
}

template <class Size, Mode mode>
int m68k_op_tst(uint32_t word) {
    flags.set_logical(read_source<Size, mode>(word));
    return 4 + ADDRESS_TIME<Size, mode>;
}

template <Mode mode>
int m68k_op_tas(uint32_t word) {
    const Operand<Byte, mode> operand{low_register(word)};
    const Byte value = operand.read();
    flags.set_logical(value);
    operand.write(value | 0x80);
    return by_place<Byte, mode>(4, 14);
}

template <Condition condition, Mode mode>
int m68k_op_scc(uint32_t word) {
    const bool set = is_true(condition);
    const Operand<Byte, mode> operand{low_register(word)};
    operand.read();
    operand.write(set ? 0xFF : 0);
    return by_place<Byte, mode>(set ? 6 : 4, 8);
}

template <class Operation>
void define_single_operand(Pattern pattern) {
    define_sizes_and_modes<DATA_ALTERABLE_MODES>(
        pattern, []<class Size, Mode mode>() { return m68k_op_single_operand<Operation, Size, mode>; });
}

}  // namespace

void define_single_operand_operations() {
    define_single_operand<Clear>("0100 0010 ss mmm rrr");
    define_single_operand<Negate>("0100 0100 ss mmm rrr");
    define_single_operand<Not>("0100 0110 ss mmm rrr");
    define_sizes_and_modes<DATA_ALTERABLE_MODES>("0100 1010 ss mmm rrr",
                                                 []<class Size, Mode mode>() { return m68k_op_tst<Size, mode>; });
    define_modes<DATA_ALTERABLE_MODES>("0100 1010 11 mmm rrr", []<Mode mode>() { return m68k_op_tas<mode>; });
    for_each_constant<CONDITION_COUNT>([]<unsigned code>() {
        define_modes<DATA_ALTERABLE_MODES>(Pattern{"0101 cccc 11 mmm rrr"}.with('c', code),
                                           []<Mode mode>() { return m68k_op_scc<static_cast<Condition>(code), mode>; });
    });
}

}  // namespace cpu68k
