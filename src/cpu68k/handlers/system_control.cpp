// Access to SR, CCR and the user's stack pointer, and RTE, STOP, RESET and NOP.
// A new interrupt mask has its effect when the next slice begins.
#include <algorithm>
#include <functional>

#include "cpu68k/exceptions.h"
#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

template <Handler handler>
int privileged(uint32_t word) {
    return in_supervisor_mode() ? handler(word) : m68k_exception_privilege();
}

// `write` is write_sr or write_ccr.
template <auto write, Mode mode>
int m68k_op_move_to_status(uint32_t word) {
    write(read_source<Word, mode>(word));
    return 12 + ADDRESS_TIME<Word, mode>;
}

template <auto write, class Function>
int m68k_op_sr_immediate(uint32_t) {
    write(Function{}(read_sr(), fetch<Word>()));
    return 20;
}

// The chip reads the word that it is about to replace.
template <Mode mode>
int m68k_op_move_from_sr(uint32_t word) {
    const Word sr = read_sr();
    const Operand<Word, mode> operand{low_register(word)};
    operand.read();
    operand.write(sr);
    return by_place<Word, mode>(6, 8);
}

int m68k_op_move_to_usp(uint32_t word) {
    m68k_context.inactive_sp = address_register(low_register(word));
    return 4;
}

int m68k_op_move_from_usp(uint32_t word) {
    address_register(low_register(word)) = m68k_context.inactive_sp;
    return 4;
}

int m68k_op_rte(uint32_t) {
    store_sr(m68k_bus_read<Word>(stack_pointer()));
    const Long target = m68k_bus_read<Long>(stack_pointer() + FRAME_PC_OFFSET);
    stack_pointer() += EXCEPTION_FRAME_BYTES;
    if (!m68k_remap_pc(target)) return 0;
    exchange_stacks_in_user_mode();
    return 20;
}

// The rest of the slice is spent waiting.
int m68k_op_stop(uint32_t) {
    write_sr(fetch<Word>());
    m68k_context.status |= M68K_STOPPED;
    close_window();
    return std::max(4, m68k_context.cycles_remaining);
}

// RESET is a signal to the rest of the machine. The processor itself carries on.
int m68k_op_reset(uint32_t) {
    if (m68k_context.reset_callback != nullptr) m68k_context.reset_callback();
    return 132;
}

int m68k_op_nop(uint32_t) { return 4; }

// `w` chooses between CCR and the whole word of SR.
template <class Function>
void define_sr_immediate(Pattern pattern) {
    define(pattern.with('w', 0), m68k_op_sr_immediate<write_ccr, Function>);
    define(pattern.with('w', 1), privileged<m68k_op_sr_immediate<write_sr, Function>>);
}

}  // namespace

void define_system_control() {
    define_sr_immediate<std::bit_or<>>("0000 0000 0w 111 100");
    define_sr_immediate<std::bit_and<>>("0000 0010 0w 111 100");
    define_sr_immediate<std::bit_xor<>>("0000 1010 0w 111 100");
    define_modes<DATA_ALTERABLE_MODES>("0100 0000 11 mmm rrr", []<Mode mode>() { return m68k_op_move_from_sr<mode>; });
    define_modes<DATA_MODES>("0100 0100 11 mmm rrr",
                             []<Mode mode>() { return m68k_op_move_to_status<write_ccr, mode>; });
    define_modes<DATA_MODES>("0100 0110 11 mmm rrr",
                             []<Mode mode>() { return privileged<m68k_op_move_to_status<write_sr, mode>>; });
    define("0100 1110 0110 0aaa", privileged<m68k_op_move_to_usp>);
    define("0100 1110 0110 1aaa", privileged<m68k_op_move_from_usp>);
    define("0100 1110 0111 0000", privileged<m68k_op_reset>);
    define("0100 1110 0111 0001", m68k_op_nop);
    define("0100 1110 0111 0010", privileged<m68k_op_stop>);
    define("0100 1110 0111 0011", privileged<m68k_op_rte>);
}

}  // namespace cpu68k
