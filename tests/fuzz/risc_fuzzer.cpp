// The input gives the GPU and the DSP their registers and their code, and says when they run and are interrupted.

#include "console/risc/risc.h"
#include "fuzz/fuzz_support.h"
#include "support/risc_program.h"

namespace {

constexpr int REGISTERS_SET = 8;
constexpr int TURNS = 12;
constexpr uint32_t ALL_INTERRUPTS = 0x1F0;

// Runs a first program that loads some registers and the stack pointer, and leaves the core at the input's code.
void prepare(FuzzInput& input, AddressRange ram, AddressRange controls, void (*exec)(int)) {
    const uint32_t flags = controls.first;
    const uint32_t pc = controls.first + 0x10;
    const uint32_t control = controls.first + 0x14;

    RiscProgram set_up{ram.first + 0x800};
    for (int i = 0; i < REGISTERS_SET; i++) set_up.movei(fuzz_address(input), 2 * i);
    set_up.movei(fuzz_address(input), 31);
    fuzz_put_bytes(set_up.origin(), set_up.bytes());
    mem_write32(pc, set_up.origin());
    mem_write32(control, 1);
    exec((REGISTERS_SET + 1) * CYCLES_PER_INSTRUCTION);

    const uint32_t start = input.number(1) < 0xC0 ? ram.first : fuzz_address(input);
    fuzz_put_bytes(start, input.bytes(input.number(1)));
    mem_write32(pc, start);
    mem_write32(flags, ALL_INTERRUPTS);
}

void take_turn(FuzzInput& input) {
    const uint32_t choice = input.number(1);
    if (bit(choice, 0)) gpu_interrupt(static_cast<GpuInterrupt>(bits(choice, 2, 3)));
    if (bit(choice, 1)) dsp_interrupt(static_cast<DspInterrupt>(bits(choice, 2, 3)));
    if (bit(choice, 4)) {
        const uint32_t address = fuzz_address(input);
        mem_write32(address, input.number(4));
    }
    gpu_exec(bit(choice, 5) ? 1 : 120);
    dsp_exec(bit(choice, 6) ? 1 : 844);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input{data, size};
    fuzz_power_on();
    prepare(input, GPU_RAM_RANGE, GPU_CONTROL_RANGE, gpu_exec);
    prepare(input, DSP_RAM_RANGE, DSP_CONTROL_RANGE, dsp_exec);
    survives([&] {
        for (int turn = 0; turn < TURNS; turn++) take_turn(input);
    });
    return 0;
}
