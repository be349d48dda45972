#include "console/blitter/blitter_fixture.h"

namespace {

using Blitter = BlitterTest;

TEST_F(Blitter, IsAlwaysIdleAndHidesMostOfItsRegisters) {
    EXPECT_EQ(mem_read32(B_CMD), 1U);
    prepare(16, {{A1_PIXEL, xy(3, 4)}, {A2_STEP, 0x12345678}, {B_PATD, 1}, {B_PATD + 4, 2}});
    blit(FILL, 2);
    EXPECT_EQ(mem_read32(B_CMD), 1U);
    EXPECT_EQ(mem_read32(A1_FLAGS), xy(5, 4));
    for (const uint32_t address : {A2_STEP, B_PATD, B_PATD + 4}) EXPECT_EQ(mem_read32(address), 0U);
}

// Written with plain numbers, so that the names are checked against the chip and not only against themselves.
TEST_F(Blitter, TakesTheNumbersThatAProgramWrites) {
    put_pixels(0x2000, 16, {1, 2, 3, 4, 5, 6, 7, 8});
    write({{0xF02200, 0x1000},
           {0xF02204, 0x00011020},
           {0xF02208, 0x00020003},
           {0xF0220C, 0x00000001},
           {0xF02210, 0x0001FFFD},
           {0xF02224, 0x2000},
           {0xF02228, 0x00011020},
           {0xF02234, 0x00000001},
           {0xF0223C, 0x00030003},
           {0xF02238, 0x01800641}});
    EXPECT_EQ(get_pixels(0x1000, 16, 12), (Pixels{0, 1, 2, 0, 0, 5, 6, 0, 0, 0, 0, 0}));
}

TEST_F(Blitter, AResetKeepsTheRegistersAndPowerClearsThem) {
    write({{A1_PIXEL, xy(1, 2)}});
    system_reset();
    EXPECT_EQ(a1_position(), xy(1, 2));
    power_on_console();
    EXPECT_EQ(a1_position(), 0U);
}

TEST_F(Blitter, WritesBackWhereA1HasGotTo) {
    struct Case {
        const char* name;
        uint32_t x_add;
        uint32_t more_flags;
        uint32_t command;
        int pixels;
        int lines;
        uint32_t expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"a rectangle", XADD_PIXEL, 0, UPDA1, 8, 4, xy(10, 24)},
             {"no step", XADD_PIXEL, 0, UPDA2, 8, 4, xy(42, 20)},
             {"no lines", XADD_PIXEL, 0, UPDA1, 8, 0, xy(10, 20)},
             {"no pixels", XADD_PIXEL, 0, UPDA1, 0, 3, xy(-14, 23)},
             {"the fractional step", XADD_PIXEL, 0, UPDA1F, 0, 4, xy(12, 23)},
             {"both steps", XADD_PIXEL, 0, UPDA1 | UPDA1F, 0, 4, xy(-20, 27)},
             {"left and down", XADD_PIXEL, XSIGN | YADD, 0, 12, 1, xy(-2, 32)},
             {"up", XADD_NONE, YADD | YSIGN, 0, 5, 1, xy(10, 15)},
             {"a Y sign alone", XADD_NONE, YSIGN, 0, 5, 1, xy(10, 20)},
             {"phrase mode has no X sign", XADD_PHRASE, XSIGN | YADD, 0, 5, 1, xy(15, 25)},
             {"increments overrule the flags", XADD_INCREMENT, XSIGN | YADD, 0, 4, 1, xy(19, 18)},
             {"all clipped", XADD_PIXEL, 0, CLIP_A1, 8, 1, xy(18, 20)},
             {"A1 as an unread source", XADD_PIXEL, 0, DSTA2, 8, 1, xy(18, 20)}}) {
        prepare(16, {{A1_FLAGS, window_flags(16, 8, c.x_add) | c.more_flags},
                     {A1_PIXEL, xy(10, 20)},
                     {A1_STEP, xy(-8, 1)},
                     {A1_FSTEP, xy(0x8000, 0xC000)},
                     {A1_INC, xy(2, -1)},
                     {A1_FINC, xy(0x4000, 0x8000)}});
        blit(c.command, c.pixels, c.lines);
        EXPECT_EQ(a1_position(), c.expected) << c.name;
    }
}

TEST_F(Blitter, ASecondBlitGoesOnWhereTheFirstStopped) {
    prepare(8, {{A1_FLAGS, window_flags(8, 8, XADD_INCREMENT)},
                {A1_FPIXEL, xy(0x8000, 0x4000)},
                {A1_FINC, xy(0x4000, 0x4000)},
                {A2_FLAGS, window_flags(8, 4) | YADD}});
    put_pixels(A1_MEMORY, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (int i = 0; i < 4; i++) blit(COPY | DSTA2, 1);
    EXPECT_EQ(get_pixels(A2_MEMORY, 8, 16), (Pixels{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 10}));
}

TEST_F(Blitter, ReportsTheFirstThingThatItCannotDo) {
    const auto expect = [](const Writes& mends, uint32_t command, const char* text) {
        write(mends);
        EXPECT_EQ(fatal_text([&] { blit(command, 8); }), text);
        EXPECT_EQ(a1_position(), 0U) << text;
        EXPECT_EQ(mem_read32(A1_MEMORY), 0U) << text;
    };
    const uint32_t all = LFU(15) | ADDDSEL | TOPBEN | TOPNEN;
    prepare(8, {{A1_BASE, 0xABF02005},
                {A2_BASE, 0xE20000},
                {A1_FLAGS, DEPTH(7) | PITCH(2)},
                {A2_FLAGS, XADD(XADD_INCREMENT)},
                {B_SRCD + 4, 0x1111}});
    expect({}, all, "blitter_get_mem_pointer: Unhandled address space: 00F02000\n");
    expect({{A1_BASE, A1_MEMORY}}, all, "blitter_get_mem_pointer: Unhandled address space: 00E20000\n");
    expect({{A2_BASE, A2_MEMORY}}, all, "Blitter: Invalid A2 pixel mode 3\n");
    expect({{A2_FLAGS, PITCH(3)}}, all, "Blitter: Invalid pixel depth: 128\n");
    expect({{A1_FLAGS, DEPTH(6)}}, all, "Blitter: Invalid pixel depth: 64\n");
    expect({{A1_FLAGS, DEPTH(0) | PITCH(2)}}, all, "Blitter: 1-bit, A1 pitch 3\n");
    expect({{A1_FLAGS, DEPTH(0)}}, all, "Blitter: 1-bit, A2 pitch 2\n");
    expect({{A1_FLAGS, DEPTH(1) | PITCH(1)}}, all, "Blitter: 2-bit blitting unhandled !\n");
    expect({{A1_FLAGS, DEPTH(2) | PITCH(1)}}, all, "Blitter: 4-bit, A1 pitch 1\n");
    expect({{A1_FLAGS, DEPTH(2)}}, all, "Blitter: 4-bit, A2 pitch 2\n");
    expect({{A1_FLAGS, DEPTH(4)}}, all, "blit_16bit_adddsel: Carry into top byte enabled.\n");
    expect({}, all & ~TOPBEN, "blit_16bit_adddsel: Carry into top nibble enabled.\n");
}

}  // namespace
