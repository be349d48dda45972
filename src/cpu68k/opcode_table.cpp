#include "cpu68k/opcode_table.h"

#include <bit>

#include "cpu68k/exceptions.h"

namespace cpu68k {
namespace {

// The mode field under which the register field names a mode, not a register.
constexpr unsigned NO_REGISTER_MODE = 7;

int m68k_op_illegal(uint32_t) { return m68k_exception_illegal(); }
int m68k_op_line_a(uint32_t) { return m68k_exception_line_a(); }
int m68k_op_line_f(uint32_t) { return m68k_exception_line_f(); }

}  // namespace

Pattern::Pattern(const char* text)
    : text_(text), ones_(bits_marked('1')), open_bits_(0xFFFF & ~(ones_ | bits_marked('0'))) {}

unsigned Pattern::bits_marked(char mark) const {
    unsigned bits = 0;
    for (const char character : text_)
        if (character != ' ') bits = bits << 1 | (character == mark ? 1 : 0);
    return bits;
}

Pattern Pattern::with(char field, unsigned value) const {
    const unsigned bits = bits_marked(field);
    Pattern narrowed = *this;
    narrowed.ones_ |= value << std::countr_zero(bits);
    narrowed.open_bits_ &= ~bits;
    return narrowed;
}

Pattern Pattern::with(Mode mode, char mode_field, char register_field) const {
    const auto code = static_cast<unsigned>(mode);
    if (code < NO_REGISTER_MODE) return with(mode_field, code);
    return with(mode_field, NO_REGISTER_MODE).with(register_field, code - NO_REGISTER_MODE);
}

void define(Pattern pattern, Handler handler) {
    // Counts down through every combination of the open bits.
    for (unsigned open = pattern.open_bits(); open != 0; open = (open - 1) & pattern.open_bits())
        m68k_opcode_table[pattern.ones() | open] = handler;
    m68k_opcode_table[pattern.ones()] = handler;
}

void define(Pattern pattern, const HandlersByMode& handlers) {
    for (size_t index = 0; index < handlers.size(); index++)
        if (handlers[index] != nullptr) define(pattern.with(static_cast<Mode>(index)), handlers[index]);
}

void build_opcode_table() {
    m68k_opcode_table.fill(m68k_op_illegal);  // ILLEGAL itself is one of the words that stay so.
    define("1010 xxxx xxxx xxxx", m68k_op_line_a);
    define("1111 xxxx xxxx xxxx", m68k_op_line_f);
    define_address_arithmetic();
    define_bit_operations();
    define_branches();
    define_extended_arithmetic();
    define_immediate_operations();
    define_moves();
    define_multiple_moves();
    define_multiply_and_divide();
    define_register_operations();
    define_shifts();
    define_single_operand_operations();
    define_system_control();
    define_traps();
    define_two_operand_operations();
}

}  // namespace cpu68k
