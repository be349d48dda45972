#include "app/controller_sheet.h"

#include <array>

#include "app/dialog.h"
#include "app/key_capture.h"
#include "hostservices/input.h"
#include "resources/resource_ids.h"

namespace {

// In the order of joypad_button.
constexpr std::array<int, JOYPAD_BUTTON_COUNT> EDIT_IDS{
    IDC_JOYPAD_UP,     IDC_JOYPAD_DOWN,  IDC_JOYPAD_LEFT, IDC_JOYPAD_RIGHT, IDC_JOYPAD_A, IDC_JOYPAD_B, IDC_JOYPAD_C,
    IDC_JOYPAD_OPTION, IDC_JOYPAD_PAUSE, IDC_JOYPAD_STAR, IDC_JOYPAD_HASH,  IDC_JOYPAD_0, IDC_JOYPAD_1, IDC_JOYPAD_2,
    IDC_JOYPAD_3,      IDC_JOYPAD_4,     IDC_JOYPAD_5,    IDC_JOYPAD_6,     IDC_JOYPAD_7, IDC_JOYPAD_8, IDC_JOYPAD_9,
};

constexpr int set_button_id(int button) { return EDIT_IDS[button] + 1; }

// What the pages show. A row reaches joypad_map only when its page is applied.
JoypadMap working_map;

void show_input(HWND page, int pad, int button) {
    SetDlgItemTextA(page, EDIT_IDS[button], input_get_name(working_map[pad][button]).c_str());
}

void fill_page(HWND page, int pad) {
    working_map[pad] = joypad_map[pad];
    for (int button = 0; button < JOYPAD_BUTTON_COUNT; ++button) show_input(page, pad, button);
}

void assign_input(HWND page, int pad, int button) {
    const auto input = key_capture_run(page);
    if (!input) return;
    working_map[pad][button] = *input;
    app::settings_changed(page);
    show_input(page, pad, button);
}

void handle_command(HWND page, int pad, int control) {
    for (int button = 0; button < JOYPAD_BUTTON_COUNT; ++button) {
        if (control == set_button_id(button)) assign_input(page, pad, button);
    }
}

template <int pad>
INT_PTR CALLBACK joypad_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) fill_page(page, pad);
    if (message == WM_COMMAND) handle_command(page, pad, LOWORD(wparam));
    if (message == WM_NOTIFY && app::is_apply(lparam)) joypad_map[pad] = working_map[pad];
    return FALSE;
}

constexpr std::array PAGES{
    app::SheetPage{IDD_JOYPAD, joypad_dlgproc<0>, "Joypad #1"},
    app::SheetPage{IDD_JOYPAD, joypad_dlgproc<1>, "Joypad #2"},
};

}  // namespace

bool controller_sheet_run() {
    const JoypadMap before = joypad_map;
    return app::run_sheet("Controller Settings", PAGES) || joypad_map != before;
}
