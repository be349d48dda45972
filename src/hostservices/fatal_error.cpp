#include "hostservices/fatal_error.h"

#include <windows.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "hostservices/display.h"
#include "hostservices/sound.h"

namespace {

BOOL CALLBACK disable_window(HWND window, LPARAM) {
    EnableWindow(window, FALSE);
    return TRUE;
}

// The box runs a message loop of its own, perhaps from the middle of an emulated instruction. Meanwhile no command may
// reach the console, the sound must not loop, and a full-screen picture must not hide the box. A Direct3D device that
// is still there when the process ends can also crash its driver, and spoil the exit code.
void halt_program() {
    sound_shutdown();
    d3d_shutdown();
    EnumThreadWindows(GetCurrentThreadId(), disable_window, 0);
}

}  // namespace

void win_fatal_error(const char* format, ...) {
    std::array<char, 200> text{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);

    halt_program();
    MessageBoxA(GetDesktopWindow(), text.data(), "Error", MB_ICONERROR);
    std::exit(1);
}
