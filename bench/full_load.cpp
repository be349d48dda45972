// The heaviest frame that a game could ask for. All three processors run mixed code from start to end. The 68000's
// vertical interrupt restores the object list and has the Blitter shade a whole screen, three objects cover the screen,
// and the DSP's serial interrupt makes stereo sound at 21,867 Hz.

#include <algorithm>
#include <memory>

#include "bench/mixed_code.h"
#include "bench/scene.h"
#include "bench/workloads.h"
#include "console/bus.h"
#include "console/risc/dsp_registers.h"
#include "console/system.h"
#include "support/fake_host.h"

namespace {

constexpr uint32_t LEVEL_2_VECTOR = 0x100;
constexpr uint32_t VI = 0xF0004E;
constexpr uint32_t INT1 = 0xF000E0;
constexpr uint32_t LTXD = 0xF1A148;
constexpr uint32_t RTXD = 0xF1A14C;
constexpr uint32_t SCLK = 0xF1A150;

constexpr uint64_t SAMPLES_PER_FRAME = 364;
constexpr std::initializer_list<Layer> ALL_LAYERS{Layer::plain, Layer::scaled, Layer::adding};

// A frame gives the GPU 147,000 instructions and the DSP 148,050, of which its interrupts take some. The 68000's
// 220,500 cycles are good for more than one instruction in ten.
constexpr uint64_t LEAST_RISC_INSTRUCTIONS = 140'000;
constexpr uint64_t LEAST_M68K_INSTRUCTIONS = 22'000;

void start_68000() {
    M68kProgram program{0x4000};
    program.write16(VI, 1).write16(INT1, 1).enable_interrupts();
    append_mixed_code(program);
    start_program(program);
}

void install_vertical_interrupt(const ObjectList& list) {
    M68kProgram handler{0x5000};
    handler.write_block(list.origin(), list.bytes());
    for (const auto& [address, value] : gouraud_blit()) handler.write32(address, value);
    put_bytes(handler.origin(), handler.write16(INT1, 0x0101).return_from_interrupt().bytes());
    mem_write32(LEVEL_2_VECTOR, handler.origin());
}

void start_gpu() {
    RiscProgram program{GPU.ram};
    append_mixed_code(program, GPU);
    start_core(GPU, program, GPU.ram);
}

void start_dsp() {
    constexpr int WAVE = 21;
    constexpr uint32_t SERIAL_VECTOR = DSP.ram + 0x10;
    constexpr uint32_t ENABLE_SERIAL_INTERRUPT = 0x20;
    RiscProgram program{SERIAL_VECTOR};
    program.op(risc::Opcode::addqt, 32, WAVE).store_at(LTXD, WAVE).store_at(RTXD, WAVE);
    program.return_from_interrupt(DSP.flags);
    const uint32_t entry = program.here();
    program.movei(DSP.ram + 0x2000, 31).write32(SCLK, 18).write32(DSP.flags, ENABLE_SERIAL_INTERRUPT);
    append_mixed_code(program, DSP);
    start_core(DSP, program, entry);
}

struct Traces {
    Odometer m68k{m68k_instructions_run};
    Odometer gpu{[] { return risc_instructions_run(GPU); }};
    Odometer dsp{[] { return risc_instructions_run(DSP); }};
    Odometer samples{
        [] { return fake_host.samples_received + sound_regs.sample_count_left + sound_regs.sample_count_right; }};

    void wipe() {
        for (Odometer* odometer : {&m68k, &gpu, &dsp, &samples}) odometer->mark();
        put_bytes(SHADED_BITMAP, Bytes(2 * SCREEN_PIXELS));
        std::ranges::fill(frame_buffer.span(), 0);
        std::ranges::fill(fake_host.texture, 0);
    }

    void check() const {
        require(m68k.distance() >= LEAST_M68K_INSTRUCTIONS, "the 68000 was busy");
        require(gpu.distance() >= LEAST_RISC_INSTRUCTIONS, "the GPU was busy");
        require(dsp.distance() >= LEAST_RISC_INSTRUCTIONS, "the DSP was busy");
        require(samples.distance() == 2 * SAMPLES_PER_FRAME, "the sound");
        check_screen("the picture",
                     [](int x, int y) { return fake_host.texel(x, y) == cry_to_argb[scene_pixel(ALL_LAYERS, x, y)]; });
    }
};

Job full_load_job() {
    start_68000();
    install_vertical_interrupt(set_up_scene(ALL_LAYERS));
    start_gpu();
    start_dsp();
    const auto traces = std::make_shared<Traces>();
    return {
        .run = system_run_frame,
        .wipe = [=] { traces->wipe(); },
        .units_done =
            [=] {
                traces->check();
                return 1;
            },
    };
}

}  // namespace

Workload full_load_frame() { return {"full-load frame", "frame", 18'000'000, full_load_job}; }
