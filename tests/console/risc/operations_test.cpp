#include <initializer_list>
#include <vector>

#include "console/risc/core_test.h"

namespace {

using Op = risc::Opcode;

constexpr uint32_t ALL = Z | C | N;
constexpr uint32_t NONE = 0;

// One instruction on R2, whose source is R1 or else field s.
struct Case {
    Op op;
    uint32_t source;
    uint32_t before;
    uint32_t flags_before;
    uint32_t after;
    uint32_t flags_after;
};

enum class Source { r1, field };

void check(const TestedCore& core, Source source, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(formatted("opcode %d: %08X, %08X", static_cast<int>(c.op), c.source, c.before));
        core.r(1) = c.source;
        core.r(2) = c.before;
        core.write(FLAGS, c.flags_before);
        core.run(core.program().op(c.op, source == Source::r1 ? 1 : static_cast<int>(c.source), 2), 1);
        EXPECT_EQ(core.r(1), c.source);
        EXPECT_EQ(core.r(2), c.after);
        EXPECT_EQ(core.read(FLAGS), c.flags_after);
    }
}

using RiscOperations = EitherCore;
using GpuOperations = ConsoleTest;
using DspOperations = ConsoleTest;
INSTANTIATE_TEST_SUITE_P(, RiscOperations, both_cores(), testing::PrintToStringParamName());

TEST_P(RiscOperations, AddAndSubtract) {
    check(core, Source::r1,
          {
              {Op::add, 2, 3, ALL, 5, NONE},
              {Op::add, 1, 0xFFFFFFFF, NONE, 0, Z | C},
              {Op::add, 1, 0x7FFFFFFF, NONE, 0x80000000, N},
              {Op::add, 7, 0, C, 7, NONE},
              {Op::addc, 2, 3, NONE, 5, NONE},
              {Op::addc, 1, 0xFFFFFFFE, C, 0, Z | C},
              {Op::sub, 3, 3, C | N, 0, Z},
              {Op::sub, 4, 3, NONE, 0xFFFFFFFF, C | N},
              {Op::sub, 1, 0x80000000, ALL, 0x7FFFFFFF, NONE},
              {Op::subc, 2, 3, C, 0, Z},
              {Op::subc, 3, 3, C, 0xFFFFFFFF, C | N},
              {Op::cmp, 4, 3, Z, 3, C | N},
              {Op::cmp, 3, 3, C, 3, Z},
              {Op::neg, 0, 1, NONE, 0xFFFFFFFF, C | N},
              {Op::neg, 9, 0, C, 0, Z},
              {Op::abs, 0, 0xFFFFFFFB, Z | N, 5, C},
              {Op::abs, 0, 0x80000000, NONE, 0x80000000, C},
              {Op::abs, 0, 0, C | N, 0, Z},
          });
}

TEST_P(RiscOperations, TheCarryOfAddcAndSubcIsThatOfTheWholeOperation) {
    check(core, Source::r1, {{Op::addc, 0xFFFFFFFF, 5, C, 5, C}, {Op::subc, 0xFFFFFFFF, 5, C, 5, C}});
}

TEST_P(RiscOperations, QuickValuesAre1To32ButSignedInCmpqAndPlainInMoveq) {
    check(core, Source::field,
          {
              {Op::addq, 0, 1, ALL, 33, NONE},
              {Op::addq, 31, 0xFFFFFFE1, NONE, 0, Z | C},
              {Op::addqt, 0, 0xFFFFFFE0, N, 0, N},
              {Op::subq, 0, 31, NONE, 0xFFFFFFFF, C | N},
              {Op::subqt, 0, 31, Z, 0xFFFFFFFF, Z},
              {Op::cmpq, 0, 0, C, 0, Z},
              {Op::cmpq, 15, 14, NONE, 14, C | N},
              {Op::cmpq, 16, 0, NONE, 0, C},
              {Op::cmpq, 31, 0xFFFFFFFF, C, 0xFFFFFFFF, Z},
              {Op::moveq, 0, 9, N, 0, N},
              {Op::moveq, 31, 9, ALL, 31, ALL},
          });
}

TEST_P(RiscOperations, LogicLeavesTheCarryAlone) {
    check(core, Source::r1,
          {
              {Op::and_, 0x8000000C, 0x8000000A, Z | C, 0x80000008, C | N},
              {Op::or_, 0xC, 0xA, Z | N, 0xE, NONE},
              {Op::xor_, 0xC, 0xA, C, 6, C},
              {Op::not_, 0, 0xFFFFFFFF, C, 0, Z | C},
              {Op::move, 0x80000000, 1, Z, 0x80000000, Z},
              {Op::nop, 1, 2, ALL, 2, ALL},
          });
    check(core, Source::field,
          {
              {Op::btst, 0, 0xFFFFFFFE, C | N, 0xFFFFFFFE, ALL},
              {Op::btst, 31, 0x80000000, Z, 0x80000000, NONE},
              {Op::bset, 31, 1, Z, 0x80000001, N},
              {Op::bclr, 0, 1, C, 0, Z | C},
          });
}

TEST_P(RiscOperations, ShiftsByARegisterGoBothWaysAndClearFrom32Places) {
    check(core, Source::r1,
          {
              {Op::sh, 4, 0x80000011, NONE, 0x08000001, C},
              {Op::sh, 0, 0x80000001, NONE, 0x80000001, C | N},
              {Op::sh, -4U, 0x88000000, NONE, 0x80000000, C | N},
              {Op::sh, -31U, 3, C, 0x80000000, N},
              {Op::sh, 32, 0xFFFFFFFF, N, 0, Z},
              {Op::sh, -32U, 1, C, 0, Z | C},
              {Op::sh, 0x80000000, 1, NONE, 0, Z},
              {Op::sha, 31, 0x80000000, C, 0xFFFFFFFF, N},
              {Op::sha, 32, 0x80000000, NONE, 0, Z},
              {Op::sha, -1U, 0x80000001, NONE, 2, C},
              {Op::ror, 36, 0x1234567F, C, 0xF1234567, N},
          });
}

TEST_P(RiscOperations, QuickShiftsTakeTheirCountsModulo32) {
    check(core, Source::field,
          {
              {Op::shlq, 28, 0x81234567, NONE, 0x12345670, C},
              {Op::shlq, 0, 0x80000000, NONE, 0x80000000, C | N},
              {Op::shrq, 31, 0x80000000, C, 1, NONE},
              {Op::shrq, 0, 1, Z, 1, C},
              {Op::sharq, 4, 0x80000001, NONE, 0xF8000000, C | N},
              {Op::sharq, 0, 2, C, 2, NONE},
              {Op::rorq, 8, 0x80000012, NONE, 0x12800000, C},
              {Op::rorq, 0, 0x80000000, NONE, 0x80000000, C | N},
          });
}

TEST_P(RiscOperations, MultipliesTakeLowWords) {
    check(core, Source::r1,
          {
              {Op::mult, 0x1FFFF, 0x2FFFF, C, 0xFFFE0001, C | N},
              {Op::imult, 2, 0x1FFFF, Z, 0xFFFFFFFE, N},
              {Op::imult, 0x8000, 0x8000, NONE, 0x40000000, NONE},
              // These three follow on from each other.
              {Op::imultn, 0xFFFD, 0x10002, Z, 0x10002, N},
              {Op::imacn, 5, 0x10004, Z, 0x10004, Z},
              {Op::resmac, 0, 0, ALL, 14, ALL},
          });
}

TEST_P(RiscOperations, DivisionIsUnsignedOr16Dot16AndIgnoresAZeroDivisor) {
    struct Division {
        uint32_t divctrl, dividend, divisor, quotient, remainder;
    };
    const std::vector<Division> cases{
        {0, 7, 2, 3, 1},
        {0, 9, 0, 9, 1},
        {2, 0xFFFFFFFF, 0x10, 0x0FFFFFFF, 0xF},
        {1, 0x30000, 0x20000, 0x18000, 0},
        {1, 0x10000, 0x30000, 0x5555, 0x10000},
        {1, 0xFFFF0000, 0x20000, 0xFFFF8000, 0},
        {1, 1, 0xFFFFFFFF, 0, 0x10000},
    };
    for (const auto& c : cases) {
        core.write(DIVCTRL, c.divctrl);
        check(core, Source::r1, {{Op::div, c.divisor, c.dividend, ALL, c.quotient, ALL}});
        EXPECT_EQ(core.read(REMAIN), c.remainder);
    }
}

TEST_P(RiscOperations, NormiCountsPlacesAndNeverSetsN) {
    check(core, Source::r1,
          {
              {Op::normi, 0, 9, N, 0, Z},
              {Op::normi, 1, 9, ALL, -22U, C},
              {Op::normi, 0x400000, 9, NONE, 0, Z},
              {Op::normi, 0x7FFFFF, 9, NONE, 0, Z},
              {Op::normi, 0x800000, 9, NONE, 1, NONE},
              {Op::normi, 0x80000000, 0, NONE, 9, NONE},
          });
}

TEST_P(RiscOperations, MtoiReplacesItsSource) {
    core.r(1) = 0x80123456;
    core.r(3) = 0x7F800000;
    core.run(core.program().op(Op::mtoi, 1, 2).op(Op::mtoi, 3, 2), 1);
    EXPECT_EQ(core.r(1), 0xFF923456);
    EXPECT_EQ(core.r(2), 0);
    EXPECT_EQ(core.read(FLAGS), N);
    core.step(1);
    EXPECT_EQ(core.r(3), 0);
    EXPECT_EQ(core.read(FLAGS), Z);
}

TEST_P(RiscOperations, MmultTakesARowOrAColumnAndWrapsWithinTheBank) {
    const uint32_t matrix = core.ram + 0x100;
    for (uint32_t i = 0; i < 9; i++) mem_write32(matrix + 4 * i, 0x77770001 + i);
    mem_write32(matrix + 4, 0xFFFE);
    core.alt(31) = 0x0064000A;  // 10, 100
    core.alt(0) = 0x7777FC18;   // -1000
    core.write(MTXA, matrix);

    core.write(MTXC, 3);
    check(core, Source::field, {{Op::mmult, 31, 9, Z, uint32_t{10U - 200 - 3000}, C | N}});
    core.write(MTXC, 0x13);
    check(core, Source::field, {{Op::mmult, 31, 9, C, uint32_t{10U + 400 - 7000}, N}});
    core.write(MTXC, 0);
    check(core, Source::field, {{Op::mmult, 31, 9, C | N, 0, Z | C}});
}

TEST_P(RiscOperations, MovesReachTheOtherBankAndThePc) {
    core.r(1) = 11;
    core.alt(3) = 33;
    core.run(core.program().op(Op::moveta, 1, 2).op(Op::movefa, 3, 4).movei(0, 0).op(Op::move_pc, 5).nop(4), 8);
    EXPECT_EQ(core.alt(2), 11);
    EXPECT_EQ(core.r(2), 0);
    EXPECT_EQ(core.r(4), 33);
    EXPECT_EQ(core.r(5), core.ram + 10);
}

TEST_F(GpuOperations, SaturateAndPack) {
    check(GPU, Source::field,
          {
              {Op::sat8, 0, -5U, C | N, 0, Z | C},
              {Op::sat8, 0, 256, Z, 255, NONE},
              {Op::sat16, 0, 0x10000, NONE, 0xFFFF, NONE},
              {Op::sat16, 0, 0x8000, NONE, 0x8000, NONE},
              {Op::sat24, 0, 0x7FFFFFFF, NONE, 0xFFFFFF, NONE},
              {Op::sat24, 0, 0x80000000, NONE, 0, Z},
              {Op::pack, 1, 0xFFFFABCD, ALL, 0x28160CD, ALL},
              {Op::pack, 0, 0x28160CD | ~0x3C1E0FFU, Z, 0xABCD, Z},
          });
}

TEST_F(DspOperations, SaturateAndAddModulo) {
    DSP.write(MOD, 0xFFFFFF00);
    check(DSP, Source::field,
          {
              {Op::sat16s, 0, 0x12345, ALL, 0x7FFF, C},
              {Op::sat16s, 0, 0xFFFF0000, N, 0xFFFF8000, NONE},
              {Op::sat16s, 0, 0xFFFFFFFF, NONE, 0xFFFFFFFF, NONE},
              {Op::addqmod, 8, 0x100FC, ALL, 0x10004, NONE},
              {Op::addqmod, 0, 0xFFFFFFE0, NONE, 0xFFFFFF00, Z | C},
          });
}

TEST_F(DspOperations, Sat32sLooksAtWhatTheAccumulatorCarriedOut) {
    // Each term is 2 to the 30th, or nearly its negative.
    const auto accumulate = [](uint32_t factor, int terms) {
        DSP.r(1) = 0x8000;
        DSP.r(2) = factor;
        RiscProgram code = DSP.program().op(Op::imultn, 1, 2);
        for (int term = 1; term < terms; term++) code.op(Op::imacn, 1, 2);
        DSP.run(code, terms);
    };
    accumulate(0x8000, 3);
    check(DSP, Source::field, {{Op::sat32s, 0, 5, Z | N, 5, NONE}, {Op::sat32s, 0, 0, C, 0, Z | C}});
    accumulate(0x8000, 4);
    check(DSP, Source::field, {{Op::sat32s, 0, 0, Z, 0x7FFFFFFF, NONE}, {Op::sat32s, 0, -2U, N, -2U, NONE}});
    accumulate(0x8000, 4 * 0x80);
    check(DSP, Source::field, {{Op::sat32s, 0, 0, NONE, 0x80000000, NONE}});
    accumulate(0x7FFF, 1);
    check(DSP, Source::field, {{Op::sat32s, 0, 5, NONE, 0x80000000, NONE}});
}

TEST_F(DspOperations, ThreeOpcodesAreFatal) {
    const auto report = [](Op op) { return fatal_text([op] { DSP.run(DSP.program().nop().op(op, 1, 2), 9); }); };
    EXPECT_EQ(report(Op::subqmod), "DSP: Invalid opcode 8022 at 00F1B002\n");
    EXPECT_EQ(report(Op::mirror), "DSP: Invalid opcode C022 at 00F1B002\n");
    EXPECT_EQ(report(Op::sat24), "DSP: Invalid opcode F822 at 00F1B002\n");
}

}  // namespace
