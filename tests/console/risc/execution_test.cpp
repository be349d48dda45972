#include <array>
#include <utility>

#include "console/risc/core_test.h"

namespace {

using Op = risc::Opcode;
constexpr RiscCondition ALWAYS = RiscCondition::always;

// Adds instructions that count themselves in a register.
RiscProgram& count(RiscProgram& code, int d, int instructions = 1) {
    for (int i = 0; i < instructions; i++) code.op(Op::addqt, 1, d);
    return code;
}

using RiscExecution = EitherCore;
INSTANTIATE_TEST_SUITE_P(, RiscExecution, both_cores(), testing::PrintToStringParamName());

TEST_P(RiscExecution, ABudgetIsRoundedUpToWholeInstructionsAndNotCarriedOver) {
    RiscProgram code = core.program();
    core.start(count(code, 1, 2000));
    for (const auto& [budget, instructions] :
         {std::pair{120, 40}, {844, 282}, {100, 34}, {1, 1}, {0, 0}, {-9, 0}, {3, 1}, {4500, 1500}}) {
        core.r(1) = 0;
        core.exec(budget);
        EXPECT_EQ(core.r(1), instructions);
    }
}

TEST_P(RiscExecution, AHugeBudgetDoesNotUseUpTheStack) {
    core.run(RiscProgram{0}, 1'000'000);
    EXPECT_EQ(core.pc(), 2'000'000);
}

TEST_P(RiscExecution, JumpsAndBusAccessesCostWhatOtherInstructionsDo) {
    RiscProgram code = core.program();
    count(code, 1).op(Op::load, 3, 4).movei(0, 4).jr(RiscCondition::never, core.ram);
    code.jr(ALWAYS, core.ram).op(Op::load, 5, 4);
    for (const uint32_t address : {0x1000U, core.ram, 0x802000U}) {
        core.r(1) = 0;
        core.r(3) = core.r(5) = address;
        core.run(code, 6 * 200 + 2);
        EXPECT_EQ(core.r(1), 201);
        EXPECT_EQ(core.pc(), core.ram + 4);
    }
}

TEST_P(RiscExecution, TheBudgetNeverPartsAJumpFromItsDelaySlot) {
    RiscProgram code = core.program();
    count(code, 1, 39).jump(ALWAYS, 2);
    count(code, 1, 5);
    core.r(2) = core.ram + 0x201;
    for (const int instructions : {40, 41}) {
        core.r(1) = 0;
        core.run(code, instructions);
        EXPECT_EQ(core.r(1), 40);
        EXPECT_EQ(core.pc(), core.ram + 0x200);
    }
}

TEST_P(RiscExecution, EveryConditionLooksAtItsFlags) {
    // For each condition, bit N * 4 + C * 2 + Z says whether it holds.
    constexpr std::array<uint8_t, 32> HOLDS{
        0xFF, 0x55, 0xAA, 0, 0x33, 0x11, 0x22, 0, 0xCC, 0x44, 0x88, 0, 0, 0, 0, 0,
        0xFF, 0x55, 0xAA, 0, 0x0F, 0x05, 0x0A, 0, 0xF0, 0x50, 0xA0, 0, 0, 0, 0, 0,
    };
    core.r(9) = core.ram + 0x120;
    for (const Op op : {Op::jump, Op::jr}) {
        for (int condition = 0; condition < 32; condition++) {
            for (int flags = 0; flags < 8; flags++) {
                core.write(FLAGS, flags);
                core.run(core.program(0x10C).op(op, 9, condition).nop(), 2);
                EXPECT_EQ(core.pc(), core.ram + (bit(HOLDS[condition], flags) ? 0x120 : 0x110))
                    << "condition " << condition << ", flags " << flags;
            }
        }
    }
}

TEST_P(RiscExecution, JrCountsWordsFromItsDelaySlot) {
    for (const int words : {-16, -1, 0, 15}) {
        core.run(core.program(0x100).op(Op::jr, words, 0).nop(), 2);
        EXPECT_EQ(core.pc(), core.ram + 0x102 + 2 * words);
    }

    // With no displacement the delay slot runs twice.
    RiscProgram code = core.program().op(Op::jr, 0, static_cast<int>(ALWAYS));
    core.r(1) = 0;
    core.run(count(code, 1), 3);
    EXPECT_EQ(core.r(1), 2);
    EXPECT_EQ(core.pc(), core.ram + 4);
}

TEST_P(RiscExecution, ADelaySlotKnowsItsOwnAddress) {
    RiscProgram code = core.program();
    code.jr(ALWAYS, core.ram + 0x10).op(Op::move_pc, 1).nops_until(core.ram + 0x10);
    code.jr(ALWAYS, core.ram + 0x20).movei(0x12345678, 2).nops_until(core.ram + 0x20);
    code.jr(ALWAYS, core.ram + 0x30).op(Op::load, 4, 3).nops_until(core.ram + 0x40);
    core.r(4) = GPU.address(PC);
    core.run(code, 9);
    EXPECT_EQ(core.r(1), core.ram + 2);
    EXPECT_EQ(core.r(2), 0x12345678);
    EXPECT_EQ(core.r(3), core.is_gpu() ? GPU.ram + 0x22 : 0);
    EXPECT_EQ(core.pc(), core.ram + 0x36);
}

TEST_P(RiscExecution, AJumpInADelaySlotReplacesTheFirst) {
    RiscProgram code = core.program().jr(ALWAYS, core.ram + 0x10).jr(ALWAYS, core.ram + 0x20);
    count(code, 1, 2);
    for (const int instructions : {1, 2, 3}) {
        core.r(1) = 0;
        core.run(code, instructions);
        EXPECT_EQ(core.r(1), 1);
        EXPECT_EQ(core.pc(), core.ram + 0x20);
    }
}

TEST_P(RiscExecution, ACoreThatStopsItselfFirstCompletesAJump) {
    core.r(1) = core.address(CTRL);
    core.r(2) = 1;
    core.run(core.program().op(Op::store, 1, 2).op(Op::store, 1, 0).nop(9), 9);
    EXPECT_EQ(core.pc(), core.ram + 4);
    core.step(9);
    EXPECT_EQ(core.pc(), core.ram + 4);

    core.run(core.program().jr(ALWAYS, core.ram + 0x10).op(Op::store, 1, 0), 9);
    EXPECT_FALSE(core.running());
    EXPECT_EQ(core.pc(), core.ram + 0x10);
}

TEST_P(RiscExecution, AStoreToItsOwnPcGoesOnAWordLaterEvenInAnotherMemory) {
    RiscProgram there{0x1000};
    put_bytes(0x1000, count(there, 1, 9).bytes());
    core.run(core.program().write32(core.address(PC), 0x1000), 5);
    EXPECT_EQ(core.r(1), 2);
    EXPECT_EQ(core.pc(), 0x1006);
}

TEST_P(RiscExecution, JumpsLeadFromOneMemoryToAnother) {
    put_bytes(0x1000, RiscProgram{0x1000}.movei(0x802000, 2).jump(ALWAYS, 2).op(Op::addq, 2, 1).bytes());
    put_bytes(0x802000, RiscProgram{0x802000}.movei(core.ram, 2).jump(ALWAYS, 2).op(Op::addq, 4, 1).bytes());
    core.run(core.program().movei(0x1000, 2).jump(ALWAYS, 2).op(Op::addq, 1, 1), 18);
    EXPECT_EQ(core.r(1), 14);
    EXPECT_EQ(core.pc(), core.ram);
}

TEST_P(RiscExecution, CodeRunsAsItStandsWhenItIsReached) {
    const Bytes patch = RiscProgram{0}.op(Op::moveq, 7, 1).op(Op::moveq, 8, 2).bytes();
    core.r(3) = core.ram + 4;
    core.r(4) = patch[0] << 24 | patch[1] << 16 | patch[2] << 8 | patch[3];
    core.run(core.program().nop().op(Op::store, 3, 4).nop(2), 4);
    EXPECT_EQ(core.r(1), 7);
    EXPECT_EQ(core.r(2), 8);
}

TEST_P(RiscExecution, AnOddPcFetchesTheHostBytesThatLieThere) {
    core.start(core.program());
    mem_write16(core.ram + 1, 0x8CE1);  // moveq 7, R1
    core.write(PC, core.ram + 1);
    core.step(1);
    EXPECT_EQ(core.r(1), 7);

    const uint32_t last = core.ram_end - 1;
    core.write(PC, last - 4);
    EXPECT_EQ(fatal_text([&] { core.step(3); }), core.invalid_address_text(last, last));
}

TEST_P(RiscExecution, RunningOffTheEndOfAMemoryIsFatal) {
    for (const uint32_t end : {core.ram_end, 0x200000U, 0xE00000U}) {
        core.run(RiscProgram{end - 6}.nop(3), 3);
        EXPECT_EQ(fatal_text([&] { core.run(RiscProgram{end - 6}, 4); }), core.invalid_address_text(end, end));
    }
    const uint32_t end = core.ram_end;
    EXPECT_EQ(fatal_text([&] { core.run(RiscProgram{end - 2}.jr(ALWAYS, end - 8), 1); }),
              core.invalid_address_text(end, end));
}

TEST_P(RiscExecution, ALoopRunsInTheLastWordsOfAMemory) {
    RiscProgram code{core.ram_end - 6};
    core.run(count(code, 1).jr(ALWAYS, code.origin()).nop(), 300);
    EXPECT_EQ(core.r(1), 100);
}

TEST_P(RiscExecution, AnAddressOutsideTheThreeMemoriesIsFatalEvenForAStoppedCore) {
    const uint32_t others = core.is_gpu() ? DSP.ram : GPU.ram;
    for (const uint32_t address : {0x200000U, 0x7FFFFEU, 0xE00000U, core.ram - 2, others, 0xF0B000U, 0x1001000U}) {
        risc_power_on();
        core.write(PC, address);
        EXPECT_EQ(fatal_text([&] { core.step(1); }), core.invalid_address_text(address, address));

        core.r(1) = address;
        EXPECT_EQ(fatal_text([&] { core.run(core.program().jump(ALWAYS, 1).nop(), 9); }),
                  core.invalid_address_text(address, core.ram + 4));
    }
}

TEST_P(RiscExecution, AResetClearsTheCore) {
    core.r(1) = core.alt(1) = 5;
    core.r(31) = 0x2000;
    core.write(FLAGS, BANK_1 | enable_bit(0) | Z | C | N);
    core.start(core.program());
    core.write(CTRL, 5);
    core.reset();
    EXPECT_EQ(core.r(1) | core.alt(1), 0);
    EXPECT_EQ(core.pc(), 0);
    EXPECT_EQ(core.read(FLAGS), 0);
    EXPECT_EQ(core.read(CTRL), 0x2008);
}

TEST_P(RiscExecution, PowerOnRecoversFromAFatalReportInADelaySlot) {
    core.r(1) = 0xF0B000;
    EXPECT_NE(fatal_text([&] { core.run(core.program().jr(ALWAYS, core.ram).op(Op::loadb, 1, 2), 9); }), "");
    power_on_console();
    core.run(core.program().op(Op::moveq, 7, 1), 1);
    EXPECT_EQ(core.r(1), 7);
    EXPECT_EQ(core.pc(), core.ram + 2);
    GPU.write(PC, 0x1000);
    GPU.write(CTRL, 0x18);
    EXPECT_EQ(GPU.pc(), 0x1002);
}

}  // namespace
