// What the tests of the GPU and the DSP share: a way to load, run and look at either core.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "console/risc/core.h"
#include "console/risc/risc.h"
#include "support/console_test.h"
#include "support/risc_program.h"

enum ControlRegister : uint32_t {
    FLAGS = 0,
    MTXC = 4,
    MTXA = 8,
    END = 12,
    PC = 16,
    CTRL = 20,
    HIDATA = 24,
    REMAIN = 28
};
inline constexpr ControlRegister MOD = HIDATA;
inline constexpr ControlRegister DIVCTRL = REMAIN;

// Bits of the flags register.
inline constexpr uint32_t Z = 1;
inline constexpr uint32_t C = 2;
inline constexpr uint32_t N = 4;
inline constexpr uint32_t IMASK = 8;
inline constexpr uint32_t BANK_1 = 0x4000;
constexpr uint32_t enable_bit(int interrupt) { return 0x10 << interrupt; }

struct TestedCore {
    const char* name;
    risc::CoreState& state;
    uint32_t ram;
    uint32_t ram_end;
    uint32_t controls;
    void (*exec)(int budget);
    void (*reset)();

    bool is_gpu() const { return exec == gpu_exec; }

    uint32_t& r(int index) const { return state.regs.at(index); }
    uint32_t& alt(int index) const { return state.alt.at(index); }
    uint32_t pc() const { return state.pc; }

    uint32_t address(ControlRegister which) const { return controls + which; }
    uint32_t read(ControlRegister which) const { return mem_read32(address(which)); }
    void write(ControlRegister which, uint32_t value) const { mem_write32(address(which), value); }
    bool running() const { return (read(CTRL) & 1) != 0; }

    RiscProgram program(uint32_t offset = 0) const { return RiscProgram{ram + offset}; }

    void start(const RiscProgram& code) const {
        put_bytes(code.origin(), code.bytes());
        write(PC, code.origin());
        write(CTRL, 1);
    }

    void step(int instructions) const { exec(instructions * CYCLES_PER_INSTRUCTION); }

    void run(const RiscProgram& code, int instructions) const {
        start(code);
        step(instructions);
    }

    std::string invalid_address_text(uint32_t wanted, uint32_t current) const {
        return formatted("%s_change_pc: Invalid address %08X, %08X\n", name, wanted, current);
    }

    friend std::ostream& operator<<(std::ostream& out, const TestedCore& core) { return out << core.name; }
};

inline const TestedCore GPU{"GPU", risc::gpu_state, 0xF03000, 0xF04000, 0xF02100, gpu_exec, gpu_reset};
inline const TestedCore DSP{"DSP", risc::dsp_state, 0xF1B000, 0xF1D000, 0xF1A100, dsp_exec, dsp_reset};

class EitherCore : public ConsoleTest, public testing::WithParamInterface<TestedCore> {
protected:
    const TestedCore& core = GetParam();
};

inline auto both_cores() { return testing::Values(GPU, DSP); }
