// Branches, jumps and subroutines with their stack frames: Bcc, BRA, BSR, DBcc, JMP, JSR, RTS, RTR, LINK and UNLK.
// A branch only moves the PC. If that has left its fetch region, the next instruction's fetch finds out.
#include "cpu68k/handlers/conditions.h"
#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

// The displacement is the low byte of the instruction word or an extension word, and counts from the end of the former.
template <class Size>
Long branch_target(uint32_t word) {
    if constexpr (std::is_same_v<Size, Byte>) return m68k_context.PC + sign_extend<Byte>(word);
    return effective_address<Mode::pc_displacement>(0);
}

// BRA is the branch whose condition is always true.
template <Condition condition, class Size>
int m68k_op_bcc(uint32_t word) {
    const Long target = branch_target<Size>(word);
    if (!is_true(condition)) return std::is_same_v<Size, Byte> ? 8 : 12;
    m68k_context.PC = target;
    return 10;
}

template <class Size>
int m68k_op_bsr(uint32_t word) {
    const Long target = branch_target<Size>(word);
    push(std::exchange(m68k_context.PC, target));
    return 18;
}

template <Condition condition>
int m68k_op_dbcc(uint32_t word) {
    const Long target = branch_target<Word>(word);
    if (is_true(condition)) return condition == Condition::t ? 10 : 12;  // Quirk: on the chip DBT costs 12 too.
    const DataRegister<Word> counter{low_register(word)};
    const Word count = counter.read();
    counter.write(count - 1);
    if (count == 0) return 14;
    m68k_context.PC = target;
    return 10;
}

constexpr int jump_time(Mode mode) {
    switch (mode) {
        case Mode::indirect: return 8;
        case Mode::absolute_long: return 12;
        case Mode::indexed:
        case Mode::pc_indexed: return 14;
        default: return 10;
    }
}

template <Mode mode>
int m68k_op_jmp(uint32_t word) {
    return jump(effective_address<mode>(low_register(word)), jump_time(mode));
}

template <Mode mode>
int m68k_op_jsr(uint32_t word) {
    const Long target = effective_address<mode>(low_register(word));
    const Long return_address = m68k_context.PC;
    if (!m68k_remap_pc(target)) return 0;
    push(return_address);
    return 8 + jump_time(mode);
}

int m68k_op_rts(uint32_t) { return jump(pop<Long>(), 16); }

int m68k_op_rtr(uint32_t) {
    write_ccr(pop<Word>());
    return jump(pop<Long>(), 20);
}

// Quirk: LINK A7 stores A7 as it was before the push.
int m68k_op_link(uint32_t word) {
    const Long displacement = sign_extend(fetch<Word>());
    const Long frame = stack_pointer() - sizeof(Long);
    m68k_bus_write(frame, address_register(low_register(word)));
    address_register(low_register(word)) = frame;
    stack_pointer() = frame + displacement;
    return 16;
}

// Quirk: UNLK A7 discards the long that it reads.
int m68k_op_unlk(uint32_t word) {
    const Long frame = address_register(low_register(word));
    address_register(low_register(word)) = m68k_bus_read<Long>(frame);
    stack_pointer() = frame + sizeof(Long);
    return 12;
}

// A displacement byte of 0 announces an extension word.
void define_branch(Pattern pattern, Handler short_form, Handler word_form) {
    define(pattern, short_form);
    define(pattern.with('d', 0), word_form);
}

}  // namespace

void define_branches() {
    for_each_constant<CONDITION_COUNT>([]<unsigned code>() {
        constexpr auto CONDITION = static_cast<Condition>(code);
        const Pattern branch = Pattern{"0110 cccc dddddddd"}.with('c', code);
        if constexpr (CONDITION == Condition::f)  // BSR has the place of the branch that would never be taken.
            define_branch(branch, m68k_op_bsr<Byte>, m68k_op_bsr<Word>);
        else
            define_branch(branch, m68k_op_bcc<CONDITION, Byte>, m68k_op_bcc<CONDITION, Word>);
        define(Pattern{"0101 cccc 11001 ddd"}.with('c', code), m68k_op_dbcc<CONDITION>);
    });
    define_modes<CONTROL_MODES>("0100 1110 11 mmm rrr", []<Mode mode>() { return m68k_op_jmp<mode>; });
    define_modes<CONTROL_MODES>("0100 1110 10 mmm rrr", []<Mode mode>() { return m68k_op_jsr<mode>; });
    define("0100 1110 0111 0101", m68k_op_rts);
    define("0100 1110 0111 0111", m68k_op_rtr);
    define("0100 1110 0101 0aaa", m68k_op_link);
    define("0100 1110 0101 1aaa", m68k_op_unlk);
}

}  // namespace cpu68k
