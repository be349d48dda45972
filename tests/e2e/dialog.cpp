#include "e2e/dialog.h"

#include <prsht.h>

#include <array>
#include <bit>
#include <stdexcept>

#include "e2e/await.h"

namespace {

constexpr int MESSAGE_BOX_TEXT = 0xFFFF;

std::string text_of(HWND window) {
    std::array<char, 1024> text{};
    SendMessageA(window, WM_GETTEXT, text.size(), std::bit_cast<LPARAM>(text.data()));
    return text.data();
}

}  // namespace

Dialog::Dialog(const std::string& caption) {
    await(
        [&] {
            window_ = GetForegroundWindow();
            return IsWindowVisible(window_) ? text_of(window_) : "";
        },
        caption);
}

std::string Dialog::text(int id) const { return text_of(control(id)); }

bool Dialog::is_ticked(int id) const { return SendMessageA(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void Dialog::turn_to_page(int index) const { SendMessageA(window_, PSM_SETCURSEL, index, 0); }

void Dialog::type(int id, const std::string& text) const {
    SendMessageA(control(id), WM_SETTEXT, 0, std::bit_cast<LPARAM>(text.c_str()));
}

void Dialog::click(int id) const { SendMessageA(control(id), BM_CLICK, 0, 0); }

void Dialog::command(int id) const { SendMessageA(window_, WM_COMMAND, id, 0); }

void Dialog::press_in(int id, BYTE key) const { SendMessageA(control(id), WM_KEYDOWN, key, 0); }

void Dialog::click_and_go_on(int id) const { PostMessageA(control(id), BM_CLICK, 0, 0); }

void Dialog::close_with(int id) const {
    click_and_go_on(id);
    await_closed();
}

void Dialog::await_closed() const {
    await([&] { return is_open(); }, false);
}

HWND Dialog::control(int id) const {
    if (HWND own = GetDlgItem(window_, id)) return own;
    const auto page = std::bit_cast<HWND>(SendMessageA(window_, PSM_GETCURRENTPAGEHWND, 0, 0));
    if (HWND on_page = GetDlgItem(page, id)) return on_page;
    throw std::runtime_error("\"" + text_of(window_) + "\" has no control " + std::to_string(id));
}

std::string error_box_text() {
    const Dialog box("Error");
    std::string text = box.text(MESSAGE_BOX_TEXT);
    box.close_with(IDOK);
    return text;
}
