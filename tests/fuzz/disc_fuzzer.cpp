// The input is a disc image, which is booted. Its first bytes then say what to ask of the BIOS.

#include "console/cd/cd_bios.h"
#include "console/cd/cd_image.h"
#include "cpu68k/m68k.h"
#include "fuzz/fuzz_support.h"
#include "support/bytes.h"

namespace {

constexpr int REQUESTS = 6;
constexpr uint32_t SERIAL_INPUT = 0xF1A148;

void request(FuzzInput& script) {
    auto& regs = m68k_context.regs;
    const uint32_t function = script.number(1) % 21;
    regs[M68K_D0] = script.number(4);
    regs[M68K_D1] = script.number(4);
    regs[M68K_D2] = script.number(1);
    regs[M68K_A0] = fuzz_address(script);
    regs[M68K_A1] = regs[M68K_A0] + sign_extend(script.number(2), 16);
    mem_write32(CDHLE_CALL_ADDRESS, function);
    cdhle_update();
    mem_read32(SERIAL_INPUT);
    cdhle_update();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TemporaryFolder folder;
    fuzz_power_on();
    if (!cdimage_open(folder.write("disc.cdi", {data, size})) || !survives(cdhle_boot)) return 0;
    FuzzInput script{data, size};
    for (int i = 0; i < REQUESTS; i++) survives([&] { request(script); });
    return 0;
}
