// What the console needs of its host: the joypads' buttons, the frame texture, the sound output, the fatal report and
// the run-time settings. The Windows files of hostservices implement it, and the tests link a fake in their place.
// Besides, the console takes its frame rate from frame_rate.h, by which the host paces the frames, and names its saves
// with formatted and file_stem and writes them with file_replace, which build for any host and are not faked.
#pragma once

#include <cstdint>
#include <span>

#include "hostservices/fatal_error.h"
#include "hostservices/settings.h"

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

// Opens the frame texture, 1024 x 256 texels of 0xAARRGGBB, and discards what it held. The pitch counts texels.
// A failed lock gives null bits, and is unlocked all the same.
void d3d_lock_frame(uint32_t*& bits, int& pitch);
void d3d_unlock_frame();

// Queues one period of sound. Each channel's samples, however many, are spread over the whole period.
void sound_update(std::span<const int16_t> left, std::span<const int16_t> right, float milliseconds);
