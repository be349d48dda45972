#include "console/risc/core_test.h"
#include "console/video/video_registers.h"

namespace {

using Op = risc::Opcode;
constexpr RiscCondition ALWAYS = RiscCondition::always;

constexpr uint32_t STACK = 0x2000;

// Bits of the control register.
constexpr uint32_t GO = 1;
constexpr uint32_t INTERRUPT_CPU = 2;
constexpr uint32_t INTERRUPT_CORE = 4;
constexpr uint32_t STEP = 0x18;
constexpr uint32_t STOPPED = 0x2008;

void interrupt(const TestedCore& core, int number) {
    core.is_gpu() ? gpu_interrupt(static_cast<GpuInterrupt>(number)) : dsp_interrupt(static_cast<DspInterrupt>(number));
}

using RiscControl = EitherCore;
using GpuControl = ConsoleTest;
using DspControl = ConsoleTest;
INSTANTIATE_TEST_SUITE_P(, RiscControl, both_cores(), testing::PrintToStringParamName());

TEST_P(RiscControl, TheFlagsRegisterKeepsItsBitsButNeverTakesTheMask) {
    EXPECT_EQ(core.read(FLAGS), 0);
    core.write(FLAGS, 0xFFFFFFFF);
    EXPECT_EQ(core.read(FLAGS), 0x41F7);
}

TEST_P(RiscControl, ACoreSwitchesBanksAndFlagsInTheMiddleOfItsCode) {
    core.r(1) = 10;
    core.alt(1) = 20;
    core.run(core.program().write32(core.address(FLAGS), BANK_1 | C).op(Op::addc, 0, 1), 4);
    EXPECT_EQ(core.r(1), 21);
    EXPECT_EQ(core.alt(1), 10);
    core.write(FLAGS, BANK_1);
    EXPECT_EQ(core.r(1), 21);
}

TEST_P(RiscControl, OnlyTheDspJumpsByTheOldBankAndOnlyRightAfterTheSwitch) {
    for (const int gap : {0, 1}) {
        core.reset();
        core.r(1) = 0x1000;
        core.alt(1) = 0x2000;
        core.run(core.program().write32(core.address(FLAGS), BANK_1).nop(gap).jump(ALWAYS, 1).nop(), 5 + gap);
        EXPECT_EQ(core.pc(), gap == 0 && !core.is_gpu() ? 0x1000 : 0x2000);
    }
}

TEST_P(RiscControl, AnInterruptEntersBank0AndItsHandlerReturnsToBank1) {
    put_bytes(core.ram + 0x30,
              core.program(0x30).op(Op::addq, 5, 1).return_from_interrupt(core.address(FLAGS)).bytes());
    core.r(31) = STACK;
    core.write(FLAGS, BANK_1 | enable_bit(3));
    core.run(core.program(0x100).op(Op::addqt, 1, 1).op(Op::addqt, 2, 1), 1);

    interrupt(core, 3);
    EXPECT_EQ(core.pc(), core.ram + 0x30);
    EXPECT_EQ(core.r(30), core.is_gpu() ? core.pc() : 0);
    EXPECT_EQ(core.r(31), STACK - 4);
    EXPECT_EQ(mem_read32(STACK - 4), core.ram + 0x100);
    EXPECT_EQ(core.read(FLAGS), BANK_1 | enable_bit(3) | IMASK);
    EXPECT_EQ(core.read(CTRL), 0x2209);

    core.step(12);
    EXPECT_EQ(core.r(1), 3);
    EXPECT_EQ(core.alt(1), 5);
    EXPECT_EQ(core.pc(), core.ram + 0x104);
    EXPECT_EQ(core.read(FLAGS), BANK_1 | enable_bit(3));
    EXPECT_EQ(core.read(CTRL), 0x2009);
}

TEST_P(RiscControl, ARequestThatIsDisabledOrMaskedLeavesNoTrace) {
    core.r(31) = STACK;
    core.write(FLAGS, enable_bit(3));
    interrupt(core, 2);
    core.write(FLAGS, enable_bit(2) | enable_bit(3));
    EXPECT_EQ(core.read(CTRL), STOPPED);

    interrupt(core, 3);
    interrupt(core, 2);
    core.write(FLAGS, enable_bit(2));
    EXPECT_EQ(core.pc(), core.ram + 0x30);
    EXPECT_EQ(core.read(CTRL), STOPPED | 0x200);
}

TEST_P(RiscControl, WhileTheMaskStaysSetAFlagsWriteDoesAllButSwitchBanks) {
    core.r(31) = STACK;
    core.write(FLAGS, enable_bit(2));
    interrupt(core, 2);
    core.write(FLAGS, BANK_1 | IMASK | 0x3600);  // Every latch but this one.
    EXPECT_EQ(core.read(CTRL), STOPPED | 0x100);
    core.write(FLAGS, BANK_1 | IMASK | 0x800 | enable_bit(4) | N);
    EXPECT_EQ(core.read(CTRL), STOPPED);
    EXPECT_EQ(core.read(FLAGS), IMASK | enable_bit(4) | N);
    EXPECT_EQ(core.r(31), STACK - 4);
}

// In a handler the flags show the interrupted code's bank 1 while bank 0 is active, and asking for bank 0 keeps it so.
TEST_P(RiscControl, AskingForTheActiveBankChangesNothingAtAll) {
    core.r(31) = STACK;
    core.write(FLAGS, BANK_1 | enable_bit(0));
    interrupt(core, 0);
    core.write(FLAGS, enable_bit(0));
    EXPECT_EQ(core.read(FLAGS), BANK_1 | enable_bit(0));

    // Nor is it a switch after which the DSP's jump takes the other bank's register.
    core.r(1) = 0x1000;
    core.alt(1) = 0x2000;
    core.run(core.program(0x100).write32(core.address(FLAGS), enable_bit(0)).jump(ALWAYS, 1).nop(), 5);
    EXPECT_EQ(core.pc(), 0x1000);
    EXPECT_EQ(core.read(FLAGS), BANK_1 | enable_bit(0));
}

TEST_P(RiscControl, ACoreThatInterruptsItselfSkipsTheHandlersFirstWord) {
    put_bytes(core.ram, core.program().op(Op::addq, 1, 1).op(Op::addq, 2, 1).bytes());
    core.r(31) = STACK;
    core.write(FLAGS, enable_bit(0));
    core.run(core.program(0x100).write32(core.address(CTRL), GO | INTERRUPT_CORE), 4);
    EXPECT_EQ(core.r(1), 2);
    EXPECT_EQ(mem_read32(STACK - 4), core.ram + 0x10A);
}

TEST_P(RiscControl, InADelaySlotTheDspDropsItsOwnRequestAndTheGpuSkipsTheHandler) {
    for (const int instructions : {1, 2, 5}) {
        core.reset();
        core.r(1) = core.address(CTRL);
        core.r(2) = GO | INTERRUPT_CORE;
        core.r(31) = STACK;
        core.write(FLAGS, enable_bit(0));
        core.run(core.program(0x100).jr(ALWAYS, core.ram + 0x110).op(Op::store, 1, 2), instructions);
        EXPECT_EQ(core.pc(), core.ram + (instructions == 5 ? 0x116 : 0x110));
        EXPECT_EQ(core.read(FLAGS) & IMASK, core.is_gpu() ? IMASK : 0);
        EXPECT_EQ(mem_read32(STACK - 4), core.is_gpu() ? core.ram + 0x100 : 0);
    }
}

TEST_P(RiscControl, APushThatLandsOnTheControlRegisterDoesNotInterruptAgain) {
    core.r(31) = core.address(CTRL) + 4;
    core.write(FLAGS, enable_bit(2) | enable_bit(0));
    core.write(PC, (GO | INTERRUPT_CORE) + 2);
    interrupt(core, 2);
    EXPECT_EQ(core.read(CTRL), 0x2109);
    EXPECT_EQ(core.pc(), core.ram + 0x20);
}

TEST_P(RiscControl, LittleEndianModesAreFatal) {
    for (uint32_t value = 0; value < 8; value++) {
        const bool accepted = core.is_gpu() ? value != 0 : value == 5 || value == 7;
        EXPECT_EQ(fatal_text([&] { core.write(END, value | 0x70000); }),
                  accepted ? "" : formatted("%s: Little-endian mode unhandled.\n", core.name));
    }
}

TEST_F(GpuControl, ThreeMoreRegistersReadBack) {
    for (const ControlRegister which : {MTXC, PC, HIDATA}) GPU.write(which, 0x12345600 + which);
    for (const ControlRegister which : {MTXC, PC, HIDATA}) EXPECT_EQ(GPU.read(which), 0x12345600 + which);
}

TEST_F(GpuControl, Bit1InterruptsThe68000) {
    video_regs.int_enable = 0x1F;
    GPU.write(CTRL, INTERRUPT_CPU);
    EXPECT_EQ(video_regs.int_pending, 2);
}

TEST_F(GpuControl, ASingleStepRunsOneInstructionOrAJumpWithItsSlotAndStops) {
    GPU.start(GPU.program().nop().jr(ALWAYS, GPU.ram + 0x10).op(Op::moveq, 7, 1));
    for (const uint32_t half : {0x08, 0x10}) GPU.write(CTRL, half);
    EXPECT_EQ(GPU.pc(), GPU.ram);
    GPU.write(CTRL, STEP | GO);
    EXPECT_EQ(GPU.pc(), GPU.ram + 2);
    EXPECT_EQ(GPU.read(CTRL), STOPPED);
    GPU.write(CTRL, STEP);
    EXPECT_EQ(GPU.pc(), GPU.ram + 0x10);
    EXPECT_EQ(GPU.r(1), 7);
}

TEST_F(GpuControl, AGpuThatStepsItselfStopsAfterThatInstruction) {
    GPU.r(1) = GPU.address(CTRL);
    GPU.r(2) = STEP | GO;
    GPU.run(GPU.program().op(Op::store, 1, 2).op(Op::store, 1, 2), 9);
    EXPECT_EQ(GPU.pc(), GPU.ram + 2);
    EXPECT_FALSE(GPU.running());
    GPU.write(CTRL, STEP);
    EXPECT_EQ(GPU.pc(), GPU.ram + 4);
}

TEST_F(DspControl, TheDspStepsAGpuInstructionThatInterruptsTheDsp) {
    GPU.r(1) = DSP.address(CTRL);
    GPU.r(2) = GO | INTERRUPT_CORE;
    GPU.start(GPU.program().op(Op::store, 1, 2));
    DSP.r(31) = STACK;
    DSP.write(FLAGS, enable_bit(0));
    DSP.run(DSP.program(0x100).write32(GPU.address(CTRL), STEP), 6);
    EXPECT_EQ(GPU.pc(), GPU.ram + 2);
    EXPECT_EQ(mem_read32(STACK - 4), DSP.ram + 0x10A);
    EXPECT_EQ(DSP.pc(), DSP.ram + 8);
}

TEST_F(DspControl, AResetLeavesWhereTheBanksWereLastSwitched) {
    DSP.write(PC, DSP.ram + 0x100);
    DSP.write(FLAGS, BANK_1);
    DSP.reset();
    DSP.r(1) = 0x1000;
    DSP.alt(1) = 0x2000;
    DSP.run(DSP.program(0x100).jump(ALWAYS, 1).nop(), 2);
    EXPECT_EQ(DSP.pc(), 0x2000);
}

TEST_F(DspControl, InterruptingThe68000AndSteppingAreFatal) {
    EXPECT_EQ(fatal_text([] { DSP.write(CTRL, INTERRUPT_CPU | STEP); }), "DSP CPU Interrupt not implemented.\n");
    EXPECT_EQ(fatal_text([] { DSP.write(CTRL, STEP); }), "DSP Single stepping not implemented.\n");
    DSP.write(CTRL, 0x11);
    EXPECT_TRUE(DSP.running());
}

}  // namespace
