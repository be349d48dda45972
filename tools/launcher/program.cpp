#include "program.h"

#include <array>
#include <bit>
#include <stdexcept>

namespace {

constexpr const char* MAIN_WINDOW_CLASS = "HX";
constexpr const char* DIALOG_CLASS = "#32770";
constexpr int MESSAGE_BOX_TEXT = 0xFFFF;

constexpr DWORD POLL_MILLISECONDS = 20;
constexpr DWORD PATIENCE_MILLISECONDS = 120'000;

std::string text_of(HWND window) {
    std::array<char, 4200> text{};
    SendMessageTimeoutA(window, WM_GETTEXT, text.size(), std::bit_cast<LPARAM>(text.data()), SMTO_NORMAL,
                        PATIENCE_MILLISECONDS, nullptr);
    return text.data();
}

}  // namespace

Program::Program(const std::wstring& path) {
    STARTUPINFOW start_up{};
    start_up.cb = sizeof start_up;
    if (!CreateProcessW(path.c_str(), nullptr, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start_up, &process_)) {
        throw std::runtime_error{"Halvorix could not be started: error " + std::to_string(GetLastError()) + "."};
    }
}

Program::~Program() {
    TerminateProcess(process_.hProcess, EXIT_FAILURE);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND Program::main_window() const {
    const auto found = windows(MAIN_WINDOW_CLASS);
    return !found.empty() && IsWindowVisible(found.front()) ? found.front() : nullptr;
}

std::vector<HWND> Program::dialogs() const { return windows(DIALOG_CLASS); }

std::optional<DWORD> Program::wait_for_exit(DWORD milliseconds) const {
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return std::nullopt;
    DWORD exit_code = EXIT_FAILURE;
    GetExitCodeProcess(process_.hProcess, &exit_code);
    return exit_code;
}

void Program::wait_until(const std::string& goal, const std::function<bool()>& reached) const {
    const ULONGLONG deadline = GetTickCount64() + PATIENCE_MILLISECONDS;
    while (!reached()) {
        check_for_errors();
        if (GetTickCount64() > deadline) throw std::runtime_error{"Halvorix did not " + goal + " in time."};
        Sleep(POLL_MILLISECONDS);
    }
}

std::vector<HWND> Program::windows(const char* window_class) const {
    std::vector<HWND> found;
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, window_class, nullptr)) != nullptr;) {
        if (GetWindowThreadProcessId(window, nullptr) == process_.dwThreadId) found.push_back(window);
    }
    return found;
}

void Program::check_for_errors() const {
    if (const auto exit_code = wait_for_exit(0)) {
        throw std::runtime_error{"Halvorix ended early, with exit code " + std::to_string(*exit_code) + "."};
    }
    for (HWND dialog : dialogs()) {
        HWND message = GetDlgItem(dialog, MESSAGE_BOX_TEXT);
        if (IsWindowVisible(message)) throw std::runtime_error{"Halvorix reports: " + text_of(message)};
    }
}
