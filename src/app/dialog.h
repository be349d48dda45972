// What the dialogs and the property sheets share.
#pragma once

#include <windows.h>

#include <span>
#include <string>

namespace app {

// Runs a modal dialog, and tells whether it ended with OK.
bool run_dialog(int template_id, HWND owner, DLGPROC procedure, void* answer = nullptr);

// The caller's variable that a dialog fills: the `answer` of run_dialog, which WM_INITDIALOG brings as its parameter.
void keep_answer(HWND dialog, LPARAM parameter);
void* kept_answer(HWND dialog);

std::string control_text(HWND dialog, int control, size_t max_length);

struct SheetPage {
    int template_id;
    DLGPROC procedure;
    const char* title = nullptr;  // Without one, the tab shows the template's caption.
};

// Runs a modal property sheet over the main window, and tells whether it reported that changes were saved.
// Wine reports none after Apply and then Cancel, so the callers compare their records as well.
bool run_sheet(const char* caption, std::span<const SheetPage> pages);

// Tells the sheet that the player has edited this page, which enables Apply.
void settings_changed(HWND page);

// Whether a WM_NOTIFY says that OK or Apply was pressed.
bool is_apply(LPARAM notification);

}  // namespace app
