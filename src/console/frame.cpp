// The frame scheduler: it shares out 1/60 s of console time, half-line by half-line.

#include <array>
#include <optional>

#include "console/cd/cd_bios.h"
#include "console/cpu_interface.h"
#include "console/memory.h"
#include "console/risc/dsp_registers.h"
#include "console/risc/risc.h"
#include "console/system.h"
#include "console/timing.h"
#include "console/video/display_conversion.h"
#include "console/video/object_processor.h"
#include "console/video/video_registers.h"
#include "hostservices/host.h"

namespace {

// How far the horizontal count moves on in each slice.
constexpr int HC_PER_SLICE = 241;

// The one interrupt, if any, that the DSP gets in each half-line.
using DspSchedule = std::array<std::optional<DspInterrupt>, HALF_LINES_PER_FRAME>;

// Spreads a source's interrupts evenly over the frame, over whatever is marked there.
// Quirk: the last one falls on the end of the frame and is lost, so a source of 60 Hz or less never interrupts.
void mark_interrupts(DspSchedule& schedule, DspInterrupt source, int rate_hz) {
    const double per_frame = static_cast<float>(rate_hz) * (1.0F / FRAMES_PER_SECOND);
    if (per_frame <= 0) return;
    const double step = HALF_LINES_PER_FRAME / per_frame;
    double position = 0;
    for (int marks = 0; marks < per_frame; marks++) {
        position += step;
        if (position < HALF_LINES_PER_FRAME) schedule[static_cast<size_t>(position)] = source;
    }
}

// The sources are marked in rising order of priority.
DspSchedule schedule_dsp_interrupts() {
    DspSchedule schedule{};
    if (!settings.sound_enabled) return schedule;
    mark_interrupts(schedule, DspInterrupt::serial, sound_regs.i2s_rate);
    mark_interrupts(schedule, DspInterrupt::timer1, sound_regs.timer1.rate());
    mark_interrupts(schedule, DspInterrupt::timer2, sound_regs.timer2.rate());
    return schedule;
}

void run_processors(std::optional<DspInterrupt> dsp_request) {
    video_regs.HC = 0;
    for (int slice = 0; slice < SLICES_PER_HALF_LINE; slice++) {
        m68k_run_cycles(M68K_SLICE);
        gpu_exec(GPU_SLICE);
        video_regs.HC = HC_PER_SLICE * slice;
    }
    if (dsp_request) dsp_interrupt(*dsp_request);
    if (settings.sound_enabled || settings.dsp_enabled) dsp_exec(CYCLES_PER_HALF_LINE);
}

void run_half_line(int half_line, std::optional<DspInterrupt> dsp_request) {
    video_regs.VC = half_line;
    run_processors(dsp_request);
    if (half_line >= video_regs.VDB && half_line < video_regs.VDE && half_line % 2 == 0) op_render_line(half_line);
    if (half_line == video_regs.VI) video_raise_interrupt(VideoInterrupt::vertical_line);
    video_run_pit(CYCLES_PER_HALF_LINE);
}

void hand_over_samples() {
    if (++sound_regs.frames_collected < settings.sound_latency_frames) return;
    const double periods_per_second = double{FRAMES_PER_SECOND} / settings.sound_latency_frames;
    sound_update(sample_buffer_left.span().first(sound_regs.sample_count_left),
                 sample_buffer_right.span().first(sound_regs.sample_count_right),
                 static_cast<float>(1000 / periods_per_second));
    sound_regs.sample_count_left = 0;
    sound_regs.sample_count_right = 0;
    sound_regs.frames_collected = 0;
}

}  // namespace

void system_run_frame() {
    input_poll();
    const DspSchedule schedule = schedule_dsp_interrupts();
    for (int half_line = 0; half_line < HALF_LINES_PER_FRAME; half_line++)
        run_half_line(half_line, schedule[half_line]);
    cdhle_update();
    video_present_frame();
    hand_over_samples();
}
