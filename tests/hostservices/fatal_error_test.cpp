#include "hostservices/fatal_error.h"

#include <d3d9.h>
#include <dsound.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "hostservices/directx.h"
#include "hostservices/settings.h"
#include "hostservices/sound.h"

namespace {

constexpr int BOX_TEXT_ID = 0xFFFF;

// Runs in the box's own message loop.
void CALLBACK read_and_close_box(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = GetActiveWindow();
    if (!box) return;
    KillTimer(nullptr, timer);
    std::array<char, 300> caption{};
    std::array<char, 300> text{};
    GetWindowTextA(box, caption.data(), caption.size());
    GetDlgItemTextA(box, BOX_TEXT_ID, text.data(), text.size());
    std::fprintf(stderr, "%s: <%s>", caption.data(), text.data());
    EndDialog(box, IDOK);
}

void watch_for_box() { SetTimer(nullptr, 0, USER_TIMER_MINIMUM, read_and_close_box); }

TEST(FatalErrorDeathTest, ShowsAtMost199CharactersAndEndsWithExitCode1EvenWithoutAWindow) {
    watch_for_box();
    EXPECT_EXIT(win_fatal_error("%04X %s", 0xAB, std::string(245, 'x').c_str()), testing::ExitedWithCode(1),
                "Error: <00AB " + std::string(194, 'x') + ">");
}

TEST(FatalErrorDeathTest, ASoundBufferThatCannotBeMadeIsReportedWithItsSettings) {
    watch_for_box();
    settings.sample_rate = 0;
    settings.sound_buffer_samples = 0;
    EXPECT_EXIT(sound_init(GetDesktopWindow()), testing::ExitedWithCode(1),
                "<IDirectSound8_CreateSoundBuffer failed. E_INVALIDARG, 0, 0,");
}

TEST(DirectXError, IsNamedAfterItsConstant) {
    EXPECT_STREQ(hostservices::directx_error_name(D3DERR_DEVICELOST), "D3DERR_DEVICELOST");
    EXPECT_STREQ(hostservices::directx_error_name(static_cast<HRESULT>(0x8ABCDEF0)), "Unknown");
}

}  // namespace
