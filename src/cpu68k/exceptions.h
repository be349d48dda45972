// The exceptions that instructions raise, and the taking of interrupts.
#pragma once

#include <cstdint>

namespace cpu68k {

// Each of these enters the exception's routine and returns the charge, so a handler ends by returning its result.

// Stacks SR and the PC as it stands, and continues at the address that the vector holds.
int m68k_exception(uint32_t vector_address, int cycles);

// These stack the address of the instruction, of which no extension word may have been taken.
int m68k_exception_illegal();
int m68k_exception_privilege();
int m68k_exception_line_a();
int m68k_exception_line_f();

// These stack the address of the next instruction.
int m68k_exception_zero_divide();
int m68k_exception_chk();

// An exception frame holds SR, and then the PC above it. RTE takes it down.
inline constexpr uint32_t FRAME_PC_OFFSET = 2;
inline constexpr uint32_t EXCEPTION_FRAME_BYTES = 6;

// Writes the PC and SR to the supervisor's stack, which becomes the active one, and then replaces SR.
void push_exception_frame(uint32_t new_sr);

// Takes the pending interrupts that the mask admits, while SR is current. False if the PC lies in no fetch region,
// before or after.
bool m68k_service_interrupts();

}  // namespace cpu68k
