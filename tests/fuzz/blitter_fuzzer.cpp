// The input is a series of writes to the Blitter's registers.

#include "fuzz/fuzz_support.h"

namespace {

constexpr uint32_t A1_BASE = 0xF02200;
constexpr uint32_t A2_BASE = 0xF02224;
constexpr int MOST_WRITES = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input{data, size};
    fuzz_power_on();
    fuzz_put_bytes(0, {data, size});
    for (int writes = 0; writes < MOST_WRITES && !input.empty(); writes++) {
        const uint32_t address = BLITTER_RANGE.first + 4 * input.number(1) % BLITTER_RANGE.size();
        const uint32_t value = address == A1_BASE || address == A2_BASE ? fuzz_address(input) : input.number(4);
        survives([&] { mem_write32(address, value); });
    }
    return 0;
}
