#include "app/emulation.h"

#include "hostservices/sound.h"

namespace {

bool emu_running = false;
int suspensions = 0;

void update_sound() {
    if (emu_is_active()) {
        sound_play();
    } else {
        sound_stop();
    }
}

}  // namespace

void emu_set_running(bool running) {
    emu_running = running;
    update_sound();
}

void emu_suspend() {
    ++suspensions;
    update_sound();
}

void emu_resume() {
    if (emu_is_suspended()) --suspensions;
    update_sound();
}

bool emu_is_suspended() { return suspensions > 0; }

bool emu_is_active() { return emu_running && !emu_is_suspended(); }
