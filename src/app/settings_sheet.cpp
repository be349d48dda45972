#include "app/settings_sheet.h"

#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/config.h"
#include "app/dialog.h"
#include "hostservices/formatted.h"
#include "resources/resource_ids.h"

namespace {

// The folder browser needs OLE on its thread.
class OleSession {
public:
    OleSession() : initialised_{SUCCEEDED(OleInitialize(nullptr))} {}
    ~OleSession() {
        if (initialised_) OleUninitialize();
    }
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;

private:
    bool initialised_;
};

std::optional<std::string> choose_folder(HWND page) {
    const OleSession ole;
    BROWSEINFOA request{};
    request.hwndOwner = page;
    request.ulFlags = BIF_EDITBOX | BIF_VALIDATE | BIF_NEWDIALOGSTYLE | BIF_BROWSEINCLUDEURLS | BIF_SHAREABLE;
    const std::unique_ptr<ITEMIDLIST, decltype(&CoTaskMemFree)> folder{SHBrowseForFolderA(&request), CoTaskMemFree};
    std::array<char, MAX_PATH> path{};
    if (!folder || !SHGetPathFromIDListA(folder.get(), path.data())) return std::nullopt;
    return path.data();
}

void browse_for_eeprom_folder(HWND page) {
    const auto folder = choose_folder(page);
    if (!folder) return;
    SetDlgItemTextA(page, IDC_EEPROM_FOLDER, folder->c_str());
    app::settings_changed(page);
}

void apply_general_page(HWND page) {
    host_config.set_eeprom_folder(app::control_text(page, IDC_EEPROM_FOLDER, HostConfig::MAX_FOLDER_LENGTH));
}

INT_PTR CALLBACK general_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) SetDlgItemTextA(page, IDC_EEPROM_FOLDER, host_config.eeprom_folder().c_str());
    if (message == WM_COMMAND && wparam == IDC_BROWSE) browse_for_eeprom_folder(page);
    if (message == WM_COMMAND && HIWORD(wparam) == EN_CHANGE) app::settings_changed(page);
    if (message == WM_NOTIFY && app::is_apply(lparam)) apply_general_page(page);
    return FALSE;
}

struct CheckBox {
    WORD id;
    int32_t HostConfig::*field;
};

constexpr std::array CHECK_BOXES{
    CheckBox{IDC_FULLSCREEN, &HostConfig::cfg_fullscreen},
    CheckBox{IDC_SHOW_FPS, &HostConfig::cfg_show_fps},
    CheckBox{IDC_LIMIT_60HZ, &HostConfig::cfg_limit_60hz},
    CheckBox{IDC_BILINEAR_FILTER, &HostConfig::cfg_bilinear_filter},
};

INT_PTR CALLBACK video_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
    for (const CheckBox& box : CHECK_BOXES) {
        int32_t& value = host_config.*box.field;
        if (message == WM_INITDIALOG) CheckDlgButton(page, box.id, value != 0 ? BST_CHECKED : BST_UNCHECKED);
        if (message == WM_COMMAND && wparam == box.id) app::settings_changed(page);
        if (message == WM_NOTIFY && app::is_apply(lparam)) value = IsDlgButtonChecked(page, box.id) == BST_CHECKED;
    }
    return FALSE;
}

// In the order of SoundMode and of SOUND_RATES.
constexpr std::array SOUND_MODE_NAMES{"Sound Enabled", "Enabled, no sound output", "No Sound, DSP Enabled", "No Sound"};
constexpr std::array SOUND_RATE_NAMES{"8000 hz",  "11025 hz", "16000 hz", "22050 hz",
                                      "32000 hz", "44100 hz", "48000 hz"};
static_assert(SOUND_RATE_NAMES.size() == SOUND_RATES.size());

// An index without an entry selects nothing.
void fill_list(HWND page, int list, std::span<const char* const> names, int32_t selected) {
    for (const char* name : names) SendDlgItemMessageA(page, list, CB_ADDSTRING, 0, std::bit_cast<LPARAM>(name));
    SendDlgItemMessageA(page, list, CB_SETCURSEL, selected, 0);
}

int32_t selected_entry(HWND page, int list) {
    return static_cast<int32_t>(SendDlgItemMessageA(page, list, CB_GETCURSEL, 0, 0));
}

// A track bar whose position is an index into a table, with a text beside it that shows the entry.
struct Slider {
    int bar;
    int text;
    std::span<const int> values;
    const char* format;

    int32_t position(HWND page) const { return static_cast<int32_t>(SendDlgItemMessageA(page, bar, TBM_GETPOS, 0, 0)); }

    void show_value(HWND page) const { SetDlgItemTextA(page, text, formatted(format, values[position(page)]).c_str()); }

    void fill(HWND page, int32_t index) const {
        SendDlgItemMessageA(page, bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, values.size() - 1));
        SendDlgItemMessageA(page, bar, TBM_SETTICFREQ, 1, 0);
        SendDlgItemMessageA(page, bar, TBM_SETPOS, TRUE, index);
        show_value(page);
    }
};

constexpr Slider LATENCY_SLIDER{IDC_LATENCY_BAR, IDC_LATENCY_TEXT, SOUND_LATENCIES_MS, "%d ms"};
constexpr Slider BUFFER_SLIDER{IDC_BUFFER_BAR, IDC_BUFFER_TEXT, SOUND_BUFFER_SIZES, "%d samples"};

void fill_sound_page(HWND page) {
    LATENCY_SLIDER.fill(page, host_config.latency_index());
    BUFFER_SLIDER.fill(page, host_config.buffer_index());
    fill_list(page, IDC_SOUND_MODE, SOUND_MODE_NAMES, static_cast<int32_t>(host_config.cfg_sound_mode));
    fill_list(page, IDC_SOUND_RATE, SOUND_RATE_NAMES, host_config.cfg_rate_index);
}

void slider_moved(HWND page) {
    LATENCY_SLIDER.show_value(page);
    BUFFER_SLIDER.show_value(page);
    app::settings_changed(page);
}

void apply_sound_page(HWND page) {
    host_config.cfg_latency_index = LATENCY_SLIDER.position(page);
    host_config.cfg_buffer_index = BUFFER_SLIDER.position(page);
    host_config.cfg_sound_mode = SoundMode{selected_entry(page, IDC_SOUND_MODE)};
    host_config.cfg_rate_index = selected_entry(page, IDC_SOUND_RATE);
}

INT_PTR CALLBACK sound_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) fill_sound_page(page);
    if (message == WM_COMMAND && HIWORD(wparam) == CBN_SELENDOK) app::settings_changed(page);
    if (message == WM_HSCROLL) slider_moved(page);
    if (message == WM_NOTIFY && app::is_apply(lparam)) apply_sound_page(page);
    return FALSE;
}

constexpr std::array PAGES{
    app::SheetPage{IDD_GENERAL, general_dlgproc},
    app::SheetPage{IDD_VIDEO, video_dlgproc},
    app::SheetPage{IDD_SOUND, sound_dlgproc},
};

}  // namespace

bool settings_sheet_run() {
    const HostConfig before = host_config;
    return app::run_sheet("Settings", PAGES) || host_config != before;
}
