// Endless loops of ordinary code for the three processors. A quarter of the instructions access memory, some branches
// depend on the data, and none waits for anything. Each loop counts its passes.
#pragma once

#include <cstdint>
#include <functional>

#include "support/m68k_program.h"
#include "support/risc_program.h"

struct RiscCore {
    uint32_t ram;
    uint32_t flags;
    uint32_t main_ram_data;

    uint32_t pc() const { return flags + 0x10; }
    uint32_t control() const { return flags + 0x14; }
    uint32_t local_data() const { return ram + 0x800; }
};

inline constexpr RiscCore GPU{0xF03000, 0xF02100, 0x12000};
inline constexpr RiscCore DSP{0xF1B000, 0xF1A100, 0x14000};

void append_mixed_code(M68kProgram& program);

// Leaves R21 to R31 alone.
void append_mixed_code(RiscProgram& program, const RiscCore& core);

void start_core(const RiscCore& core, const RiscProgram& program, uint32_t entry);

// The instructions that the loops have run so far, in whole passes.
uint64_t m68k_instructions_run();
uint64_t risc_instructions_run(const RiscCore& core);

// Tells how far a count has moved since it was marked.
class Odometer {
public:
    explicit Odometer(std::function<uint64_t()> count) : count_(std::move(count)) {}

    void mark() { marked_ = count_(); }
    uint64_t distance() const { return count_() - marked_; }

private:
    std::function<uint64_t()> count_;
    uint64_t marked_ = 0;
};
