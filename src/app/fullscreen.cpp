#include "app/fullscreen.h"

#include "app/window.h"
#include "hostservices/display.h"

namespace {

bool fullscreen_active = false;
RECT saved_window_rect{};

void leave_fullscreen() {
    d3d_reset(main_window, false);
    fullscreen_active = false;
    ShowWindow(main_window, SW_MINIMIZE);
    ShowWindow(main_window, SW_RESTORE);
    const auto [left, top, right, bottom] = saved_window_rect;
    MoveWindow(main_window, left, top, right - left, bottom - top, TRUE);
}

}  // namespace

void win_toggle_fullscreen() {
    if (fullscreen_active) {
        leave_fullscreen();
    } else {
        win_enter_fullscreen();
    }
}

void win_enter_fullscreen() {
    if (fullscreen_active) return;
    GetWindowRect(main_window, &saved_window_rect);
    d3d_reset(main_window, true);
    fullscreen_active = true;
}
