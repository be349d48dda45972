#include "console/risc/register_space.h"
#include "console/video/video_registers.h"
#include "cpu68k/m68k.h"

namespace {

using GpuRegisters = ConsoleTest;

constexpr uint32_t HC = 0xF00004;
constexpr uint32_t OLP = 0xF00020;
constexpr uint32_t OBF = 0xF00026;
constexpr uint32_t PIT0 = 0xF00050;
constexpr uint32_t PIT1 = 0xF00052;
constexpr uint32_t INT1 = 0xF000E0;

TEST_F(GpuRegisters, EachAnswersAtItsOwnWidthsOnly) {
    const Addresses all = every(1, 0xF00000, 0xF000FF) + every(1, 0xF020F0, 0xF0212F) + every(1, 0xF021F8, 0xF022A7);
    EXPECT_EQ(answering(all, mem_read8), Addresses{0xF02117});
    EXPECT_EQ(answering(all, [](uint32_t address) { mem_write8(address, 0); }), Addresses{0xF02117});
    EXPECT_EQ(answering(all, mem_read16), every(2, 0xF00000, 0xF00008) + (Addresses{OBF, 0xF00058, INT1, 0xF000E2}));
    EXPECT_EQ(answering(all, [](uint32_t address) { mem_write16(address, 0); }),
              every(2, 0xF00020, 0xF00058) + (Addresses{0xF00000, 0xF00002, INT1, 0xF000E2}));
    EXPECT_EQ(answering(all, mem_read32),
              (Addresses{0xF00000, HC, 0xF00008, 0xF00014, OLP, 0xF0002A, 0xF0004E, PIT0, INT1, 0xF020FC, 0xF02100,
                         0xF02104} +
               every(4, 0xF02110, 0xF0211C) + Addresses{0xF02204, 0xF02234, 0xF02238, 0xF02268, 0xF0226C}));
    EXPECT_EQ(answering(all, [](uint32_t address) { mem_write32(address, 4); }),
              (Addresses{OLP, 0xF0002A, 0xF0004E, PIT0, 0xF00058, INT1} + every(4, 0xF02100, 0xF0211C) +
               every(4, 0xF02200, 0xF02298)));
}

TEST_F(GpuRegisters, AWordWriteReachesItsFieldAndThreeAreTraced) {
    struct Case {
        uint32_t address;
        const uint16_t& field;
        const char* trace = "";
    };
    const auto& r = video_regs;
    for (const Case& c : std::initializer_list<Case>{{OBF, r.OBF},
                                                     {0xF00028, r.VMODE},
                                                     {0xF00038, r.HDB, "HDB: 0ABC\n"},
                                                     {0xF0003C, r.HDE, "HDE: 0ABC\n"},
                                                     {0xF0003E, r.VP, "VP: 0ABC\n"},
                                                     {0xF00046, r.VDB},
                                                     {0xF00048, r.VDE},
                                                     {0xF0004E, r.VI},
                                                     {0xF00058, r.BG}}) {
        video_regs = {};
        EXPECT_EQ(printed_text([&] { mem_write16(c.address, 0xABC); }), c.trace);
        EXPECT_EQ(c.field, 0xABC) << c.address;
    }
}

TEST_F(GpuRegisters, LongAccessesHaveTheirOwnIdeasOfTheHalves) {
    for (const auto& [address, read_back] : std::initializer_list<std::array<uint32_t, 2>>{
             {OLP, 0x56781234}, {0xF0002A, 0x12345678}, {0xF0004E, 0x5678}, {PIT0, 0x12345678}}) {
        mem_write32(address, 0x12345678);
        EXPECT_EQ(mem_read32(address), read_back) << address;
    }
    mem_write32(0xF00058, 0x12345678);
    EXPECT_EQ(mem_read16(0xF00058), 0x5678U);
    mem_write16(OLP, 0xAAAA);
    EXPECT_EQ(video_regs.OLP, 0x5678AAAAU);
    mem_write16(OLP + 2, 0xBBBB);
    EXPECT_EQ(video_regs.OLP, 0xBBBBAAAA);
}

TEST_F(GpuRegisters, ReadingTheHorizontalCountMovesItOn) {
    video_regs.HC = 0xFFFE;
    video_regs.VC = 7;
    EXPECT_EQ(mem_read16(HC), 0xFFFEU);
    EXPECT_EQ(mem_read32(HC), 0xFFFF0007);
    EXPECT_EQ(mem_read16(HC), 0U);
}

TEST_F(GpuRegisters, TheTimerTakesUpItsRegistersWhenTheDividerIsWritten) {
    mem_write16(PIT0, 1);
    EXPECT_EQ(video_regs.pit_rate, 0);
    mem_write16(PIT1, 1);
    EXPECT_EQ(video_regs.pit_rate, 6647750);
    EXPECT_EQ(video_regs.pit_countdown, 3);
    mem_write32(PIT0, 0x00000005);
    EXPECT_EQ(video_regs.pit_rate, 0);
    EXPECT_EQ(video_regs.pit_countdown, 3);
}

TEST_F(GpuRegisters, TheTimerFiresOnlyBelowZero) {
    video_regs.pit_countdown = 844;
    video_run_pit(844);
    EXPECT_EQ(video_regs.pit_countdown, 0);
    video_run_pit(844);
    EXPECT_EQ(video_regs.pit_countdown, 26591000);
}

TEST_F(GpuRegisters, AnInterruptIsPendingFromItsRaisingToItsAcknowledgement) {
    mem_write16(OBF, 1);
    mem_write16(INT1, 0xFFE4);
    mem_write16(OBF, 2);
    EXPECT_EQ(mem_read16(INT1), 0U);
    EXPECT_EQ(m68k_context.pending_count, 0U);

    mem_write16(OBF, 1);
    EXPECT_EQ(m68k_context.pending_count, 1U);
    mem_write32(INT1, 0x1B040400);
    EXPECT_EQ(mem_read32(INT1), 4U);
    mem_write32(INT1, 0x04010000);
    EXPECT_EQ(mem_read16(INT1), 0U);
    EXPECT_EQ(video_regs.int_enable, 1);
}

}  // namespace
