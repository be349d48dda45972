#include "app/address_dialog.h"

#include "app/dialog.h"
#include "app/window.h"
#include "resources/resource_ids.h"

namespace {

constexpr size_t MAX_FIELD_LENGTH = 4095;

void accept_if_valid(HWND dialog) {
    const auto addresses = addresses_parse(app::control_text(dialog, IDC_DOWNLOAD_ADDRESS, MAX_FIELD_LENGTH),
                                           app::control_text(dialog, IDC_START_ADDRESS, MAX_FIELD_LENGTH));
    if (!addresses) return;
    *static_cast<ImageAddresses*>(app::kept_answer(dialog)) = *addresses;
    EndDialog(dialog, IDOK);
}

bool handle_command(HWND dialog, int control) {
    switch (control) {
        case IDOK: accept_if_valid(dialog); return true;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return true;
        default: return false;
    }
}

INT_PTR CALLBACK address_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_INITDIALOG:
            app::keep_answer(dialog, lparam);
            SetFocus(GetDlgItem(dialog, IDC_DOWNLOAD_ADDRESS));
            return FALSE;
        case WM_COMMAND: return handle_command(dialog, LOWORD(wparam));
        case WM_CLOSE: return handle_command(dialog, IDCANCEL);
        default: return FALSE;
    }
}

}  // namespace

std::optional<ImageAddresses> address_dialog_run() {
    ImageAddresses addresses;
    if (!app::run_dialog(IDD_ADDRESS, main_window, address_dlgproc, &addresses)) return std::nullopt;
    return addresses;
}
