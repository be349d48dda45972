#include <utility>
#include <vector>

#include "console/risc/core_test.h"

namespace {

using Op = risc::Opcode;

const Bytes PHRASE{0x80, 0x91, 0xA2, 0xB3, 0xC4, 0xD5, 0xE6, 0xF7};

// R1 holds the address and R2 the data.
void transfer(const TestedCore& core, Op op, uint32_t address) {
    core.r(1) = address;
    core.run(core.program().op(op, 1, 2), 1);
}

using RiscTransfers = EitherCore;
using GpuTransfers = ConsoleTest;
INSTANTIATE_TEST_SUITE_P(, RiscTransfers, both_cores(), testing::PrintToStringParamName());

TEST_P(RiscTransfers, LoadsAreAlignedAndTakeWholeLongsFromTheCoresOwnRam) {
    const uint32_t own = core.ram_end - 8;
    const uint32_t others = core.is_gpu() ? DSP.ram : GPU.ram;
    for (const uint32_t address : {0x1000U, 0x801000U, own, others}) put_bytes(address, PHRASE);

    // The last is the core's own RAM too, but by an address that it does not know as such.
    for (const uint32_t address : {0x1000U, 0xAB601000U, 0x801000U, others, own, own + 0x1000000}) {
        for (const auto& [op, value] : {std::pair{Op::loadb, 0xF7U}, {Op::loadw, 0xE6F7}, {Op::load, 0xC4D5E6F7}}) {
            SCOPED_TRACE(formatted("opcode %d at %08X", static_cast<int>(op), address));
            transfer(core, op, address + 7);
            EXPECT_EQ(core.r(2), address == own ? 0xC4D5E6F7 : value);
        }
    }
}

TEST_P(RiscTransfers, StoresAreAlignedAndPutWholeLongsIntoTheCoresOwnRam) {
    const uint32_t own = core.ram + 0x100;
    struct Case {
        Op op;
        uint32_t address;
        uint32_t expected;
    };
    const std::vector<Case> cases{
        {Op::storeb, 0x1001, 0x0044'0000},   {Op::storew, 0x201007, 0x0000'3344}, {Op::store, 0x100B, 0x1122'3344},
        {Op::storeb, own + 1, 0x1122'3344},  {Op::storew, own + 6, 0x1122'3344},  {Op::store, own + 11, 0x1122'3344},
        {Op::storew, 0xF00403, 0x0000'3344}, {Op::store, 0xF00407, 0x1122'3344},
    };
    core.r(2) = 0x11223344;
    for (const auto& c : cases) {
        transfer(core, c.op, c.address);
        EXPECT_EQ(mem_read32(c.address & ~3), c.expected) << std::hex << c.address;
    }
}

TEST_P(RiscTransfers, R14AndR15AreBasesForCountsOfLongsAndForRegisters) {
    struct Case {
        Op store, load;
        int s;
        uint32_t address;
    };
    const std::vector<Case> cases{
        {Op::store_r14_quick, Op::load_r14_quick, 1, 0x1004},
        {Op::store_r14_quick, Op::load_r14_quick, 0, 0x1080},
        {Op::store_r15_quick, Op::load_r15_quick, 31, core.ram + 0x17C},
        {Op::store_r14_indexed, Op::load_r14_indexed, 1, 0x1024},
        {Op::store_r15_indexed, Op::load_r15_indexed, 1, core.ram + 0x120},
    };
    core.r(14) = 0x1002;
    core.r(15) = core.ram + 0x100;
    core.r(1) = 0x23;
    for (const auto& c : cases) {
        SCOPED_TRACE(formatted("opcode %d", static_cast<int>(c.store)));
        core.r(2) = ~c.address;
        core.run(core.program().op(c.store, c.s, 2).op(c.load, c.s, 3), 2);
        EXPECT_EQ(mem_read32(c.address), ~c.address);
        EXPECT_EQ(core.r(3), ~c.address);
    }
}

TEST_P(RiscTransfers, MoveiTakesTwoMoreWordsButOneInstructionsTime) {
    for (const uint32_t origin : {core.ram, core.ram_end - 8, 0x1000U, 0x802000U}) {
        put_bytes(origin + 2, Bytes{0x56, 0x78, 0x12, 0x34, 0x08, 0x21});  // The value, and addq 1, R1.
        core.run(RiscProgram{origin}.op(Op::movei, 1), 2);
        EXPECT_EQ(core.r(1), 0x12345679);
        EXPECT_EQ(core.pc(), origin + 8);
    }
}

TEST_P(RiscTransfers, MoveiSeesWhatTheBusSeesWhereFetchDoesNot) {
    mem_write32(0, 0x56781234);
    core.run(RiscProgram{0x1FFFFE}.op(Op::movei, 1), 1);
    EXPECT_EQ(core.r(1), 0x12345678);

    core.run(RiscProgram{0xDFFEF8}.movei(5, 1).movei(6, 2), 2);  // The second value lies under the CD's registers.
    EXPECT_EQ(core.r(1), 5);
    EXPECT_EQ(core.r(2), 0xFFFFFFFF);
}

TEST_P(RiscTransfers, AnAddressThatNothingAnswersEndsInTheBussReport) {
    EXPECT_EQ(fatal_text([&] { transfer(core, Op::loadb, 0xF0B001); }), "gpu_read8 00F0B001\n");
}

TEST_F(GpuTransfers, APhraseGoesThroughHidataExceptInLocalRam) {
    put_bytes(0x1000, PHRASE);
    transfer(GPU, Op::loadp, 0x1005);
    EXPECT_EQ(GPU.r(2), 0xC4D5E6F7);
    EXPECT_EQ(GPU.read(HIDATA), 0x8091A2B3);

    transfer(GPU, Op::storep, 0x2007);
    EXPECT_EQ(get_bytes(0x2000, 8), PHRASE);

    transfer(GPU, Op::storep, 0xF03105);
    EXPECT_EQ(get_bytes(0xF03100, 8), (Bytes{0, 0, 0, 0, 0xC4, 0xD5, 0xE6, 0xF7}));
    GPU.r(2) = 0;
    transfer(GPU, Op::loadp, 0xF03105);
    EXPECT_EQ(GPU.r(2), 0xC4D5E6F7);
    EXPECT_EQ(GPU.read(HIDATA), 0x8091A2B3);
}

TEST_F(GpuTransfers, StorepWritesTheLowLongFirst) {
    GPU.write(HIDATA, 1);
    GPU.r(2) = 2;
    EXPECT_EQ(printed_text([] { transfer(GPU, Op::storep, 0x900000); }),
              "Warning: Write32 00000002 to address 00900004\nWarning: Write32 00000001 to address 00900000\n");
}

}  // namespace
