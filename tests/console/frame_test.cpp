#include "console/video/video_registers.h"
#include "cpu68k/m68k.h"
#include "hostservices/settings.h"
#include "support/console_test.h"
#include "support/risc_program.h"

namespace {

using testing::ElementsAre;
using Op = risc::Opcode;

constexpr uint32_t HC = 0xF00004;
constexpr uint32_t VC = 0xF00006;
constexpr uint32_t VI = 0xF0004E;
constexpr uint32_t PIT0 = 0xF00050;
constexpr uint32_t INT1 = 0xF000E0;
constexpr uint32_t JPIT1 = 0xF10000;
constexpr uint32_t JPIT3 = 0xF10004;
constexpr uint32_t LTXD = 0xF1A148;
constexpr uint32_t RTXD = 0xF1A14C;
constexpr uint32_t SCLK = 0xF1A150;

constexpr uint32_t LEVEL_2_VECTOR = 0x100;
constexpr uint32_t COUNTER = 0x1000;
constexpr uint32_t LOG = 0x2000;

struct Core {
    uint32_t ram;
    uint32_t flags;

    uint32_t pc() const { return flags + 0x10; }
    uint32_t control() const { return flags + 0x14; }
};
constexpr Core GPU{0xF03000, 0xF02100};
constexpr Core DSP{0xF1B000, 0xF1A100};

using RiscCode = std::function<void(RiscProgram&)>;

class Frame : public ConsoleTest {
protected:
    void start() { start_program(m68k.loop_forever()); }

    // Has the 68000 set the core going at `entry`.
    void start_core(const Core& core, const RiscProgram& program, uint32_t entry) {
        put_bytes(program.origin(), program.bytes());
        m68k.write32(core.pc(), entry).write32(core.control(), 1);
    }

    // The core idles with the one interrupt enabled. R1 starts as LOG, and R2 as 0.
    void start_handler(const Core& core, int interrupt, const RiscCode& handler) {
        RiscProgram program{core.ram};
        handler(program.nops_until(core.ram + 16 * interrupt));
        const uint32_t entry = program.return_from_interrupt(core.flags).here();
        program.movei(core.ram + 0x1000, 31).movei(LOG, 1).write32(core.flags, 0x10 << interrupt).loop_forever();
        start_core(core, program, entry);
    }

    void log_half_lines_of(const Core& core, int interrupt) {
        start_handler(core, interrupt, [](RiscProgram& handler) {
            handler.movei(VC, 3).op(Op::loadw, 3, 3).op(Op::storew, 1, 3).op(Op::addq, 2, 1);
        });
    }

    void handle_68000_interrupts(uint16_t enabled) {
        M68kProgram handler{0x3000};
        handler.copy16(VC, LOG).copy16(INT1, LOG + 2).write16(INT1, 0x1F00 | enabled).increment32(COUNTER);
        put_bytes(handler.origin(), handler.return_from_interrupt().bytes());
        m68k.write32(LEVEL_2_VECTOR, handler.origin()).write16(INT1, enabled).enable_interrupts();
    }

    void set_timer(uint32_t timer, uint16_t prescaler, uint16_t divider) {
        m68k.write16(timer, prescaler).write16(timer + 2, divider);
    }

    static std::vector<int> logged() {
        std::vector<int> words;
        for (uint32_t address = LOG; mem_read16(address) != 0; address += 2) words.push_back(mem_read16(address));
        return words;
    }

    M68kProgram m68k{0x4000};
};

TEST_F(Frame, TheVerticalInterruptComesOnceAFrameBehindItsHalfLine) {
    m68k.write16(VI, 101);
    handle_68000_interrupts(1);
    start();
    run_frames(3);
    EXPECT_EQ(mem_read32(COUNTER), 3U);
    EXPECT_THAT(logged(), ElementsAre(102, 1));

    mem_write16(VI, 525);
    system_run_frame();
    EXPECT_EQ(mem_read32(COUNTER), 3U);
}

TEST_F(Frame, AnInterruptThatIsNeverAcknowledgedStillComesAgain) {
    put_bytes(0x3000, M68kProgram{0x3000}.increment32(COUNTER).return_from_interrupt().bytes());
    m68k.write32(LEVEL_2_VECTOR, 0x3000).write16(VI, 101).write16(INT1, 1).enable_interrupts();
    start();
    run_frames(3);
    EXPECT_EQ(mem_read32(COUNTER), 3U);
}

TEST_F(Frame, LinesAreDrawnOnEvenHalfLinesFromTheDisplaysBeginningToJustBeforeItsEnd) {
    constexpr uint32_t STOP_OBJECT = 0x8000;
    constexpr uint16_t FILL_BACKGROUND = 0x80;
    struct Case {
        uint16_t vdb;
        std::array<uint32_t, 3> first_lines;
    };
    // From an odd beginning the first half-line drawn is the next one, and it draws the top line.
    for (const auto& [vdb, first_lines] : {Case{20, {7, 7, 0}}, Case{21, {7, 0, 0}}}) {
        SCOPED_TRACE(vdb);
        power_on_console();
        m68k = M68kProgram{0x4000};
        mem_write32(STOP_OBJECT + 4, 4);
        start();
        video_regs = {
            .OLP = STOP_OBJECT, .VMODE = FILL_BACKGROUND, .BG = 7, .HDB = 200, .HDE = 520, .VDB = vdb, .VDE = 24};
        system_run_frame();
        EXPECT_EQ((std::array{frame_buffer[0], frame_buffer[FRAME_LINE_SLOTS], frame_buffer[2 * FRAME_LINE_SLOTS]}),
                  first_lines);
    }
}

// 1000 Hz is a countdown of 26,564 cycles, which 32 half-lines use up.
constexpr uint32_t PIT_1000_HZ = make_long(25, 1021);

TEST_F(Frame, TheTimerInterruptsThe68000IfItIsEnabled) {
    m68k.write32(PIT0, PIT_1000_HZ);
    handle_68000_interrupts(8);
    start();
    run_frames(2);
    EXPECT_EQ(mem_read32(COUNTER), 2U * 525 / 32);
    EXPECT_THAT(logged(), ElementsAre(32 * 32 - 525, 8));
}

TEST_F(Frame, TheTimerInterruptsTheGpuWhateverIsEnabled) {
    m68k.write32(PIT0, PIT_1000_HZ);
    log_half_lines_of(GPU, 2);
    start();
    system_run_frame();
    EXPECT_THAT(logged(), ElementsAre(32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 480, 512));
    EXPECT_EQ(video_regs.int_pending, 0);
}

TEST_F(Frame, TheGpuInterruptsThe68000) {
    handle_68000_interrupts(2);
    start_core(GPU, RiscProgram{GPU.ram}.write32(GPU.control(), 2), GPU.ram);
    start();
    system_run_frame();
    EXPECT_EQ(mem_read32(COUNTER), 1U);
    EXPECT_EQ(mem_read16(LOG + 2), 2U);
}

TEST_F(Frame, EachProcessorGetsItsShareOfTheFrame) {
    // No slice ends on the loop's jump, so none is stretched by a delay slot.
    const auto count_loops = [this](const Core& core, uint32_t counter) {
        RiscProgram program{core.ram};
        const uint32_t loop = program.movei(counter, 1).nop().here();
        program.op(Op::addq, 1, 2).op(Op::store, 1, 2).jr(RiscCondition::always, loop).nop();
        start_core(core, program, core.ram);
    };
    count_loops(GPU, COUNTER);
    count_loops(DSP, COUNTER + 4);
    const uint32_t loop = m68k.here();
    start_program(m68k.words({0x5280}).jump(loop));  // ADDQ.L #1,D0: with the jump, 20 cycles.

    const auto counts = [] { return std::array{mem_read32(COUNTER), mem_read32(COUNTER + 4), m68k_context.regs[0]}; };
    system_run_frame();
    const auto before = counts();
    run_frames(2);
    EXPECT_EQ(counts()[0] - before[0], 2U * 525 * 7 * 40 / 4);
    EXPECT_EQ(counts()[1] - before[1], 2U * 525 * 282 / 4);
    // The seventh instruction is the first to pass 60 cycles.
    EXPECT_EQ(counts()[2] - before[2], 2U * 525 * 7 * 7 / 2);
}

TEST_F(Frame, A68000WithNoCodeToFetchDoesNotStopTheOthers) {
    RiscProgram program{GPU.ram};
    const uint32_t loop = program.movei(COUNTER, 1).nop().here();
    program.op(Op::addq, 1, 2).op(Op::store, 1, 2).jr(RiscCondition::always, loop).nop();
    start_core(GPU, program, GPU.ram);
    m68k.write16(VI, 101).write16(INT1, 1);
    start_program(m68k.jump(0x200000));  // RAM's first mirror, which data reaches but instructions do not.

    EXPECT_EQ(fatal_text([] { run_frames(2); }), "");
    EXPECT_EQ(m68k_context.PC, 0x200000U);
    EXPECT_GT(mem_read32(COUNTER), 525U * 7 * 40 / 4);
    EXPECT_EQ(video_regs.int_pending, 1);
}

TEST_F(Frame, TheHorizontalCountStepsWithTheSlices) {
    RiscProgram program{GPU.ram};
    program.movei(HC, 1).movei(LOG, 2).nop(38);
    for (int slice = 1; slice <= 8; slice++) {
        program.op(Op::loadw, 1, 3).op(Op::addq, 1, 3).op(Op::storew, 2, 3).op(Op::addq, 2, 2).nop(36);
    }
    start_core(GPU, program.loop_forever(), GPU.ram);
    start();
    system_run_frame();
    EXPECT_THAT(logged(), ElementsAre(1, 242, 483, 724, 965, 1206, 1, 1));
}

TEST_F(Frame, ADspTimersInterruptsAreSpreadOverTheNextFrame) {
    set_timer(JPIT1, 25, 1021);
    log_half_lines_of(DSP, 2);
    start();
    run_frames(2);
    EXPECT_THAT(logged(), ElementsAre(31, 62, 94, 125, 157, 188, 220, 251, 283, 314, 346, 377, 409, 440, 472, 503));
}

TEST_F(Frame, ADspTimerWithoutAPrescalerIsOff) {
    set_timer(JPIT1, 0, 26590);
    log_half_lines_of(DSP, 2);
    start();
    run_frames(2);
    EXPECT_THAT(logged(), ElementsAre());
}

TEST_F(Frame, OfTwoDspSourcesInOneHalfLineOnlyTheHigherIsRaised) {
    struct Case {
        std::vector<uint32_t> timers;
        int winner;
    };
    for (const Case& c : {Case{{}, 1}, Case{{JPIT1}, 2}, Case{{JPIT1, JPIT3}, 3}}) {
        for (const int interrupt : {1, 2, 3}) {
            power_on_console();
            m68k = M68kProgram{0x4000};
            m68k.write32(SCLK, 3461);  // All at 120 Hz.
            for (const uint32_t timer : c.timers) set_timer(timer, 999, 220);
            log_half_lines_of(DSP, interrupt);
            start();
            run_frames(2);
            EXPECT_EQ(logged(), interrupt == c.winner ? std::vector{262} : std::vector<int>{}) << c.winner << interrupt;
        }
    }
}

TEST_F(Frame, TheDspsSamplesReachTheHostAtTheProgrammedRate) {
    m68k.write32(SCLK, 18);  // 21,867 Hz: 364 whole samples a frame.
    start_handler(DSP, 1, [](RiscProgram& handler) {
        handler.op(Op::addq, 1, 2).store_at(LTXD, 2).op(Op::neg, 2).store_at(RTXD, 2).op(Op::neg, 2);
    });
    start();
    run_frames(17);

    ASSERT_EQ(fake_host.sound.size(), 2U);
    const FakeHost::SoundPeriod& period = fake_host.sound[1];
    EXPECT_EQ(period.milliseconds, 100);
    ASSERT_EQ(period.left.size(), 6U * 364);
    ASSERT_EQ(period.right.size(), 6U * 364);
    for (int i = 0; i < 6 * 364; i++) {
        ASSERT_EQ(period.left[i], 5 * 364 + 1 + i);
        ASSERT_EQ(period.right[i], -period.left[i]);
    }
}

TEST_F(Frame, WithoutSoundTheDspGetsNoInterruptsOrDoesNotRun) {
    m68k.write32(SCLK, 18);
    log_half_lines_of(DSP, 1);
    start();
    settings.sound_enabled = false;
    settings.sound_latency_frames = 3;
    run_frames(3);
    EXPECT_EQ(mem_read32(DSP.flags), 0U);

    settings.dsp_enabled = true;
    run_frames(3);
    EXPECT_EQ(mem_read32(DSP.flags), 0x20U);
    EXPECT_THAT(logged(), ElementsAre());
    EXPECT_THAT(fake_host.sound, testing::AllOf(testing::SizeIs(2),
                                                testing::Each(testing::FieldsAre(ElementsAre(), ElementsAre(), 50))));
}

}  // namespace
