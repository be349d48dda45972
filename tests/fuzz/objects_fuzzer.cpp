// The input gives the video registers and an object list, from which a few lines are drawn and shown.

#include "console/video/display_conversion.h"
#include "console/video/object_processor.h"
#include "console/video/video_registers.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr int LINES = 3;
constexpr uint32_t LIST_NEAR_START = 8;  // Where small links, the ones that chance finds, lead into the list.

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input{data, size};
    fuzz_power_on();
    for (uint16_t* field : {&video_regs.VMODE, &video_regs.HDB, &video_regs.HDE, &video_regs.OBF, &video_regs.BG}) {
        *field = input.number(2);
    }
    video_regs.VDB = input.number(1);
    const int first_half_line = (video_regs.VDB + 1 + 2 * input.number(1)) / 2 * 2;
    const bool shown = input.number(1) == 0xFF;  // Seldom, since the conversion takes longer than all the rest.
    video_regs.OLP = input.number(1) < 0x80 ? LIST_NEAR_START : fuzz_address(input);
    fuzz_put_bytes(video_regs.OLP, input.bytes(size));

    survives([&] {
        for (int line = 0; line < LINES; line++) op_render_line(std::min(first_half_line + 2 * line, 524));
        mem_read32(LINE_WINDOW_RANGE.last);
        if (shown) video_present_frame();
    });
    return 0;
}
