#include "console/risc/dsp_registers.h"

#include "console/risc/register_space.h"

namespace {

using DspRegisters = ConsoleTest;

constexpr uint32_t JPIT1 = 0xF10000;
constexpr uint32_t JINT = 0xF10020;
constexpr uint32_t JOYSTICK = 0xF14000;
constexpr uint32_t LTXD = 0xF1A148;
constexpr uint32_t RTXD = 0xF1A14C;
constexpr uint32_t SCLK = 0xF1A150;

TEST_F(DspRegisters, EachAnswersAtItsOwnWidthsOnly) {
    Addresses all = every(1, 0xF10000, 0xF1004F) + every(1, 0xF1A0F8, 0xF1A15F);
    for (const uint32_t port : {JOYSTICK, 0xF14800U, 0xF15000U, 0xF17C00U}) all = all + every(1, port - 4, port + 7);

    EXPECT_EQ(answering(all, mem_read8), (Addresses{JOYSTICK, 0xF14003}));
    EXPECT_EQ(answering(all, mem_read16),
              (Addresses{JINT, 0xF10032, 0xF10038, JOYSTICK, 0xF14002, 0xF14800, 0xF15000}));
    EXPECT_EQ(answering(all, mem_read32), (Addresses{0xF1003A, JOYSTICK, 0xF1A100, 0xF1A114, 0xF1A11C, LTXD, RTXD}));
    EXPECT_EQ(answering(all, [](uint32_t address) { mem_write16(address, 0); }),
              (every(2, JPIT1, JPIT1 + 6) +
               Addresses{0xF10012, 0xF10014, JINT, 0xF10032, 0xF10034, JOYSTICK, 0xF14800, 0xF17C00, RTXD}));
    EXPECT_EQ(answering(all, [](uint32_t address) { mem_write32(address, 5); }),
              (every(2, JPIT1, JPIT1 + 4) + Addresses{JINT, JOYSTICK} + every(4, 0xF1A100, 0xF1A11C) +
               every(4, LTXD, 0xF1A154)));
}

TEST_F(DspRegisters, AnUnansweredWriteShowsAWordAsFourDigitsAndALongAsEight) {
    EXPECT_EQ(fatal_text([] { mem_write16(0xF10040, 5); }), "DSP Write 0005 to 00F10040\n");
    EXPECT_EQ(fatal_text([] { mem_write32(0xF10040, 5); }), "DSP Write 00000005 to 00F10040\n");
}

TEST_F(DspRegisters, ALongSetsOneTimerRegisterFromItsHighHalf) {
    mem_write16(JPIT1 + 2, 1);
    mem_write32(JPIT1, 0x0001FFFF);
    EXPECT_EQ(sound_regs.timer1.rate(), 6647750);
    EXPECT_EQ(mem_read16(0xF10038), 1U);

    mem_write16(JPIT1 + 6, 9);
    mem_write32(JPIT1 + 4, 0x0063FFFF);
    EXPECT_EQ(sound_regs.timer2.rate(), 26591);
    EXPECT_EQ(mem_read32(0xF1003A), 99U);
}

TEST_F(DspRegisters, OnlyAWordWriteOfJintIsTraced) {
    EXPECT_EQ(printed_text([] { mem_write16(JINT, 0x1234); }), "JINT: 00001234\n");
    EXPECT_EQ(printed_text([] { mem_write32(JINT, 0x1234); }), "");
    EXPECT_EQ(mem_read16(JINT), 0U);
}

TEST_F(DspRegisters, TheSerialClockSetsTheSampleRate) {
    for (const auto& [sclk, rate] : std::initializer_list<std::pair<uint32_t, int>>{
             {0, 415484}, {0x7FFFFFFF, 0}, {20, 19784}, {0xFFFFFFFF, 0}, {0x80000000, 415484}}) {
        mem_write32(SCLK, sclk);
        EXPECT_EQ(sound_regs.i2s_rate, rate) << sclk;
    }
}

TEST_F(DspRegisters, TheChannelsCollectSamplesEachByItselfUntilTheyAreFull) {
    mem_write32(RTXD, 0x1234FFFE);
    mem_write16(RTXD, 0x4000);
    for (uint32_t sample = 1; sample <= 70000; sample++) mem_write32(LTXD, sample);
    EXPECT_THAT(sample_buffer_right.span().first(sound_regs.sample_count_right), testing::ElementsAre(-2, -32768));
    EXPECT_EQ(sound_regs.sample_count_left, 65536U);
    EXPECT_EQ(sample_buffer_left[0], 1);
    EXPECT_EQ(sample_buffer_left[65534], -1);
}

}  // namespace
