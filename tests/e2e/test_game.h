// The game that the tests play. It shows a test card with two counters, plays a tone on each channel, and answers three
// buttons of the first joypad: A turns the background ANSWER while it is held, Pause saves the EEPROM, and Up does
// something that is not emulated.
#pragma once

#include <cstdint>

#include "support/bytes.h"

// In the console's RGB mode: five bits of red, five of blue, six of green.
using Rgb16 = uint16_t;

inline constexpr Rgb16 BLACK = 0x0000;
inline constexpr Rgb16 RED = 0xF800;
inline constexpr Rgb16 GREEN = 0x003F;
inline constexpr Rgb16 BLUE = 0x0400;  // Not the full blue that the display clears to.
inline constexpr Rgb16 YELLOW = RED | GREEN;
inline constexpr Rgb16 ANSWER = RED | BLUE;

// A place on the console's 320 x 240 picture.
struct Spot {
    int x;
    int y;
};

// A counter shows as the colour of one pixel.
inline constexpr Spot FRAME_COUNTER{301, 2};  // The frames since the game started.
inline constexpr Spot START_COUNTER{303, 2};  // Goes up each time that it does.

inline constexpr int LEFT_HERTZ = 480;
inline constexpr int RIGHT_HERTZ = 300;

inline constexpr const char* FATAL_TEXT = "DSP: Little-endian mode unhandled.\n";

Bytes test_game(uint32_t origin, Rgb16 background);

Rgb16 test_card_colour(Spot spot, Rgb16 background);
