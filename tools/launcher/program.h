// A running halvorix.exe, seen from outside as the launcher sees it: a process and its windows.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Program {
public:
    // Starts the program in the current directory. It does not outlive this object.
    explicit Program(const std::wstring& path);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Null until it is on the screen.
    HWND main_window() const;

    // The open dialogs and message boxes, those still being built included.
    std::vector<HWND> dialogs() const;

    // Gives nothing if the program still runs after that time.
    std::optional<DWORD> wait_for_exit(DWORD milliseconds) const;

    // Throws when the program ends or shows a message box first, or takes unreasonably long.
    void wait_until(const std::string& goal, const std::function<bool()>& reached) const;

private:
    std::vector<HWND> windows(const char* window_class) const;
    void check_for_errors() const;

    PROCESS_INFORMATION process_{};
};
