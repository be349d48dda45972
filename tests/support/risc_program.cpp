#include "support/risc_program.h"

#include <stdexcept>

#include "console/bits.h"

namespace {

using risc::Opcode;

constexpr int VALUE_REGISTER = 28;
constexpr int ADDRESS_REGISTER = 29;
constexpr int RETURN_REGISTER = 30;
constexpr int STACK_POINTER = 31;

constexpr int IMASK_BIT = 3;
constexpr uint32_t CLEAR_ALL_LATCHES = 0x3E00;

}  // namespace

RiscProgram& RiscProgram::op(Opcode opcode, int s, int d) {
    append_be16(bytes_, static_cast<int>(opcode) << 10 | (s & 31) << 5 | (d & 31));
    return *this;
}

RiscProgram& RiscProgram::movei(uint32_t value, int d) {
    op(Opcode::movei, d);
    append_be32(bytes_, swap_words(value));
    return *this;
}

RiscProgram& RiscProgram::nop(int count) {
    for (int i = 0; i < count; i++) op(Opcode::nop, 0);
    return *this;
}

RiscProgram& RiscProgram::nops_until(uint32_t address) {
    if (address < here()) throw std::out_of_range("The program is already past that address.");
    return nop(static_cast<int>(address - here()) / 2);
}

RiscProgram& RiscProgram::jump(RiscCondition condition, int s) {
    return op(Opcode::jump, s, static_cast<int>(condition));
}

RiscProgram& RiscProgram::jr(RiscCondition condition, uint32_t target) {
    const int words = static_cast<int32_t>(target - (here() + 2)) / 2;
    if (words < -16 || words > 15) throw std::out_of_range("A jr cannot reach that far.");
    return op(Opcode::jr, words, static_cast<int>(condition));
}

RiscProgram& RiscProgram::write32(uint32_t address, uint32_t value) {
    return movei(value, VALUE_REGISTER).store_at(address, VALUE_REGISTER);
}

RiscProgram& RiscProgram::store_at(uint32_t address, int d) {
    return movei(address, ADDRESS_REGISTER).op(Opcode::store, ADDRESS_REGISTER, d);
}

RiscProgram& RiscProgram::load_from(uint32_t address, int d) {
    return movei(address, ADDRESS_REGISTER).op(Opcode::load, ADDRESS_REGISTER, d);
}

RiscProgram& RiscProgram::loop_forever() { return jr(RiscCondition::always, here()).nop(); }

RiscProgram& RiscProgram::return_from_interrupt(uint32_t flags_address) {
    load_from(flags_address, VALUE_REGISTER).op(Opcode::bclr, IMASK_BIT, VALUE_REGISTER);
    movei(CLEAR_ALL_LATCHES, RETURN_REGISTER).op(Opcode::or_, RETURN_REGISTER, VALUE_REGISTER);
    op(Opcode::load, STACK_POINTER, RETURN_REGISTER).op(Opcode::addq, 2, RETURN_REGISTER);
    op(Opcode::addq, 4, STACK_POINTER);
    return jump(RiscCondition::always, RETURN_REGISTER).op(Opcode::store, ADDRESS_REGISTER, VALUE_REGISTER);
}
