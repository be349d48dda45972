#include "app/key_capture.h"

#include "app/dialog.h"
#include "resources/resource_ids.h"

namespace {

constexpr UINT_PTR POLL_TIMER = 20000;
constexpr UINT POLL_MILLISECONDS = 16;

void finish(HWND dialog, int result) {
    KillTimer(dialog, POLL_TIMER);
    EndDialog(dialog, result);
}

void capture_if_active(HWND dialog) {
    input_poll();
    const auto input = input_scan_any();
    if (!input) return;
    *static_cast<input_id*>(app::kept_answer(dialog)) = *input;
    finish(dialog, IDOK);
}

INT_PTR CALLBACK keycapture_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        app::keep_answer(dialog, lparam);
        SetTimer(dialog, POLL_TIMER, POLL_MILLISECONDS, nullptr);
    } else if (message == WM_TIMER) {
        capture_if_active(dialog);
    } else if (message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL)) {
        finish(dialog, IDCANCEL);
    } else {
        return FALSE;
    }
    return TRUE;
}

}  // namespace

std::optional<input_id> key_capture_run(HWND page) {
    input_id input{};
    if (!app::run_dialog(IDD_KEY_CAPTURE, page, keycapture_dlgproc, &input)) return std::nullopt;
    return input;
}
