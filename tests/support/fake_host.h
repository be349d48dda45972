// Stands in for the Windows host under the console, with all that hostservices/host.h declares: it holds the joypads
// and keeps the picture and the sound, and its fatal report throws.
#pragma once

#include <cstdint>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "hostservices/host.h"
#include "support/bytes.h"
#include "support/m68k_program.h"

struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FakeHost {
    static constexpr int TEXTURE_PITCH = 1040;  // Wider than the texture, as a driver may have it.
    static constexpr int TEXTURE_LINES = 256;

    struct SoundPeriod {
        std::vector<int16_t> left;
        std::vector<int16_t> right;
        float milliseconds;
    };

    using Buttons = std::set<std::pair<int, joypad_button>>;

    Buttons held;    // What the player holds now.
    Buttons polled;  // What the last input_poll saw.

    // Starts out as rubbish, as a texture whose contents were discarded does.
    std::vector<uint32_t> texture = std::vector<uint32_t>(TEXTURE_PITCH * TEXTURE_LINES, 0xDEADBEEF);
    bool lock_fails = false;
    int unlock_count = 0;

    bool records_sound = true;  // Recording allocates, which a measurement must not.
    std::vector<SoundPeriod> sound;
    size_t samples_received = 0;

    uint32_t texel(int x, int y) const { return texture.at(y * TEXTURE_PITCH + x); }
};

inline FakeHost fake_host;

// Gives a fresh host, the default settings with sound on, and a console that has just been switched on.
void power_on_console();

// Both work in console byte order on any memory, the cartridge included.
void put_bytes(uint32_t address, std::span<const uint8_t> bytes);
Bytes get_bytes(uint32_t address, size_t count);

// Puts the program into memory and resets the console to run it.
void start_program(const M68kProgram& program);
