#include "console/blitter/blitter_fixture.h"

namespace {

using BlitterPaints = BlitterTest;

constexpr uint32_t XOR = LFU(LFU_ONLY_S | LFU_ONLY_D);

// With S = 1100 and D = 1010 in every nibble, the result repeats the code. So D is never complemented on its way in.
TEST_F(BlitterPaints, EachLogicFunctionIsItsTruthTableWhereverSAndDComeFrom) {
    for (const int depth : {1, 4, 8, 16, 32}) {
        for (const uint32_t enables : {0U, SRCEN, DSTEN, SRCEN | DSTEN}) {
            const bool reads_source = (enables & SRCEN) != 0;
            const bool reads_destination = (enables & DSTEN) != 0 || depth == 1;
            for (uint32_t code = 0; code < 16; code++) {
                prepare(depth, {{B_SRCD + 4, reads_source ? 0 : 0xCCCCCCCC},
                                {B_DSTD + 4, reads_destination ? 0 : 0xAAAAAAAA},
                                {A2_MEMORY, reads_source ? 0xCCCCCCCC : 0},
                                {A1_MEMORY, reads_destination ? 0xAAAAAAAA : 0x12345678}});
                blit(enables | LFU(code), 32 / depth);
                EXPECT_EQ(get_pixels(A1_MEMORY, 32, 2), (Pixels{code * 0x11111111, 0}))
                    << depth << " bits, enables " << enables << ", code " << code;
            }
        }
    }
}

TEST_F(BlitterPaints, EachDepthTakesItsOwnBitsOfADataRegister) {
    const std::vector<std::pair<int, Pixels>> depths{{1, {0, 1, 0, 1, 0, 1, 1, 0, 0, 1}},
                                                     {4, {5, 6, 5, 6, 5}},
                                                     {8, {0x56, 0x56}},
                                                     {16, {0x5678, 0x5678}},
                                                     {32, {0x56781234, 0x56781234}}};
    const auto data_in = [](uint32_t address) { return Writes{{address + 4, 0x12345678}, {address, 0x9ABCDEF0}}; };
    for (const auto& [depth, pixels] : depths) {
        check_lines(
            {{"source", depth, FILL, data_in(B_SRCD), {}, {}, pixels},
             {"pattern, past the logic function", depth, PATDSEL | LFU(0), data_in(B_PATD), {}, {}, pixels},
             {"memory before pattern", depth, PATDSEL | SRCEN, data_in(B_PATD), {1, 0}, {}, {1, 0}},
             {"destination", depth, LFU(LFU_D), data_in(B_DSTD), {}, {1, 1}, depth == 1 ? Pixels{1, 1} : pixels}});
    }
}

TEST_F(BlitterPaints, PackedPixelsLeaveTheirNeighboursAlone) {
    struct Case {
        int depth;
        uint32_t command;
        int source_x;
        int destination_x;
        int pixels;
        uint32_t expected;
    };
    for (const Case& c : std::initializer_list<Case>{{4, COPY, 0, 3, 3, 0xFFF123FF},
                                                     {4, COPY, 3, 0, 2, 0x45FFFFFF},
                                                     {4, SRCEN | LFU(3), 1, 1, 1, 0xFDFFFFFF},
                                                     {4, FILL, 1, 2, 3, 0xFF9A9FFF},
                                                     {4, LFU(LFU_D), 0, 1, 2, 0xFCBFFFFF},
                                                     {1, COPY, 4, 13, 8, 0xFFF91FFF},
                                                     {1, COPY, 17, 0, 3, 0xBFFFFFFF},
                                                     {1, FILL, 4, 0, 8, 0x9AFFFFFF}}) {
        prepare(c.depth, {{A2_MEMORY, 0x12345678},
                          {A1_MEMORY, 0xFFFFFFFF},
                          {B_SRCD + 4, 0xA900},
                          {B_DSTD + 4, 0xBC00},
                          {A2_PIXEL, xy(c.source_x, 0)},
                          {A1_PIXEL, xy(c.destination_x, 0)}});
        blit(c.command, c.pixels);
        EXPECT_EQ(mem_read32(A1_MEMORY), c.expected) << formatted("%08X", c.expected);
    }
}

TEST_F(BlitterPaints, TheCompareKeepsPixelsAt8And16BitsOnly) {
    const auto with = [](uint32_t address, uint32_t value) {
        return Writes{{B_PATD, 0x0003FF02}, {address + 4, value}};
    };
    const Writes keys{{B_PATD, 0x0003FF02}};  // 3 at 16 bits, 2 at 8.
    constexpr uint32_t BY_S = DCOMPEN | SRCEN | DSTEN | XOR;
    constexpr uint32_t BY_D = BY_S | CMPDST;
    check_lines({{"S", 8, BY_S, keys, {2, 3, 1}, {8, 1, 2}, {8, 2, 3}},
                 {"the result", 16, BY_S, keys, {2, 3, 1}, {8, 1, 2}, {10, 2, 2}},
                 {"D", 8, BY_D, keys, {2, 4, 4}, {8, 3, 2}, {10, 7, 2}},
                 {"D", 16, BY_D, keys, {3, 4, 4}, {8, 3, 2}, {11, 3, 6}},
                 {"memory stays, not B_DSTD", 8, DCOMPEN | COPY, with(B_DSTD, 0x7700), {2, 5}, {8, 8}, {8, 5}},
                 {"memory stays, not B_DSTD", 16, DCOMPEN | COPY, with(B_DSTD, 0x7777), {3, 5}, {8, 8}, {8, 5}},
                 {"B_SRCD equal", 8, DCOMPEN | FILL, with(B_SRCD, 0x0200), {}, {8, 9}, {8, 9}},
                 {"B_SRCD unequal", 8, DCOMPEN | FILL, with(B_SRCD, 0x0500), {2, 2}, {2, 9}, {5, 5}},
                 {"B_SRCD in the result", 16, BY_S & ~SRCEN, with(B_SRCD, 3), {}, {0, 1}, {0, 2}},
                 {"B_DSTD equal", 8, BY_D & ~DSTEN, with(B_DSTD, 0x0200), {1, 1}, {8, 9}, {8, 9}},
                 {"B_DSTD unequal", 16, BY_D & ~DSTEN, with(B_DSTD, 4), {1, 1}, {3, 9}, {5, 5}},
                 {"CMPDST alone", 16, BY_D & ~DCOMPEN, keys, {4}, {3}, {7}},
                 {"ignored", 1, DCOMPEN | COPY, {}, {0, 1}, {1, 0}, {0, 1}},
                 {"ignored", 4, DCOMPEN | COPY, {}, {0, 1}, {7, 7}, {0, 1}},
                 {"ignored", 32, DCOMPEN | COPY, {}, {0, 1}, {7, 7}, {0, 1}}});
}

TEST_F(BlitterPaints, SourceShadingMovesTheIntensityOnly) {
    constexpr uint32_t SHADE = SRCSHADE | SRCEN;
    const Pixels source{0x1200, 0x3404, 0x5680, 0x78FC};
    check_lines(
        {{"up", 16, SHADE, {{B_IINC, 0x0005FFFF}}, source, {}, {0x1205, 0x3409, 0x5685, 0x78FF}},
         {"down", 16, SHADE, {{B_IINC, 0xFFFB0000}}, source, {}, {0x1200, 0x3400, 0x567B, 0x78F7}},
         {"bit 23 is the sign", 16, SHADE, {{B_IINC, 0x00FF0000}}, source, {}, {0x1200, 0x3403, 0x567F, 0x78FB}},
         {"the top byte counts", 16, SHADE, {{B_IINC, 0x01050000}}, source, {}, {0x12FF, 0x34FF}},
         {"and is no sign", 16, SHADE, {{B_IINC, 0xFF050000}}, source, {}, {0x12FF, 0x34FF}},
         {"B_SRCD", 16, SRCSHADE, {{B_IINC, 0x20000}, {B_SRCD + 4, 0x4410}}, source, {}, {0x4412, 0x4412}},
         {"B_PATD", 16, SRCSHADE | PATDSEL, {{B_IINC, 0x20000}, {B_PATD + 4, 0x55FE}}, source, {}, {0x55FF}}});
}

TEST_F(BlitterPaints, TheAddSaturatesEachFieldByItself) {
    constexpr uint32_t ADD = ADDDSEL | SRCEN | DSTEN;
    const Writes data{{B_SRCD + 4, 0x0101}, {B_DSTD + 4, 0x4440}, {B_PATD + 4, 0x1002}};
    check_lines({{"memory",
                  16,
                  ADD,
                  data,
                  {0x0110, 0x0020, 0x7F80, 0x8801},
                  {0x8880, 0x00F0, 0xE010, 0x3CFF},
                  {0x8990, 0x00FF, 0xF000, 0x04FF}},
                 {"B_SRCD", 16, ADD & ~SRCEN, data, {0x2222}, {0x8880}, {0x8981}},
                 {"B_PATD", 16, (ADD & ~SRCEN) | PATDSEL, data, {0x2222}, {0x8880}, {0x9882}},
                 {"B_DSTD", 16, ADD & ~DSTEN, data, {0x2222}, {0x8880}, {0x6662}}});
}

TEST_F(BlitterPaints, GouraudShadingStopsAtItsLimits) {
    const auto from = [](uint32_t intensity, uint32_t increment) {
        return Writes{{B_PATD, 0x7A551122}, {B_I3, intensity}, {B_I2, 0x330000}, {B_IINC, increment}};
    };
    check_lines(
        {{"up", 16, GOURD, from(0x100000, 0x010000), {}, {}, {0x7A10, 0x7A11, 0x7A12, 0x7A13, 0x7A14}},
         {"fractions",
          16,
          GOURD,
          from(0x10C000, 0x6000),
          {},
          {},
          {0x7A10, 0x7A11, 0x7A11, 0x7A11, 0x7A12, 0x7A12, 0x7A13}},
         {"top", 16, GOURD, from(0xFD8000, 0x00C000), {}, {}, {0x7AFD, 0x7AFE, 0x7AFF, 0x7AFF, 0x7AFF, 0x7AFF}},
         {"bottom", 16, GOURD, from(0x020000, 0xFF0000), {}, {}, {0x7A02, 0x7A01, 0x7A00, 0x7A00, 0x7A00}},
         {"steepest rise", 16, GOURD, from(0, 0x7FFFFF), {}, {}, {0x7A00, 0x7A7F, 0x7AFF, 0x7AFF, 0x7AFF, 0x7AFF}},
         {"steepest fall", 16, GOURD, from(0xFFFFFF, 0x800000), {}, {}, {0x7AFF, 0x7A7F, 0x7A00, 0x7A00, 0x7A00}},
         {"no top bytes", 16, GOURD, from(0xAB100000, 0xCD010000), {}, {}, {0x7A10, 0x7A11}}});
}

TEST_F(BlitterPaints, GouraudSlotsTakeTurnsAcrossLinesAndClippedPixelsAndStartAfreshEachBlit) {
    prepare(16, {{A1_FLAGS, window_flags(16, 12, XADD_PHRASE)},
                 {A1_STEP, xy(-12, 1)},
                 {A1_CLIP, xy(9, 2)},
                 {B_PATD, 0xA0FFB0FF},
                 {B_PATD + 4, 0xC0FFD0FF},
                 {B_IINC, 0x010000},
                 {B_I3, 0x100000},
                 {B_I2, 0x200000},
                 {B_I1, 0x300000},
                 {B_I0, 0xFD0000}});
    for (int pass = 0; pass < 2; pass++) {
        write({{A1_PIXEL, 0}});
        blit(GOURD | UPDA1 | CLIP_A1, 10, 2);
        EXPECT_EQ(get_pixels(A1_MEMORY, 16, 10),
                  (Pixels{0xA010, 0xB020, 0xC030, 0xD0FD, 0xA011, 0xB021, 0xC031, 0xD0FE, 0xA012, 0}));
        EXPECT_EQ(get_pixels(A1_MEMORY + 24, 16, 10),
                  (Pixels{0xC032, 0xD0FF, 0xA013, 0xB023, 0xC033, 0xD0FF, 0xA014, 0xB024, 0xC034, 0}));
    }
}

TEST_F(BlitterPaints, TheFirstArithmeticModeWinsAndOnlyAt16Bits) {
    const Writes data{{B_IINC, 0x010000}, {B_I3, 0x400000}};
    constexpr uint32_t IGNORED = COPY | DSTEN | DCOMPEN | CMPDST;
    constexpr uint32_t ALL = IGNORED | SRCSHADE | GOURD | ADDDSEL | TOPBEN | TOPNEN;
    check_lines({{"shading", 16, ALL, data, {5, 5}, {0, 3}, {6, 6}},
                 {"Gouraud", 16, ALL & ~SRCSHADE, data, {5, 5}, {0, 3}, {0x40, 0x41}},
                 {"add", 16, IGNORED | ADDDSEL, data, {5, 5}, {0, 3}, {5, 8}},
                 {"carries alone", 16, COPY | TOPBEN | TOPNEN, data, {5}, {3}, {5}},
                 {"none", 4, ALL, data, {5}, {3}, {5}},
                 {"none", 8, ALL, data, {5}, {3}, {5}},
                 {"none", 32, ALL, data, {5}, {3}, {5}}});
}

}  // namespace
