// The four places where the console drives the 68000, which knows nothing of it.
#pragma once

#include <cstdint>

// Starts the core and hands it the console's memories and bus. The memories must exist.
void m68k_init_memory_map();

// Writes the two reset vectors into RAM and resets the core from them.
void m68k_reset_with_vectors(uint32_t pc, uint32_t sp);

void m68k_run_cycles(int cycles);

// The core takes the interrupt at the start of a later slice, through the level's automatic vector.
void m68k_raise_irq(int level);
