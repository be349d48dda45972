#include "app/settings_sheet.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <functional>

#include "app/config.h"
#include "app/dialog.h"
#include "resources/resource_ids.h"

namespace {

constexpr int VIDEO_PAGE = 1;
constexpr int SOUND_PAGE = 2;

HWND sheet = nullptr;

BOOL CALLBACK note_sheet(HWND window, LPARAM) {
    if (IsWindowVisible(window)) sheet = window;
    return TRUE;
}

// The sheet is modal, so the player acts from a timer in its message loop.
bool run_sheet_with(const std::function<void()>& actions) {
    static std::function<void()> player;
    player = actions;
    sheet = nullptr;
    SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR timer, DWORD) {
        EnumThreadWindows(GetCurrentThreadId(), note_sheet, 0);
        if (sheet == nullptr) return;
        KillTimer(nullptr, timer);
        player();
    });
    return settings_sheet_run();
}

HWND turn_to(int page) {
    PropSheet_SetCurSel(sheet, nullptr, page);
    return PropSheet_GetCurrentPageHwnd(sheet);
}

void tick(int box) {
    HWND page = turn_to(VIDEO_PAGE);
    CheckDlgButton(page, box, BST_CHECKED);
    SendMessageA(page, WM_COMMAND, box, 0);
}

void press(int button) { SendMessageA(sheet, PSM_PRESSBUTTON, button, 0); }

TEST(SettingsSheet, CancelDiscardsOnlyWhatWasNotApplied) {
    host_config = {};
    EXPECT_FALSE(run_sheet_with([] {
        tick(IDC_FULLSCREEN);
        press(PSBTN_CANCEL);
    }));
    EXPECT_EQ(host_config, HostConfig{});

    EXPECT_TRUE(run_sheet_with([] {
        tick(IDC_BILINEAR_FILTER);
        press(PSBTN_APPLYNOW);
        tick(IDC_FULLSCREEN);
        press(PSBTN_CANCEL);
    }));
    EXPECT_EQ(host_config, HostConfig{.cfg_bilinear_filter = 1});
}

TEST(SettingsSheet, DamagedIndicesShowAsDefaultsOrAsNoChoice) {
    host_config = {.cfg_show_fps = 7,
                   .cfg_sound_mode = SoundMode{4},
                   .cfg_rate_index = 7,
                   .cfg_latency_index = -5,
                   .cfg_buffer_index = 1000};
    EXPECT_TRUE(run_sheet_with([] {
        HWND page = turn_to(SOUND_PAGE);
        EXPECT_EQ(app::control_text(page, IDC_LATENCY_TEXT, 99), "100 ms");
        EXPECT_EQ(app::control_text(page, IDC_BUFFER_TEXT, 99), "10000 samples");
        press(PSBTN_OK);
    }));
    // The Video page was never shown, so it has written nothing.
    EXPECT_EQ(host_config, (HostConfig{.cfg_show_fps = 7, .cfg_sound_mode = SoundMode{-1}, .cfg_rate_index = -1}));
}

}  // namespace
