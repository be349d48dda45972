#include "cpu68k/exceptions.h"

#include "cpu68k/fetch.h"
#include "cpu68k/registers.h"

namespace cpu68k {
namespace {

constexpr uint32_t ILLEGAL_VECTOR = 0x10;
constexpr uint32_t ZERO_DIVIDE_VECTOR = 0x14;
constexpr uint32_t CHK_VECTOR = 0x18;
constexpr uint32_t PRIVILEGE_VECTOR = 0x20;
constexpr uint32_t LINE_A_VECTOR = 0x28;
constexpr uint32_t LINE_F_VECTOR = 0x2C;

constexpr int EXCEPTION_CYCLES = 40;

int refuse_instruction(uint32_t vector_address) {
    m68k_context.PC -= sizeof(Word);
    return m68k_exception(vector_address, EXCEPTION_CYCLES);
}

}  // namespace

void push_exception_frame(uint32_t new_sr) {
    exchange_stacks_in_user_mode();
    m68k_bus_write<Long>(stack_pointer() - EXCEPTION_FRAME_BYTES + FRAME_PC_OFFSET, m68k_context.PC);
    m68k_bus_write<Word>(stack_pointer() - EXCEPTION_FRAME_BYTES, m68k_context.SR);
    m68k_context.SR = new_sr & SR_MASK;
    stack_pointer() -= EXCEPTION_FRAME_BYTES;
}

int m68k_exception(uint32_t vector_address, int cycles) {
    push_exception_frame(read_sr() | SR_SUPERVISOR);  // Quirk: T stays set.
    return jump(m68k_bus_read<Long>(vector_address), cycles);
}

int m68k_exception_illegal() { return refuse_instruction(ILLEGAL_VECTOR); }
int m68k_exception_privilege() { return refuse_instruction(PRIVILEGE_VECTOR); }
int m68k_exception_line_a() { return refuse_instruction(LINE_A_VECTOR); }
int m68k_exception_line_f() { return refuse_instruction(LINE_F_VECTOR); }
int m68k_exception_zero_divide() { return m68k_exception(ZERO_DIVIDE_VECTOR, EXCEPTION_CYCLES); }
int m68k_exception_chk() { return m68k_exception(CHK_VECTOR, EXCEPTION_CYCLES); }

}  // namespace cpu68k
