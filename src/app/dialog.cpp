#include "app/dialog.h"

#include <commctrl.h>

#include <bit>
#include <vector>

#include "app/window.h"

namespace app {
namespace {

PROPSHEETPAGEA describe(const SheetPage& page) {
    PROPSHEETPAGEA record{};
    record.dwSize = sizeof record;
    record.dwFlags = page.title != nullptr ? PSP_USETITLE : PSP_DEFAULT;
    record.hInstance = app_instance;
    record.pszTemplate = MAKEINTRESOURCEA(page.template_id);
    record.pszTitle = page.title;
    record.pfnDlgProc = page.procedure;
    return record;
}

}  // namespace

bool run_dialog(int template_id, HWND owner, DLGPROC procedure, void* answer) {
    const auto parameter = std::bit_cast<LPARAM>(answer);
    return DialogBoxParamA(app_instance, MAKEINTRESOURCEA(template_id), owner, procedure, parameter) == IDOK;
}

void keep_answer(HWND dialog, LPARAM parameter) { SetWindowLongPtrA(dialog, DWLP_USER, parameter); }

void* kept_answer(HWND dialog) { return std::bit_cast<void*>(GetWindowLongPtrA(dialog, DWLP_USER)); }

std::string control_text(HWND dialog, int control, size_t max_length) {
    std::string text(max_length + 1, '\0');
    text.resize(GetDlgItemTextA(dialog, control, text.data(), static_cast<int>(text.size())));
    return text;
}

bool run_sheet(const char* caption, std::span<const SheetPage> pages) {
    std::vector<PROPSHEETPAGEA> records;
    for (const SheetPage& page : pages) records.push_back(describe(page));
    PROPSHEETHEADERA header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOCONTEXTHELP;
    header.hwndParent = main_window;
    header.hInstance = app_instance;
    header.pszCaption = caption;
    header.nPages = records.size();
    header.ppsp = records.data();
    return PropertySheetA(&header) > 0;
}

void settings_changed(HWND page) { SendMessageA(GetParent(page), PSM_CHANGED, std::bit_cast<WPARAM>(page), 0); }

bool is_apply(LPARAM notification) {
    return std::bit_cast<const NMHDR*>(notification)->code == static_cast<UINT>(PSN_APPLY);
}

}  // namespace app
