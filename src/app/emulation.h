// Whether the console runs. Sound plays exactly while frames are emulated, so every change of that goes through here.
#pragma once

// Set once an image has been loaded or a disc booted, and never cleared.
inline bool rom_loaded = false;

// Starts or stops the console. Its own state is not touched.
void emu_set_running(bool running);

// A menu, a dialog or a dragged window runs a message loop of its own, which keeps the main loop from its frames.
// Suspensions nest.
void emu_suspend();
void emu_resume();
bool emu_is_suspended();

// The console is started, and not suspended.
bool emu_is_active();

// Suspends the console for as long as it exists.
class Suspension {
public:
    Suspension() { emu_suspend(); }
    ~Suspension() { emu_resume(); }
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;
};
