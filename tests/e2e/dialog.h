// A dialog, property sheet or message box of the program under test, worked from outside. Of a sheet, the controls of
// the page on top can be reached.
#pragma once

#include <windows.h>

#include <string>

class Dialog {
public:
    // Waits until it is on the screen and has the keyboard.
    explicit Dialog(const std::string& caption);

    bool is_open() const { return IsWindow(window_); }
    std::string text(int id) const;
    bool is_ticked(int id) const;

    void turn_to_page(int index) const;
    void type(int id, const std::string& text) const;

    // These three return when the dialog has dealt with them.
    void click(int id) const;
    void press_in(int id, BYTE key) const;
    void command(int id) const;  // What the dialog manager makes of Esc (IDCANCEL) or Enter (IDOK).

    // For a button that opens another dialog.
    void click_and_go_on(int id) const;

    void close_with(int id) const;
    void await_closed() const;

private:
    HWND control(int id) const;

    HWND window_ = nullptr;
};

// Waits for an "Error" box, closes it, and gives what it said.
std::string error_box_text();
