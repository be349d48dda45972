#include "e2e/player.h"

namespace {

using Sound = Player;

TEST_F(Sound, PausesWhileAMenuOrADialogIsOpen) {
    play_cartridge();
    await(sound_heard, THE_TONE);

    open_menu('F');
    await(sound_heard, SILENCE);
    close_menu();
    await(sound_heard, THE_TONE);

    const Dialog sheet = open_controllers();
    await(sound_heard, SILENCE);
    sheet.close_with(IDCANCEL);
    await(sound_heard, THE_TONE);
}

TEST_F(Sound, StaysOffWhileTheConsoleIsStopped) {
    play_cartridge();
    await(sound_heard, THE_TONE);
    press_in_window(VK_F3);
    await(sound_heard, SILENCE);

    open_menu('F');
    close_menu();
    await(stands_still);
    await(sound_heard, SILENCE);

    open_controllers().close_with(IDCANCEL);
    await(stands_still);
    await(sound_heard, SILENCE);

    press_in_window(VK_F2);
    await(sound_heard, THE_TONE);
}

TEST_F(Sound, KeepsItsPitchAtAnotherRateAndWithALatencyLongerThanTheBuffer) {
    const Dialog sheet = open_settings(sound_page);
    sheet.press_in(IDC_SOUND_RATE, VK_DOWN);
    sheet.press_in(IDC_LATENCY_BAR, VK_RIGHT);
    sheet.press_in(IDC_LATENCY_BAR, VK_RIGHT);
    EXPECT_EQ(sheet.text(IDC_SOUND_RATE), "48000 hz");
    EXPECT_EQ(sheet.text(IDC_LATENCY_TEXT), "333 ms");
    EXPECT_EQ(sheet.text(IDC_BUFFER_TEXT), "10000 samples");
    sheet.close_with(IDOK);

    play_cartridge();
    await(sound_heard, THE_TONE);
}

TEST_F(Sound, IsNotPlayedInTheModeWithoutOutput) {
    play_cartridge();
    await(sound_heard, THE_TONE);

    const Dialog sheet = open_settings(sound_page);
    sheet.press_in(IDC_SOUND_MODE, VK_DOWN);
    EXPECT_EQ(sheet.text(IDC_SOUND_MODE), "Enabled, no sound output");
    sheet.close_with(IDOK);
    await(frame_count, testing::Gt(frame_count() + 30));
    await(sound_heard, SILENCE);
}

}  // namespace
