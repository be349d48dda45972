#include "app/about_box.h"

#include <bit>

#include "app/dialog.h"
#include "app/window.h"
#include "hostservices/formatted.h"
#include "resources/resource_ids.h"

namespace {

constexpr const char* VERSION = "0.91";

INT_PTR CALLBACK about_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: SetDlgItemTextA(dialog, IDC_VERSION, formatted("Version %s", VERSION).c_str()); break;
        case WM_COMMAND:
            if (LOWORD(wparam) == IDOK) EndDialog(dialog, IDOK);
            break;
        case WM_CLOSE: EndDialog(dialog, IDCANCEL); break;
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC: return std::bit_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
        default: break;
    }
    return FALSE;
}

}  // namespace

void about_box_run() { app::run_dialog(IDD_ABOUT, main_window, about_dlgproc); }
