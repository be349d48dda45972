#include "console/risc/risc.h"
#include "console/video/video_test.h"
#include "support/risc_program.h"

namespace {

using testing::Each;

class ObjectProcessor : public VideoTest {
protected:
    // Row n of the bitmap at DATA is one phrase, and begins with the pixel n + 1.
    ObjectProcessor() {
        for (uint32_t row = 0; row < 300; row++) mem_write16(DATA + 8 * row, row + 1);
    }

    // The first pixel of each line from the top, 0 where nothing is drawn.
    static Pixels rows_shown(const ObjectList& list, int lines) {
        install(list);
        Pixels rows;
        for (int line = 0; line < lines; line++) {
            frame_buffer[line * FRAME_LINE_SLOTS] = 0;
            op_render_line(TOP + 2 * line);
            rows.push_back(slots(line, 1)[0]);
        }
        return rows;
    }

    static void expect_in_ram(const ObjectList& list) {
        EXPECT_EQ(get_bytes(list.origin(), list.bytes().size()), list.bytes());
    }

    static void fill_background(uint16_t colour) {
        video_regs.VMODE |= FILL_BACKGROUND;
        video_regs.BG = colour;
    }
};

TEST_F(ObjectProcessor, TheListPointerDecidesWhetherALineIsSetUp) {
    struct Case {
        uint32_t olp;
        uint32_t first_slot;
    };
    fill_background(9);
    install(ObjectList{LIST}.bitmap({.data = DATA}).stop());
    put_bytes(0, ObjectList{0}.phrase(7).bytes());
    for (const Case c :
         {Case{0, 0}, Case{0x200004, 0}, Case{0x80000000 + LIST, 0}, Case{0x200000, 9}, Case{LIST + 4, 1}}) {
        video_regs.OLP = c.olp;
        op_render_line(TOP);
        EXPECT_EQ(frame_buffer[0], c.first_slot) << formatted("OLP %X", c.olp);
    }
}

TEST_F(ObjectProcessor, AMisalignedListPointerIsFatalEvenWhereNothingWouldBeDrawn) {
    for (const uint32_t olp : {0x10002, 0x300001}) {
        video_regs.OLP = olp;
        EXPECT_EQ(fatal_text([] { op_render_line(0); }),
                  formatted("Object Processor error: Object list pointer not phrase-aligned: %08X\n", olp));
    }
}

TEST_F(ObjectProcessor, AnUnknownTypeIsFatalOnceTheWalkReachesIt) {
    for (const int type : {5, 6, 7}) {
        EXPECT_EQ(
            fatal_text([&] { draw(ObjectList{LIST}.bitmap({.data = DATA}).phrase(0x123456789ABCDEF0 | type)); }),
            formatted("Object Processor error: Unhandled object %d at 00010010, 12345678 9ABCDEF%d\n", type, type));
    }
    EXPECT_EQ(frame_buffer[0], 1);
}

TEST_F(ObjectProcessor, TheBackgroundFillsTheLinesWidthIfAskedFor) {
    struct Case {
        int cycles, pixel_width, pixels;
    };
    video_regs.BG = 0x8001;
    op_render_line(TOP);
    EXPECT_THAT(slots(0), Each(0));
    for (const Case c : {Case{-100, 1, 0}, Case{1283, 8, 160}, Case{1283, 4, 320}, Case{60000, 1, 1024}}) {
        video_regs.VMODE = FILL_BACKGROUND | (c.pixel_width - 1) << 9;
        set_width(c.cycles);
        op_render_line(TOP);
        Pixels expected(c.pixels, 0x8001);
        expected.resize(2 * FRAME_LINE_SLOTS);
        EXPECT_EQ(slots(0, expected.size()), expected) << c.pixels;
    }
}

TEST_F(ObjectProcessor, Line256IsTheLastThatIsDrawn) {
    video_regs.VDB = 0;
    fill_background(9);
    op_render_line(512);
    op_render_line(514);
    EXPECT_EQ(slots(256, 1), Pixels{9});
    EXPECT_EQ(slots(257, 1), Pixels{0});
}

TEST_F(ObjectProcessor, TheLineWindowShowsTheLineThatWasSetUpLast) {
    EXPECT_EQ(mem_read32(0xF01800), 0);
    fill_background(9);
    draw(ObjectList{LIST}.bitmap({.data = DATA, .xpos = 3, .height = 9}).stop());
    op_render_line(TOP + 2);
    EXPECT_EQ(mem_read32(0xF01804), 0x00090002);
}

TEST_F(ObjectProcessor, ABitmapGivesUpOneRowOnEachLineThatItCovers) {
    struct Case {
        int ypos, height, dwidth;
        Pixels rows;
        uint32_t phrases_used;
    };
    const std::vector<Case> cases{
        {TOP + 2, 3, 1, {0, 1, 2, 3, 0}, 3}, {TOP + 1, 3, 1, {0, 1, 2, 0, 0}, 2}, {TOP - 20, 3, 1, {1, 2, 3, 0, 0}, 3},
        {TOP, 2, 5, {1, 6, 0, 0, 0}, 10},    {TOP, 0, 1, {0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formatted("YPOS %d, HEIGHT %d", c.ypos, c.height));
        BitmapObject object{.data = DATA, .ypos = c.ypos, .height = c.height, .dwidth = c.dwidth};
        EXPECT_EQ(rows_shown(ObjectList{LIST}.bitmap(object).stop(), 5), c.rows);
        object.data += 8 * c.phrases_used;
        expect_in_ram(ObjectList{LIST}.bitmap(object).stop());
    }
}

TEST_F(ObjectProcessor, AScaledBitmapsRemainderDecidesWhenItMovesOn) {
    struct Case {
        int ypos, height, vscale, remainder;
        Pixels rows;
        uint32_t rows_used;
        int remainder_left;
    };
    const std::vector<Case> cases{
        {TOP, 4, 32, 0, {1, 2, 3, 4, 0, 0}, 6, 0},
        {TOP, 2, 64, 0, {1, 2, 2, 3, 0, 0}, 3, 0},
        {TOP, 9, 64, 64, {1, 1, 1, 2, 2, 3}, 2, 0},
        {TOP + 2, 5, 16, 0, {0, 1, 3, 5, 0, 0}, 10, 0},
        {TOP, 9, 50, 0, {1, 2, 3, 3, 4, 5}, 4, 8},
        {TOP - 4, 4, 32, 0, {1, 2, 0, 0, 0, 0}, 6, 0},
        {TOP, 9, 0, 7, {0, 0, 0, 0, 0, 0}, 0, 7},
        {TOP - 6, 999, 1, 0, {1, 33, 65, 97, 129, 161}, 192, 0},
        {TOP - 8, 999, 1, 0, {1, 33, 65, 97, 129, 0}, 192, 0},  // Row 256 is the last that is drawn.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formatted("YPOS %d, VSCALE %d, REMAINDER %d", c.ypos, c.vscale, c.remainder));
        ScaledObject object{{.data = DATA, .ypos = c.ypos, .height = c.height}, 40, c.vscale, c.remainder};
        EXPECT_EQ(rows_shown(ObjectList{LIST}.scaled(object).stop(), 6), c.rows);
        object.bitmap.data += 8 * c.rows_used;
        object.remainder = c.remainder_left;
        expect_in_ram(ObjectList{LIST}.scaled(object).stop());
    }
}

TEST_F(ObjectProcessor, WritingBackWrapsDataAndClearsTheByteAboveTheRemainder) {
    const auto list = [](uint32_t data) {
        return ObjectList{LIST}.scaled({{.data = data, .depth = 7, .dwidth = 3, .link = 0x3FFFF8}});
    };
    install(list(0xFFFFF8));
    mem_write32(LIST + 16, 0x12345678);
    mem_write8(LIST + 20, 0x9A);
    op_render_line(TOP);
    EXPECT_EQ(mem_read32(LIST + 16), 0x12345678);
    mem_write32(LIST + 16, 0);
    expect_in_ram(list(0x10));
}

TEST_F(ObjectProcessor, ObjectsAreDrawnInTheOrderOfTheirLinksUntilALinkOfZero) {
    draw(ObjectList{LIST}
             .bitmap({.data = DATA, .link = 0x200000 + LIST + 32})
             .bitmap({.data = DATA + 8, .xpos = 2, .link = 0})
             .bitmap({.data = DATA + 16, .xpos = 1, .link = LIST + 16}));
    EXPECT_EQ(slots(0, 3), (Pixels{1, 3, 2}));
}

TEST_F(ObjectProcessor, ABranchIsTakenWhenItsConditionHolds) {
    using enum BranchObject::Condition;
    struct Case {
        BranchObject::Condition condition;
        int ypos;
        uint16_t obf;
        bool taken;
    };
    for (const Case c :
         {Case{ypos_equal, TOP, 0, true}, Case{ypos_equal, TOP + 1, 1, false}, Case{ypos_equal, 0x7FF, 0, true},
          Case{ypos_greater, TOP + 1, 0, true}, Case{ypos_greater, TOP, 1, false}, Case{ypos_less, TOP - 1, 0, true},
          Case{ypos_less, TOP, 1, false}, Case{ypos_less, 0x7FF, 0, false}, Case{flag_set, 0, 1, true},
          Case{flag_set, TOP, 2, false}}) {
        video_regs.OBF = c.obf;
        draw(ObjectList{LIST}.branch({c.condition, c.ypos, LIST + 16}).stop({0}).stop({1}));
        EXPECT_EQ(video_regs.OBF, c.taken ? 0xC : 0x4) << "condition " << c.condition << ", YPOS " << c.ypos;
    }
}

TEST_F(ObjectProcessor, AStopObjectWritesTheFlagRegisterWithoutAnInterrupt) {
    video_regs.OBF = 1;
    video_regs.int_enable = 0x1F;
    draw(ObjectList{LIST}.phrase(0xFFFFFFFFFFFF800C).phrase(7));
    EXPECT_EQ(video_regs.OBF, 0x800C);
    EXPECT_EQ(video_regs.int_pending, 0);
}

TEST_F(ObjectProcessor, AGpuObjectInterruptsTheGpuWhichMayChangeTheRestOfTheList) {
    constexpr uint32_t G_FLAGS = 0xF02100;
    constexpr uint32_t G_PC = 0xF02110;
    constexpr uint32_t G_CTRL = 0xF02114;
    constexpr uint32_t ENABLE_OBJECT_INTERRUPT = 0x80;
    RiscProgram program{0xF03000};
    program.movei(0xF04000, 31).loop_forever().nops_until(0xF03030).write32(LIST + 12, 0x1234).loop_forever();
    put_bytes(program.origin(), program.bytes());
    mem_write32(G_FLAGS, ENABLE_OBJECT_INTERRUPT);
    mem_write32(G_PC, program.origin());
    mem_write32(G_CTRL, 1);
    gpu_exec(30);

    draw(ObjectList{LIST}.gpu().stop());
    EXPECT_EQ(video_regs.OBF, 0x1234);
}

TEST_F(ObjectProcessor, AnObjectAtTheEndOfRamGoesOnAtItsStart) {
    draw(ObjectList{0x1FFFF8}.scaled({{.data = DATA, .xpos = 1, .ypos = TOP, .link = 0}, 64, 40}));
    EXPECT_EQ(slots(0, 4), (Pixels{0, 1, 1, 0}));
    EXPECT_EQ(mem_read32(12), 0x00082840);
}

TEST_F(ObjectProcessor, AListThatNeverEndsIsCutShort) {
    draw(ObjectList{LIST}.branch({.link = LIST}));
    draw(ObjectList{LIST}.gpu().branch({.link = LIST}));
    draw(ObjectList{LIST}.scaled({{.data = DATA, .ypos = 999, .link = LIST}}));

    // DATA moves on by a phrase each time that the row is drawn.
    set_width(1024);
    draw(ObjectList{LIST}.bitmap({.data = 0, .iwidth = 256, .dwidth = 1, .link = LIST}));
    EXPECT_LE(mem_read32(LIST) >> 11, 64);
}

TEST_F(ObjectProcessor, TheLongestListThatARealLineHasTimeForIsNotCutShort) {
    ObjectList list{0x30000};
    for (int cycle = 0; cycle < 1700; cycle++) list.bitmap({.data = DATA, .depth = 5});
    draw(list.stop());
    EXPECT_EQ(video_regs.OBF, 4);
}

}  // namespace
