#include "cpu68k/machine.h"

namespace {

using Exceptions = Machine;
using Interrupts = Machine;
using testing::ElementsAre;

TEST_F(Exceptions, EachStacksItsFrameAndContinuesAtItsVector) {
    expect_cases({
        {"ILLEGAL", {0x4AFC}, "ccr=N", "pc=4010 a7=7ffa @7ffa=270800001000"},
        {"line A, keeping T", {0xA123}, "sr=a300", "pc=4028 a7=7ffa @7ffa=a30000001000"},
        {"line F", {0xF123}, "sr=0011", "pc=402c sr=2011 a7=6ffa sp=8000 @6ffa=001100001000"},
        {"MOVE (A0)+,SR", {0x46D8}, "sr=0", "pc=4020 sr=2000 a7=6ffa sp=8000 @6ffa=000000001000"},
        {"STOP", {0x4E72, 0x2700}, "sr=0", "pc=4020 sr=2000 a7=6ffa sp=8000 @6ffa=000000001000"},
        {"TRAP #15", {0x4E4F}, "sr=0", "pc=40bc sr=2000 a7=6ffa sp=8000 @6ffa=000000001002"},
        {"TRAPV", {0x4E76}, "ccr=V", "pc=401c a7=7ffa @7ffa=270200001002"},
        {"TRAPV", {0x4E76}, "ccr=XNZC", ""},
        {"DIVS #0,D0", {0x81FC, 0}, "d0=5 ccr=XNZVC", "ccr=X pc=4014 a7=7ffa @7ffa=271000001004"},
        {"DIVU D1,D0", {0x80C1}, "d1=50000", "pc=4014 a7=7ffa @7ffa=270000001002"},
        {"DIVU (A7)+,D0", {0x80DF}, "", "pc=4014 a7=7ffc @7ffc=270000001002"},
        {"CHK #10,D0", {0x41BC, 10}, "d0=8000000a ccr=XNZVC", "ccr=X"},
        {"CHK #10,D0", {0x41BC, 10}, "d0=b ccr=N", "ccr= pc=4018 a7=7ffa @7ffa=270000001004"},
        {"CHK #10,D0", {0x41BC, 10}, "d0=ffff", "ccr=N pc=4018 a7=7ffa @7ffa=270800001004"},
        {"CHK #-1,D0", {0x41BC, 0xFFFF}, "", "ccr=Z pc=4018 a7=7ffa @7ffa=270400001004"},
    });
}

TEST_F(Exceptions, ATrappingInstructionPaysForItsOperandAndTheException) {
    const std::vector<std::tuple<Words, const char*, int>> cases{
        {{0x80C1}, "", 40},                // DIVU D1,D0
        {{0x81F9, 0, 0x2000}, "", 52},     // DIVS abs.L,D0
        {{0x41A8, 0x2000}, "d0=1", 48},    // CHK d16(A0),D0
        {{0x4E76}, "ccr=V", 38},           // TRAPV
        {{0x46F9, 0, 0x2000}, "sr=0", 40}  // MOVE abs.L,SR
    };
    for (const auto& [code, settings, cycles] : cases) {
        step(code, settings);
        EXPECT_EQ(m68k_cycles_done(), cycles) << std::hex << code[0];
    }
}

TEST_F(Exceptions, TheFrameHoldsTheConditionCodesOfTheRunningSlice) {
    load({0x7000, 0x4E40});  // MOVEQ #0,D0; TRAP #0
    m68k_exec(4);
    EXPECT_THAT(accesses, ElementsAre("w32 7ffc=1004", "w16 7ffa=2704", "r32 80"));
}

TEST_F(Exceptions, OneThatRaisesItselfEndsWithTheBudget) {
    load({0xF000});
    set("@2c=00001000");
    EXPECT_EQ(m68k_exec(100), M68K_OK);
    EXPECT_EQ(m68k_cycles_done(), 120);
    expect_state("pc=1000 a7=7fee");
}

TEST_F(Interrupts, BadAndRepeatedRequestsAreRefused) {
    const std::vector<std::array<int, 3>> cases{{0, 256, 3}, {8, 256, 3}, {9, 1, 3}, {2, 1, 4},  {2, 257, 4},
                                                {2, 256, 0}, {2, 64, 5},  {7, 2, 0}, {1, 255, 0}};
    for (const auto& [level, vector, result] : cases) EXPECT_EQ(m68k_interrupt(level, vector), result);
    EXPECT_THAT(m68k_context.pending_vector, ElementsAre(255, 26, 0, 0, 0, 0, 2));
    EXPECT_EQ(m68k_context.pending_count, 3);

    const std::vector<std::array<int, 2>> cancellations{{0, 3}, {8, 3}, {2, 0}, {2, 0}};
    for (const auto& [level, result] : cancellations) EXPECT_EQ(m68k_cancel_interrupt(level), result);
    EXPECT_THAT(m68k_context.pending_vector, ElementsAre(255, 0, 0, 0, 0, 0, 2));
    EXPECT_EQ(m68k_context.pending_count, 2);
}

TEST_F(Interrupts, OneIsTakenOnTheSupervisorStackAndItsRoutineBeginsWhateverTheBudget) {
    set("sr=8014");
    m68k_interrupt(2, M68K_AUTO_VECTOR);
    m68k_exec(0);
    EXPECT_THAT(accesses, ElementsAre("w32 6ffc=1000", "w16 6ffa=8014", "r32 100"));
    expect_state("sr=2214 pc=4102 a7=6ffa sp=8000");
    EXPECT_EQ(m68k_cycles_done(), 44 + 4);
    EXPECT_EQ(m68k_context.pending_count, 0);
}

TEST_F(Interrupts, OnlyLevelsAboveTheMaskAndLevelSevenAreTaken) {
    for (uint32_t mask = 0; mask <= 7; mask++) {
        for (uint32_t level = 1; level <= 7; level++) {
            power_on();
            m68k_context.SR = 0x2000 | mask << 8;
            m68k_interrupt(level, M68K_AUTO_VECTOR);
            m68k_check_interrupts();
            EXPECT_EQ(m68k_get_pc(), level > mask || level == 7 ? 0x40F8 + 4 * level : CODE) << mask << " " << level;
        }
    }
}

TEST_F(Interrupts, SeveralAreTakenAtOnceLowestFirstAndCannotBeCancelledMeanwhile) {
    static std::vector<uint32_t> acknowledged;
    acknowledged.clear();
    m68k_context.irq_ack_callback = [](uint32_t vector) {
        acknowledged.push_back(vector);
        m68k_cancel_interrupt(5);
    };
    set("sr=2000");
    m68k_interrupt(5, 64);
    m68k_interrupt(2, M68K_AUTO_VECTOR);
    EXPECT_EQ(m68k_check_interrupts(), M68K_OK);
    EXPECT_THAT(acknowledged, ElementsAre(26, 64));
    expect_state("sr=2500 pc=4198 a7=7ff4 @7ff4=220000004100 @7ffa=200000001000");
    EXPECT_EQ(m68k_cycles_done(), 88);
    EXPECT_EQ(m68k_context.status, 0);
}

TEST_F(Interrupts, ARequestOrALoweredMaskWaitsForTheNextSlice) {
    load({0x46FC, 0x2000, 0x4A50, 0x60FE});  // MOVE #$2000,SR; TST.W (A0); BRA.S *
    m68k_interrupt(1, M68K_AUTO_VECTOR);
    on_access = [] {
        m68k_interrupt(2, M68K_AUTO_VECTOR);
        EXPECT_EQ(m68k_check_interrupts(), M68K_OK);
    };
    m68k_exec(200);
    expect_state("pc=1006 a7=8000");
    EXPECT_EQ(m68k_context.pending_count, 2);
    on_access = nullptr;
    m68k_exec(0);
    expect_state("pc=4102 a7=7ff4");
}

TEST_F(Interrupts, StopSpendsEverySliceUntilOneIsTaken) {
    load({0x4E72, 0x2211, 0x7001});  // STOP #$2211; MOVEQ #1,D0
    for (const int budget : {60, 30}) {
        EXPECT_EQ(m68k_exec(budget), M68K_OK);
        EXPECT_EQ(m68k_cycles_done(), budget);
        EXPECT_EQ(m68k_context.status, M68K_STOPPED);
        expect_state("pc=1004 sr=2211 d0=0");
        m68k_interrupt(2, M68K_AUTO_VECTOR);
    }
    m68k_interrupt(3, M68K_AUTO_VECTOR);
    m68k_exec(0);
    EXPECT_EQ(m68k_context.status, 0);
    expect_state("pc=4106 @7ffa=221100001004");
}

TEST_F(Interrupts, NoneIsTakenFromAnUnmappedPcAndAnUnmappedRoutineIsAFault) {
    for (const auto take : {+[] { return m68k_exec(60); }, +[] { return m68k_check_interrupts(); }}) {
        power_on();
        set("pc=20000 @114=ff030000");
        m68k_interrupt(7, M68K_AUTO_VECTOR);
        EXPECT_EQ(m68k_exec(60), M68K_UNMAPPED_PC);
        EXPECT_EQ(m68k_check_interrupts(), M68K_UNMAPPED_PC);
        EXPECT_EQ(m68k_context.pending_count, 1);
        set("pc=1000");
        EXPECT_EQ(take(), M68K_UNMAPPED_PC);
        EXPECT_EQ(m68k_cycles_done(), 44);
        EXPECT_EQ(m68k_context.status, 0);
        expect_state("pc=30000 a7=7ffa");
    }
}

}  // namespace
