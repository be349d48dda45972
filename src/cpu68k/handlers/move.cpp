// MOVE, MOVEA and MOVEQ, and the moves of an address itself: LEA and PEA.
#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

// The destination modes whose address comes from extension words.
constexpr ModeSet EXTENDED_DESTINATIONS =
    only(Mode::displacement) | only(Mode::indexed) | only(Mode::absolute_word) | only(Mode::absolute_long);

// A bus function that reads the source may move the PC, and the destination's extension words then follow from there.
template <Mode source, Mode destination>
constexpr bool resumes_after_read =
    !is_register(source) && source != Mode::immediate && contains(EXTENDED_DESTINATIONS, destination);

// The destination's address is formed last, so it sees a step of the source's register.
// Quirk: -(An) costs as much for a destination as for a source, 2 cycles more than on the chip.
template <class Size, Mode source, Mode destination>
int m68k_op_move(uint32_t word) {
    const Size value = read_source<Size, source>(word);
    if constexpr (resumes_after_read<source, destination>) resume_at_pc();
    flags.set_logical(value);
    Operand<Size, destination>{high_register(word)}.write(value);
    return 4 + ADDRESS_TIME<Size, source> + ADDRESS_TIME<Size, destination>;
}

template <class Size, Mode mode>
int m68k_op_movea(uint32_t word) {
    address_register(high_register(word)) = sign_extend(read_source<Size, mode>(word));
    return 4 + ADDRESS_TIME<Size, mode>;
}

int m68k_op_moveq(uint32_t word) {
    const Long value = sign_extend<Byte>(word);
    data_register(high_register(word)) = value;
    flags.set_logical(value);
    return 4;
}

template <Mode mode>
constexpr int LEA_TIME = ADDRESS_TIME<Word, mode> + (mode == Mode::indexed || mode == Mode::pc_indexed ? 2 : 0);

template <Mode mode>
int m68k_op_lea(uint32_t word) {
    address_register(high_register(word)) = effective_address<mode>(low_register(word));
    return LEA_TIME<mode>;
}

template <Mode mode>
int m68k_op_pea(uint32_t word) {
    push(effective_address<mode>(low_register(word)));
    return 8 + LEA_TIME<mode>;
}

// `RRR MMM` is the destination, whose register comes before its mode.
template <class Size, Mode destination>
void define_move_to(Pattern pattern) {
    const Pattern words = pattern.with(destination, 'M', 'R');
    if constexpr (contains(DATA_ALTERABLE_MODES, destination))
        define_modes<legal_for<Size>(ALL_MODES)>(words,
                                                 []<Mode mode>() { return m68k_op_move<Size, mode, destination>; });
    else if constexpr (contains(legal_for<Size>(ALTERABLE_MODES), destination))
        define_modes<ALL_MODES>(words, []<Mode mode>() { return m68k_op_movea<Size, mode>; });
}

template <class Size>
void define_move(Pattern pattern) {
    for_each_constant<MODE_COUNT>([&]<unsigned index>() { define_move_to<Size, static_cast<Mode>(index)>(pattern); });
}

}  // namespace

void define_moves() {
    define_move<Byte>("0001 RRR MMM mmm rrr");
    define_move<Long>("0010 RRR MMM mmm rrr");
    define_move<Word>("0011 RRR MMM mmm rrr");
    define("0111 ddd 0 vvvvvvvv", m68k_op_moveq);
    define_modes<CONTROL_MODES>("0100 aaa 111 mmm rrr", []<Mode mode>() { return m68k_op_lea<mode>; });
    define_modes<CONTROL_MODES>("0100 100 001 mmm rrr", []<Mode mode>() { return m68k_op_pea<mode>; });
}

}  // namespace cpu68k
