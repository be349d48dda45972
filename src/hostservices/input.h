// The keyboard and the game controller, read through DirectInput 8 and mapped onto the buttons of two joypads.
#pragma once

#include <cstdint>

enum class joypad_button : uint8_t {
    up,
    down,
    left,
    right,
    a,
    b,
    c,
    option,
    pause,
    star,
    hash,
    keypad_0,
    keypad_1,
    keypad_2,
    keypad_3,
    keypad_4,
    keypad_5,
    keypad_6,
    keypad_7,
    keypad_8,
    keypad_9,
};

inline constexpr int JOYPAD_COUNT = 2;
inline constexpr int JOYPAD_BUTTON_COUNT = 21;

// Reads the devices. Every question about inputs is answered from the last poll.
void input_poll();

bool joypad_button_pressed(int pad, joypad_button button);
