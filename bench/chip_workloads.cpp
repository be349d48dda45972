// Each chip by itself, called as the frame scheduler calls it.

#include <algorithm>
#include <memory>

#include "bench/mixed_code.h"
#include "bench/scene.h"
#include "bench/workloads.h"
#include "console/blitter/registers.h"
#include "console/bus.h"
#include "console/cpu_interface.h"
#include "console/risc/risc.h"
#include "console/timing.h"
#include "console/video/display_conversion.h"
#include "console/video/object_processor.h"
#include "console/video/video_registers.h"
#include "support/fake_host.h"

namespace {

using namespace blitter;

constexpr int SLICES_PER_FRAME = SLICES_PER_HALF_LINE * HALF_LINES_PER_FRAME;
constexpr uint32_t SOURCE_BITMAP = 0x40000;
constexpr uint32_t FILL_PATTERN = 0x5A5A5A5A;

Job processor_job(void (*exec)(int), int slices, int budget, const std::function<uint64_t()>& instructions_run) {
    const auto instructions = std::make_shared<Odometer>(instructions_run);
    return {
        .run =
            [=] {
                for (int slice = 0; slice < slices; slice++) exec(budget);
            },
        .wipe = [=] { instructions->mark(); },
        .units_done =
            [=] {
                require(instructions->distance() > 0, "the processor ran");
                return instructions->distance();
            },
    };
}

Job m68k_job() {
    M68kProgram program{0x4000};
    append_mixed_code(program);
    start_program(program);
    return processor_job(m68k_run_cycles, SLICES_PER_FRAME, M68K_SLICE, m68k_instructions_run);
}

Job risc_job(const RiscCore& core, void (*exec)(int), int slices_per_frame, int budget) {
    RiscProgram program{core.ram};
    append_mixed_code(program, core);
    start_core(core, program, core.ram);
    return processor_job(exec, slices_per_frame, budget, [core] { return risc_instructions_run(core); });
}

uint32_t pixel_in(uint32_t bitmap, int depth, int x, int y) {
    const uint32_t index = y * SCREEN_WIDTH + x;
    return depth == 3 ? mem_read8(bitmap + index) : mem_read16(bitmap + 2 * index);
}

Job blit_job(int depth, const RegisterWrites& writes, const std::function<uint32_t(int x, int y)>& expected) {
    put_bytes(SOURCE_BITMAP, counting_bytes(2 * SCREEN_PIXELS));
    return {
        .run = [=] { perform(writes); },
        .wipe = [] { put_bytes(SHADED_BITMAP, Bytes(2 * SCREEN_PIXELS)); },
        .units_done =
            [=] {
                return check_screen(
                    "the blit", [&](int x, int y) { return pixel_in(SHADED_BITMAP, depth, x, y) == expected(x, y); });
            },
    };
}

Job fill_job(int depth) {
    const RegisterWrites writes =
        screen_blit(DEPTH(depth), PATDSEL, {{B_PATD, FILL_PATTERN}, {B_PATD + 4, FILL_PATTERN}});
    return blit_job(depth, writes, [=](int, int) { return bits(FILL_PATTERN, 0, (1 << depth) - 1); });
}

Job copy_job(int depth) {
    const RegisterWrites writes = screen_blit(DEPTH(depth), SRCEN | UPDA2 | LFU(LFU_S),
                                              {{A2_BASE, SOURCE_BITMAP},
                                               {A2_FLAGS, WIDTH(SCREEN_WIDTH_CODE)},
                                               {A2_PIXEL, 0},
                                               {A2_STEP, make_long(1, -SCREEN_WIDTH)}});
    return blit_job(depth, writes, [=](int x, int y) { return pixel_in(SOURCE_BITMAP, depth, x, y); });
}

Job gouraud_job() {
    return blit_job(4, gouraud_blit(), [](int x, int y) { return scene_pixel({Layer::plain}, x, y); });
}

// A tile of 32 by 32 pixels is repeated over the screen, with clipping, the comparison and a logic function.
Job tiling_job() {
    constexpr int TILE_MASK = 31;
    const RegisterWrites writes =
        screen_blit(DEPTH(4) | XADD(XADD_PIXEL), SRCEN | DSTEN | UPDA2 | CLIP_A1 | DCOMPEN | LFU(LFU_S | LFU_D),
                    {{A1_CLIP, make_long(SCREEN_HEIGHT, SCREEN_WIDTH)},
                     {A2_BASE, SOURCE_BITMAP},
                     {A2_FLAGS, WIDTH(SCREEN_WIDTH_CODE) | XADD(XADD_PIXEL) | MASK_A2},
                     {A2_MASK, make_long(TILE_MASK, TILE_MASK)},
                     {A2_PIXEL, 0},
                     {A2_STEP, make_long(1, 0)}});
    // The mask is applied after each pixel, not after the step to the next line.
    return blit_job(4, writes, [](int x, int y) {
        const int row = x == 0 && y > 0 ? ((y - 1) & TILE_MASK) + 1 : y & TILE_MASK;
        return pixel_in(SOURCE_BITMAP, 4, x & TILE_MASK, row);
    });
}

void render_lines(const ObjectList& list) {
    put_bytes(list.origin(), list.bytes());
    for (int half_line = video_regs.VDB; half_line < video_regs.VDE; half_line += 2) op_render_line(half_line);
}

Job object_job(Layer layer) {
    perform(gouraud_blit());
    return {
        .run = [list = set_up_scene({layer})] { render_lines(list); },
        .wipe = [] { std::ranges::fill(frame_buffer.span(), 0); },
        .units_done =
            [=] {
                return check_screen("the object", [=](int x, int y) {
                    return frame_buffer[y * FRAME_LINE_SLOTS + x] == scene_pixel({layer}, x, y);
                });
            },
    };
}

Job conversion_job() {
    constexpr uint64_t TEXELS_PER_LINE = 360;
    perform(gouraud_blit());
    render_lines(set_up_scene({Layer::plain}));
    return {
        .run = video_present_frame,
        .wipe = [] { std::ranges::fill(fake_host.texture, 0); },
        .units_done =
            [] {
                check_screen("the conversion", [](int x, int y) {
                    return fake_host.texel(x, y) == cry_to_argb[scene_pixel({Layer::plain}, x, y)];
                });
                return TEXELS_PER_LINE * SCREEN_HEIGHT;
            },
    };
}

}  // namespace

std::vector<Workload> chip_workloads() {
    return {
        {"68000", "instruction", 55, m68k_job},
        {"GPU", "instruction", 32, [] { return risc_job(GPU, gpu_exec, SLICES_PER_FRAME, GPU_SLICE); }},
        {"DSP", "instruction", 32, [] { return risc_job(DSP, dsp_exec, HALF_LINES_PER_FRAME, CYCLES_PER_HALF_LINE); }},
        {"8-bit fill", "pixel", 14, [] { return fill_job(3); }},
        {"16-bit fill", "pixel", 14, [] { return fill_job(4); }},
        {"8-bit copy", "pixel", 14, [] { return copy_job(3); }},
        {"16-bit copy", "pixel", 14, [] { return copy_job(4); }},
        {"Gouraud blit", "pixel", 50, gouraud_job},
        {"masked and clipped blit", "pixel", 50, tiling_job},
        {"plain 16-bit object", "pixel", 10, [] { return object_job(Layer::plain); }},
        {"scaled 8-bit object", "pixel", 22, [] { return object_job(Layer::scaled); }},
        {"adding 16-bit object", "pixel", 22, [] { return object_job(Layer::adding); }},
        {"display conversion", "pixel", 8, conversion_job},
    };
}
