#include "console/video/display_conversion.h"

#include <numeric>

#include "console/video/video_test.h"

namespace {

constexpr uint16_t RGB24 = 2;
constexpr uint32_t BLACK = 0xFF000000;
constexpr uint32_t RUBBISH = 0xDEADBEEF;

class DisplayConversion : public VideoTest {
protected:
    // Sets the line up, and gives each of its slots its own number.
    static void number_line(int line) {
        op_render_line(TOP + 2 * line);
        const auto line_slots = frame_buffer.span().subspan(line * FRAME_LINE_SLOTS, FRAME_LINE_SLOTS);
        std::iota(line_slots.begin(), line_slots.end(), 0);
    }

    static Pixels ends_of(int line) {
        return {fake_host.texel(0, line), fake_host.texel(1, line), fake_host.texel(2, line),
                fake_host.texel(359, line), fake_host.texel(360, line)};
    }
};

TEST_F(DisplayConversion, TheVideoModeChoosesTheColours) {
    struct Case {
        uint16_t vmode;
        uint32_t even, odd;
    };
    op_render_line(TOP);
    frame_buffer[0] = 0x12340F80;
    frame_buffer[1] = 0x1234F0FF;
    for (const Case c :
         {Case{0x000, 0xFF008080, 0xFFFF0000}, Case{0x100, 0xFF008080, 0xFFF0FC18}, Case{0x002, 0x12340F80, 0x1234F0FF},
          Case{0x102, 0x12340F80, 0x1234F0FF}, Case{0x004, 0xFF0800F0, 0xFFF0FC18}, Case{0x006, 0xFF0800F0, 0xFFF0FC18},
          Case{0x106, 0xFF0800F0, 0xFFF0FC18}}) {
        SCOPED_TRACE(formatted("VMODE %04X", c.vmode));
        video_regs.VMODE = c.vmode;
        video_present_frame();
        EXPECT_EQ(fake_host.texel(0, 0), c.even);
        EXPECT_EQ(fake_host.texel(1, 0), c.odd);
    }
}

TEST_F(DisplayConversion, EachLineIsDoubledOrHalvedByItsOwnWidth) {
    const Pixels doubled{0, 0, 1, 179, RUBBISH};
    const Pixels plain{0, 1, 2, 359, RUBBISH};
    const Pixels halved{0, 2, 4, 718, RUBBISH};
    const std::vector<std::pair<int, Pixels>> lines{{-8, doubled}, {240, doubled}, {241, plain},
                                                    {480, plain},  {481, halved},  {60000, halved}};
    video_regs.VMODE = RGB24;
    for (size_t line = 0; line < lines.size(); line++) {
        set_width(lines[line].first);
        number_line(line);
    }
    video_present_frame();
    for (size_t line = 0; line < lines.size(); line++) EXPECT_EQ(ends_of(line), lines[line].second) << line;
}

TEST_F(DisplayConversion, WhatBeginsBeforeTheLeftEdgeIsHidden) {
    struct Case {
        uint16_t vmode, hdb;
        uint32_t first_texel;
    };
    number_line(255);
    // As RGB16, a slot's number is its green value.
    for (const Case c : {Case{RGB24, 0, 100}, Case{RGB24, 197, 1}, Case{RGB24, 200, 0}, Case{RGB24, 0xFFFF, 0},
                         Case{6, 0, BLACK | 50 << 10}, Case{6, 193, BLACK | 1 << 10}}) {
        video_regs.VMODE = c.vmode;
        video_regs.HDB = c.hdb;
        video_present_frame();
        EXPECT_EQ(fake_host.texel(0, 255), c.first_texel) << c.hdb;
    }
}

TEST_F(DisplayConversion, ALineIsBlackUntilItIsSetUpAndStaysSetUpOverAReset) {
    number_line(1);
    start_program(M68kProgram{0x4000}.loop_forever());
    video_regs.VMODE = RGB24;
    std::ranges::fill(frame_buffer.span(), 7);
    video_present_frame();
    EXPECT_EQ(ends_of(0), (Pixels{BLACK, BLACK, BLACK, BLACK, RUBBISH}));
    EXPECT_EQ(ends_of(1), (Pixels{7, 7, 7, 7, RUBBISH}));
    EXPECT_EQ(ends_of(255), ends_of(0));

    power_on_console();
    video_regs.VMODE = RGB24;
    video_present_frame();
    EXPECT_EQ(ends_of(1), ends_of(0));
}

TEST_F(DisplayConversion, AFailedLockIsStillUnlocked) {
    fake_host.lock_fails = true;
    video_present_frame();
    EXPECT_EQ(fake_host.unlock_count, 1);
}

}  // namespace
