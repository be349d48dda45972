// The input gives the 68000 its registers and its code, which runs on the console's real bus.

#include "console/cpu_interface.h"
#include "cpu68k/m68k.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr int SLICES = 40;
constexpr uint32_t HANDLER = 0x400;

// Every exception returns behind the word that caused it, so that the code goes on.
void install_handler() {
    constexpr std::array<uint8_t, 6> SKIP_AND_RETURN{0x54, 0xAF, 0x00, 0x02, 0x4E, 0x73};  // ADDQ.L #2,2(A7); RTE
    for (uint32_t vector = 8; vector < HANDLER; vector += 4) mem_write32(vector, HANDLER);
    fuzz_put_bytes(HANDLER, SKIP_AND_RETURN);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input{data, size};
    fuzz_power_on();
    install_handler();
    const uint32_t start = fuzz_address(input);
    if (!survives([&] { m68k_reset_with_vectors(start, fuzz_address(input)); })) return 0;
    for (unsigned index = M68K_D0; index < M68K_A7; index++) m68k_context.regs[index] = fuzz_address(input);
    const uint32_t interrupted_slice = input.number(1);
    fuzz_put_bytes(start, input.bytes(size));

    survives([&] {
        for (uint32_t slice = 0; slice < SLICES; slice++) {
            if (slice == interrupted_slice) m68k_raise_irq(2);
            m68k_run_cycles(60);
        }
    });
    return 0;
}
