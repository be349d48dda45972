// OR, AND, EOR, ADD, SUB and CMP, between a data register and an operand.
// Quirk: unlike the chip's, their charges do not grow with the addressing mode.
#include "cpu68k/handlers/alu.h"
#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

template <class Operation, class Size>
constexpr int flat_time(Mode mode) {
    switch (mode) {
        case Mode::data_register: return by_size<Size>(4, 8);
        case Mode::address_register: return by_size<Size>(8, std::is_same_v<Operation, Compare> ? 14 : 8);
        case Mode::immediate: return by_size<Size>(8, 14);
        default: return by_size<Size>(8, 12);
    }
}

template <class Operation, class Size, Mode mode>
int m68k_op_into_register(uint32_t word) {
    const Size source = read_source<Size, mode>(word);
    combine<Operation>(DataRegister<Size>{high_register(word)}, source);
    return flat_time<Operation, Size>(mode);
}

template <class Operation, class Size, Mode mode>
int m68k_op_from_register(uint32_t word) {
    const Operand<Size, mode> destination{low_register(word)};
    const Size value = destination.read();
    destination.write(Operation::apply(value, DataRegister<Size>{high_register(word)}.read()));
    return flat_time<Operation, Size>(mode);
}

template <class Operation, ModeSet sources>
void define_into_register(Pattern pattern) {
    define_sizes_and_modes<sources>(
        pattern, []<class Size, Mode mode>() { return m68k_op_into_register<Operation, Size, mode>; });
}

template <class Operation, ModeSet destinations>
void define_from_register(Pattern pattern) {
    define_sizes_and_modes<destinations>(
        pattern, []<class Size, Mode mode>() { return m68k_op_from_register<Operation, Size, mode>; });
}

}  // namespace

void define_two_operand_operations() {
    define_into_register<Or, DATA_MODES>("1000 ddd 0ss mmm rrr");
    define_into_register<Subtract, ALL_MODES>("1001 ddd 0ss mmm rrr");
    define_into_register<Compare, ALL_MODES>("1011 ddd 0ss mmm rrr");
    define_into_register<And, DATA_MODES>("1100 ddd 0ss mmm rrr");
    define_into_register<Add, ALL_MODES>("1101 ddd 0ss mmm rrr");

    define_from_register<Or, MEMORY_ALTERABLE_MODES>("1000 ddd 1ss mmm rrr");
    define_from_register<Subtract, MEMORY_ALTERABLE_MODES>("1001 ddd 1ss mmm rrr");
    define_from_register<Eor, DATA_ALTERABLE_MODES>("1011 ddd 1ss mmm rrr");
    define_from_register<And, MEMORY_ALTERABLE_MODES>("1100 ddd 1ss mmm rrr");
    define_from_register<Add, MEMORY_ALTERABLE_MODES>("1101 ddd 1ss mmm rrr");
}

}  // namespace cpu68k
