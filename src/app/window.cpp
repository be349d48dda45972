#include "app/window.h"

#include <utility>

#include "app/commands.h"
#include "app/emulation.h"
#include "app/fullscreen.h"
#include "hostservices/display.h"
#include "hostservices/settings.h"
#include "resources/resource_ids.h"

namespace {

constexpr const char* WINDOW_CLASS = "HX";
constexpr DWORD WINDOW_STYLE = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX;

// Esc closes a menu or a dialog as it goes down, so its release reaches the main window, for which it was not meant.
bool escape_pressed_elsewhere = false;

void keyboard_returned() { escape_pressed_elsewhere = GetKeyState(VK_ESCAPE) < 0; }

void key_released(HWND window, WPARAM key) {
    if (emu_is_suspended()) return;
    switch (key) {
        case VK_ESCAPE:
            if (!std::exchange(escape_pressed_elsewhere, false)) win_toggle_fullscreen();
            break;
        case VK_F1: SendMessageA(window, WM_COMMAND, IDM_RESET, 0); break;
        case VK_F2: SendMessageA(window, WM_COMMAND, IDM_START, 0); break;
        case VK_F3: SendMessageA(window, WM_COMMAND, IDM_STOP, 0); break;
        case VK_F11: settings.show_fps = !settings.show_fps; break;
        default: break;
    }
}

void paint(HWND window) {
    DefWindowProcA(window, WM_PAINT, 0, 0);
    if (emu_is_active()) return;  // The next frame is about to be shown.
    d3d_repaint();
    ValidateRect(window, nullptr);
}

LRESULT CALLBACK win_wndproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_DESTROY: PostQuitMessage(0); return 0;
        case WM_PAINT: paint(window); return 0;
        case WM_KEYUP: key_released(window, wparam); return 0;
        case WM_COMMAND: command_run(LOWORD(wparam)); return 0;
        case WM_SETFOCUS: keyboard_returned(); break;
        case WM_ENTERMENULOOP:
        case WM_ENTERSIZEMOVE: emu_suspend(); break;
        case WM_EXITMENULOOP:
        case WM_EXITSIZEMOVE:
            emu_resume();
            keyboard_returned();
            break;
        default: break;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

// The frame is measured rather than worked out from the system metrics, which miss by a pixel and so blur the picture.
void resize_client_area(HWND window, int width, int height) {
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + width - client.right,
                 outer.bottom - outer.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

bool win_register_class() {
    WNDCLASSEXA window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = win_wndproc;
    window_class.hInstance = app_instance;
    window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    window_class.lpszMenuName = MAKEINTRESOURCEA(IDR_MAIN_MENU);
    window_class.lpszClassName = WINDOW_CLASS;
    return RegisterClassExA(&window_class) != 0;
}

bool win_create_window(int client_width, int client_height) {
    main_window = CreateWindowExA(0, WINDOW_CLASS, "Halvorix", WINDOW_STYLE, CW_USEDEFAULT, CW_USEDEFAULT, client_width,
                                  client_height, nullptr, nullptr, app_instance, nullptr);
    if (main_window == nullptr) return false;
    resize_client_area(main_window, client_width, client_height);
    return true;
}

void win_show_error(const std::string& text) {
    const Suspension suspension;
    MessageBoxA(main_window, text.c_str(), "Error", MB_ICONERROR);
}
