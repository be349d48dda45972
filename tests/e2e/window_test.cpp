#include <chrono>

#include "e2e/player.h"
#include "hostservices/frame_rate.h"

namespace {

using Window = Player;

auto window_rectangle() {
    RECT area{};
    GetWindowRect(main_window(), &area);
    return std::tuple(area.left, area.top, area.right, area.bottom);
}

bool cursor_is_shown() {
    CURSORINFO cursor{};
    cursor.cbSize = sizeof cursor;
    return GetCursorInfo(&cursor) && (cursor.flags & CURSOR_SHOWING);
}

TEST_F(Window, TheGameAnswersAKeyWhileItIsHeld) {
    play_cartridge();
    {
        const HeldKey key('A');
        await(background, ANSWER);
    }
    await(background, RED);
}

TEST_F(Window, StartAndResetNeedAnImage) {
    for (const BYTE key : {VK_F1, VK_F2}) {
        press_in_window(key);
        EXPECT_EQ(error_box_text(), "ROM not loaded !");
    }
}

TEST_F(Window, TheFunctionKeysAndTheMenuStopStartAndResetTheConsole) {
    play_cartridge();
    const int starts = start_count();

    press_in_window(VK_F3);
    await(stands_still);
    press_in_window(VK_F2);
    await_frames();
    EXPECT_EQ(start_count(), starts);
    press_in_window(VK_F1);
    await(start_count, starts + 1);

    choose(STOP);
    await(stands_still);
    choose(RESET);
    await(stands_still);
    EXPECT_EQ(start_count(), starts + 1);
    choose(START);
    await(start_count, starts + 2);
}

// The clock starts before the first count is read and stops after the last one is, so every frame after the first, up
// to the last, reached the screen inside it, each begun a sixtieth of a second or more after the one before. A picture
// may reach the screen later at the start than at the end: three frames allow 50 ms of that. Pacing at 62 frames a
// second, on a machine that keeps up, would show the 600 frames in 9.7 s, some 19 more than 60 a second allow, of which
// the two ends lose at most two: 17 > 3.
TEST_F(Window, TheConsoleRunsNoFasterThanSixtyFramesASecond) {
    play_cartridge();
    const auto start = std::chrono::steady_clock::now();
    const int first = frame_count();
    await(frame_count, testing::Ge(first + 600));
    const int last = frame_count();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(last - first - 1, FRAMES_PER_SECOND * seconds + 3);
}

TEST_F(Window, PaintingWhileStoppedShowsTheLastFrameEveryTime) {
    play_cartridge();
    await_frames();
    press_in_window(VK_F3);
    await(stands_still);
    const int last_frame = frame_count();

    ShowWindow(main_window(), SW_HIDE);
    await(background, testing::Ne(RED));
    ShowWindow(main_window(), SW_SHOW);
    await_test_card(RED);

    // One paint at a time, since every second one would come to the right back buffer by luck.
    for (int paint = 0; paint < 3; ++paint) {
        InvalidateRect(main_window(), nullptr, FALSE);
        await([] { return GetUpdateRect(main_window(), nullptr, FALSE) != 0; }, false);
        await(stands_still);
        EXPECT_EQ(frame_count(), last_frame);
    }
}

TEST_F(Window, F11TurnsTheFrameRateTextOffAndOn) {
    play_cartridge();
    await(shows_frame_rate);
    press_in_window(VK_F11);
    await(shows_frame_rate, false);
    press_in_window(VK_F11);
    await(shows_frame_rate);
}

TEST_F(Window, EscGoesToFullScreenAndBackToTheSamePlace) {
    SetWindowPos(main_window(), nullptr, 123, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const auto place = window_rectangle();
    play_cartridge();

    press_in_window(VK_ESCAPE);
    await(is_full_screen);
    await(window_rectangle, testing::FieldsAre(0, 0, 640, 480));
    await(background, RED);
    await(shows_frame_rate);
    await(cursor_is_shown, false);

    press_in_window(VK_ESCAPE);
    await(is_full_screen, false);
    await(window_rectangle, place);
    await(cursor_is_shown);
    await_test_card(RED);
    await_frames();
}

TEST_F(Window, TheAboutBoxGivesTheVersionAndClosesWithOkButNotWithEsc) {
    choose(ABOUT);
    const Dialog box("About Halvorix...");
    EXPECT_EQ(box.text(IDC_VERSION), "Version 0.91");
    box.command(IDCANCEL);
    EXPECT_FALSE(IsWindowEnabled(main_window()));  // Ending a modal box would give its owner the input back at once.
    press(VK_RETURN);
    box.await_closed();
}

TEST_F(Window, ClosingItEndsARunningGameWithExitCode0) {
    play_cartridge();
    PostMessageA(main_window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(exit_code(), 0U);
}

TEST_F(Window, AFatalReportHaltsEverythingAndEndsWithExitCode1) {
    play_cartridge();
    await(sound_heard, THE_TONE);
    {
        const HeldKey key(VK_UP);
        const Dialog box("Error");
    }
    EXPECT_FALSE(IsWindowEnabled(main_window()));
    await(sound_heard, SILENCE);
    EXPECT_EQ(error_box_text(), FATAL_TEXT);
    EXPECT_EQ(exit_code(), 1U);
}

TEST_F(Window, AFatalReportLeavesFullScreenToBeSeen) {
    play_cartridge();
    press_in_window(VK_ESCAPE);
    await(is_full_screen);
    {
        const HeldKey key(VK_UP);
        const Dialog box("Error");
    }
    await(is_full_screen, false);
    EXPECT_EQ(error_box_text(), FATAL_TEXT);
    EXPECT_EQ(exit_code(), 1U);
}

}  // namespace
