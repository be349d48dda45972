#include <sstream>
#include <stdexcept>

#include "cpu68k/machine.h"

namespace {

using Slices = Machine;
using Reset = Machine;
using Context = Machine;

TEST_F(Slices, RunUntilTheBudgetIsOverspentAndCarryNothingOver) {
    load(Words(100, NOP));
    const std::vector<std::array<int, 2>> cases{{60, 16}, {60, 16}, {59, 15}, {4, 2}, {3, 1}, {0, 1}, {-10, 1}};
    for (const auto& [budget, instructions] : cases) {
        SCOPED_TRACE(budget);
        const uint32_t start = m68k_get_pc();
        EXPECT_EQ(m68k_exec(budget), M68K_OK);
        EXPECT_EQ(m68k_get_pc() - start, 2 * instructions);
        EXPECT_EQ(m68k_cycles_done(), 4 * instructions);
        EXPECT_EQ(m68k_context.cycles_remaining, budget - 4 * instructions);
    }
    m68k_clear_cycles();
    EXPECT_EQ(m68k_cycles_done(), 0);
}

TEST_F(Slices, AProgramGivesTheSameResultHoweverItIsCut) {
    for (const int budget : {0, 7, 60, 100000}) {
        power_on();
        load({
            0x7463,          // MOVEQ #99,D2
            0x6108,          // BSR.S add
            0x51CA, 0xFFFC,  // DBRA D2,*-2
            0x4E72, 0x2700,  // STOP #$2700
            0xD083,          // add: ADD.L D3,D0
            0xD384,          // ADDX.L D4,D1
            0x4E75,          // RTS
        });
        set("d3=c0000001");
        for (int slice = 0; slice < 1000; slice++) m68k_exec(budget);
        expect_state("d0=64 d1=4b pc=100c a7=8000");
    }
}

TEST_F(Slices, LeaveTheBitsAboveTheConditionCodesClear) {
    load({NOP});
    m68k_context.SR = 0x27FF;  // As a copied context may hold it.
    m68k_exec(0);
    expect_state("sr=271f");
}

TEST_F(Slices, AWriteIntoTheCodeIsSeenByTheNextInstruction) {
    load({0x31FC, 0x7005, 0x1006, NOP});  // MOVE.W #$7005,$1006
    m68k_exec(16);
    expect_state("d0=5 pc=1008");
}

TEST_F(Slices, ABusFunctionSeesTheCurrentStateAndMayChangeRegisters) {
    load({NOP, 0x0658, 0x0001});  // ADDI.W #1,(A0)+
    set("a0=2000");
    on_access = [] {
        EXPECT_EQ(m68k_get_pc(), 0x1006);
        EXPECT_EQ(m68k_cycles_done(), 4);
        EXPECT_EQ(m68k_context.status, M68K_RUNNING);
        m68k_context.regs[M68K_A0] += 0x100;
    };
    m68k_exec(4);
    expect_state("a0=2202 @2000=0001");
}

// A bus function that moves the PC has the rest of the instruction read from there, even where little or none of it
// lies in a fetch region.
TEST_F(Slices, AfterABusFunctionTheInstructionGoesOnFromThePc) {
    struct Move {
        uint32_t moved_to;
        std::string write;
    };
    const std::vector<Move> cases{{0x1102, "w32 4000=12345678"}, {0xFFFE, "w32 ffff=12345678"}};
    for (const Move& c : cases) {
        power_on();
        load({0x23D0, 0x0000, 0x3000});  // MOVE.L (A0),$00003000
        load({0x0000, 0x4000}, 0x1102);
        set("a0=2000 @2000=12345678");
        on_access = [&c] {
            if (accesses.size() == 1) m68k_context.PC = c.moved_to;
        };
        m68k_exec(0);
        EXPECT_THAT(accesses, testing::ElementsAre("r32 2000", c.write));
        EXPECT_EQ(m68k_get_pc(), c.moved_to + 4);
    }
}

TEST_F(Slices, MovemIsChargedAsItWalksItsList) {
    load({0x48D0, 0x8009});  // MOVEM.L D0/D3/A7,(A0)
    std::vector<int> times;
    on_access = [&] { times.push_back(m68k_cycles_done()); };
    m68k_exec(0);
    EXPECT_THAT(times, testing::ElementsAre(0, 3 * 8, 15 * 8));
}

// The cycles already spent and the address register, at each access.
TEST_F(Slices, ABusFunctionSeesTheChargeAndTheStepsMadeBeforeIt) {
    const std::vector<std::tuple<const char*, Words, std::vector<std::string>>> cases{
        {"DIVU (A0)+,D0", {0x80D8}, {"4 2002"}},
        {"DIVS abs.L,D0", {0x81F9, 0, 0x2000}, {"12 2000"}},
        {"CHK -(A0),D0", {0x41A0}, {"6 1ffe"}},
        {"MOVEM.L (A0)+,D0-D2", {0x4CD8, 0x0007}, {"0 2000", "8 2004", "16 2008"}},
        {"MOVEM.L D0/D1,-(A0)", {0x48E0, 0xC000}, {"112 2000", "120 2000"}},
    };
    for (const auto& [name, code, expected] : cases) {
        power_on();
        load(code);
        set("a0=2000 @2000=0001");
        std::vector<std::string> seen;
        on_access = [&] {
            seen.push_back(std::to_string(m68k_cycles_done()) + " " +
                           (std::ostringstream{} << std::hex << m68k_context.regs[M68K_A0]).str());
        };
        m68k_exec(0);
        EXPECT_EQ(seen, expected) << name;
    }
}

TEST_F(Slices, ABusFunctionCanEndOne) {
    load({NOP, 0x4A50, NOP});  // TST.W (A0)
    on_access = m68k_end_exec;
    m68k_exec(1000);
    EXPECT_EQ(m68k_get_pc(), 0x1004);
    EXPECT_EQ(m68k_cycles_done(), 4 + 8);
}

TEST_F(Slices, TheResetInstructionCallsTheHostWhichMayMoveThePc) {
    load({0x4E70});
    load({0x7001}, 0x3002);  // MOVEQ #1,D0
    m68k_context.reset_callback = [] { m68k_context.PC += 0x2000; };
    m68k_exec(132);
    expect_state("d0=1 pc=3004");
}

TEST_F(Reset, LoadsTheVectorsThroughTheFetchMapAndClearsTheRest) {
    step({0x4E72, 0x001F}, "@0=00123456ff002000 d3=1 a6=1");  // STOP
    m68k_interrupt(3, M68K_AUTO_VECTOR);
    EXPECT_EQ(m68k_reset(), M68K_OK);
    expect_state("d3=0 a6=0 a7=123456 sp=123456 sr=2700 pc=ff002000");
    EXPECT_THAT(accesses, testing::IsEmpty());
    EXPECT_THAT(m68k_context.pending_vector, testing::Each(0));
    EXPECT_EQ(m68k_context.pending_count, 0);
    EXPECT_EQ(m68k_context.status, 0);
    EXPECT_EQ(m68k_cycles_done(), 0);
}

TEST_F(Reset, FailsWhereAVectorOrTheStartIsUnmapped) {
    set("@4=00002000");
    for (const auto& [low, high] : {std::pair{8U, 0xFFFFU}, {4U, 0xFFFFU}, {0U, 0x1FFFU}}) {
        const std::array<m68k_fetch_region, 2> map{{{low, high, &memory[low]}, {}}};
        m68k_set_fetch_map(map.data());
        EXPECT_EQ(m68k_reset(), M68K_UNMAPPED_PC) << low;
    }
    step({NOP});
    EXPECT_EQ(m68k_exec(0), M68K_OK);
}

TEST_F(Reset, RecoversFromABusFunctionThatThrew) {
    for (const bool during_interrupt : {false, true}) {
        power_on();
        load({0x4A50});  // TST.W (A0)
        set("@4=00001000");
        on_access = [] { throw std::runtime_error("fatal"); };
        if (during_interrupt) m68k_interrupt(7, M68K_AUTO_VECTOR);
        EXPECT_THROW(m68k_exec(60), std::runtime_error);
        on_access = nullptr;
        EXPECT_EQ(m68k_reset(), M68K_OK);
        EXPECT_EQ(m68k_context.status, 0);
        EXPECT_EQ(m68k_exec(0), M68K_OK);
        EXPECT_EQ(m68k_get_pc(), 0x1002);
    }
}

TEST_F(Context, ACopyBringsBackTheStateAndTheMaps) {
    load({0xD150});  // ADD.W D0,(A0)
    set("d0=5 a0=2000");
    M68kContext saved;
    m68k_get_context(&saved);
    EXPECT_EQ(m68k_get_context_size(), sizeof saved);

    std::vector<uint8_t> other_memory(0x10000);
    const std::array<m68k_fetch_region, 2> other_map{{{0, 0xFFFF, other_memory.data()}, {}}};
    m68k_set_fetch_map(other_map.data());
    m68k_set_write16_map(nullptr);
    set("d0=9");
    m68k_exec(0);

    m68k_set_context(&saved);
    m68k_exec(0);
    expect_state("pc=1002 @2000=0005");
}

}  // namespace
