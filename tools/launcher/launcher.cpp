// The Windows half of `make run`. Halvorix has no command line, so this starts it and opens an image through its menu.
// It works with window messages, which need neither the keyboard focus nor a window manager.
//
//     launcher PROGRAM IMAGE              leaves the program to the player, and ends with its exit code
//     launcher PROGRAM IMAGE SCREENSHOT   lets it play for a few seconds, takes a picture and ends it
#include <windows.h>

#include <dlgs.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "program.h"
#include "resources/resource_ids.h"
#include "screenshot.h"

namespace {

namespace fs = std::filesystem;

constexpr DWORD UNATTENDED_MILLISECONDS = 4000;
constexpr DWORD ANSWER_MILLISECONDS = 1000;

// Halvorix opens files by their ANSI names. A name that has none can still be reached by its short form.
std::wstring ansi_safe(const fs::path& path) {
    BOOL lossy = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.c_str(), -1, nullptr, 0, nullptr, &lossy);
    if (!lossy) return path;
    std::wstring short_path(GetShortPathNameW(path.c_str(), nullptr, 0), L'\0');
    short_path.resize(GetShortPathNameW(path.c_str(), short_path.data(), short_path.size()));
    return short_path;
}

void choose_from_menu(const Program& program, int command) {
    PostMessageA(program.main_window(), WM_COMMAND, command, 0);
}

HWND visible_dialog(const Program& program) {
    const auto dialogs = program.dialogs();
    return !dialogs.empty() && IsWindowVisible(dialogs.front()) ? dialogs.front() : nullptr;
}

// The program answers only from a message loop, so never in the middle of a load or a frame.
bool answers(const Program& program) {
    return SendMessageTimeoutA(program.main_window(), WM_NULL, 0, 0, SMTO_NORMAL, ANSWER_MILLISECONDS, nullptr) != 0;
}

bool is_free_of_dialogs(const Program& program) {
    return answers(program) && IsWindowEnabled(program.main_window()) && program.dialogs().empty();
}

bool asks_for_addresses(const Program& program) {
    HWND dialog = visible_dialog(program);
    return dialog != nullptr && GetDlgItem(dialog, IDC_DOWNLOAD_ADDRESS) != nullptr;
}

void open_image(const Program& program, const fs::path& image) {
    program.wait_until("show its window", [&] { return program.main_window() != nullptr; });
    const bool is_disc = lstrcmpiW(image.extension().c_str(), L".cdi") == 0;
    choose_from_menu(program, is_disc ? IDM_OPEN_CD_IMAGE : IDM_OPEN_ROM);

    HWND dialog = nullptr;
    program.wait_until("ask for a file", [&] {
        dialog = visible_dialog(program);
        return dialog != nullptr && GetDlgItem(dialog, cmb13) != nullptr;
    });
    SendDlgItemMessageW(dialog, cmb13, WM_SETTEXT, 0, std::bit_cast<LPARAM>(ansi_safe(image).c_str()));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);

    program.wait_until("accept the file's name", [&] { return !IsWindow(dialog); });
    program.wait_until("load the image", [&] { return is_free_of_dialogs(program) || asks_for_addresses(program); });
}

int play_unattended(const Program& program, const std::wstring& screenshot) {
    if (asks_for_addresses(program)) {
        throw std::runtime_error{"The image has no header, and without a display nobody can enter its addresses."};
    }
    const ULONGLONG end = GetTickCount64() + UNATTENDED_MILLISECONDS;
    program.wait_until("play", [&] { return GetTickCount64() >= end && is_free_of_dialogs(program); });
    screenshot_write(program.main_window(), screenshot);

    choose_from_menu(program, IDM_EXIT);
    program.wait_until("exit", [&] { return program.wait_for_exit(0) == DWORD{EXIT_SUCCESS}; });
    return EXIT_SUCCESS;
}

int leave_to_player(const Program& program) {
    SetForegroundWindow(GetLastActivePopup(program.main_window()));
    return program.wait_for_exit(INFINITE) == DWORD{EXIT_SUCCESS} ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int wmain(int count, wchar_t** arguments) try {
    if (count != 3 && count != 4) throw std::runtime_error{"Usage: launcher PROGRAM IMAGE [SCREENSHOT]"};
    SetCurrentDirectoryW(ansi_safe(fs::current_path()).c_str());  // It becomes the folder for saved games.
    const Program program{arguments[1]};
    open_image(program, fs::absolute(arguments[2]));  // Wine makes a Windows path of a Unix one here.
    return count == 4 ? play_unattended(program, arguments[3]) : leave_to_player(program);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
