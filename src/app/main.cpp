// The program's one thread from start to end: start-up, the main loop and shutdown.
#include <windows.h>

#include <commctrl.h>

#include "app/config.h"
#include "app/emulation.h"
#include "app/frame_clock.h"
#include "app/registry.h"
#include "app/window.h"
#include "console/cd/cd_image.h"
#include "console/eeprom.h"
#include "console/system.h"
#include "hostservices/display.h"
#include "hostservices/fatal_error.h"
#include "hostservices/formatted.h"
#include "hostservices/input.h"
#include "hostservices/settings.h"
#include "hostservices/sound.h"

namespace {

constexpr DWORD IDLE_MILLISECONDS = 16;

int64_t counter_frequency() {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

int64_t counter_now() {
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    return count.QuadPart;
}

void start_up(HINSTANCE instance) {
    GetCurrentDirectoryA(host_config.cfg_eeprom_folder.size(), host_config.cfg_eeprom_folder.data());
    app_instance = instance;
    if (!win_register_class()) win_fatal_error("win_register_class failed.");
    if (!win_create_window(DISPLAY_WIDTH, DISPLAY_HEIGHT)) win_fatal_error("win_create_window failed.");
    config_load();
    config_apply();
    d3d_init(main_window, DISPLAY_WIDTH, DISPLAY_HEIGHT);
    sound_init(main_window);
    input_init(main_window);
    cdimage_alloc_buffer();
    joypads_load();
    ShowWindow(main_window, SW_SHOWNORMAL);
    UpdateWindow(main_window);
    InitCommonControls();
    system_init();
}

// False once the program has been asked to end.
bool drain_messages() {
    bool carry_on = true;
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) carry_on = false;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return carry_on;
}

void run_frame(FrameClock& clock) {
    while (settings.limit_60hz && !clock.frame_is_due(counter_now())) {
        // Sleep is too coarse to hit the moment.
    }
    clock.begin_frame(counter_now());
    system_run_frame();
    d3d_draw_frame();
    if (settings.show_fps) d3d_draw_text(clock.rate_text().data(), 1, 1);
    d3d_present();
    if (const auto path = eeprom_take_save_failure())
        win_show_error(formatted("Couldn't save EEPROM file %s", path->c_str()));
}

void main_loop() {
    FrameClock clock{counter_frequency(), counter_now()};
    for (bool carry_on = true; carry_on;) {
        carry_on = drain_messages();
        if (emu_is_active()) {
            run_frame(clock);
        } else {
            Sleep(IDLE_MILLISECONDS);
        }
    }
}

void shut_down() {
    cdimage_shutdown();
    system_free_memory();
    d3d_shutdown();
    sound_shutdown();
    input_shutdown();
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int) {
    start_up(hInstance);
    main_loop();
    shut_down();
    return 0;
}
