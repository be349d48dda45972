#include "console/joypad.h"

#include <array>
#include <optional>

#include "console/bits.h"
#include "hostservices/host.h"

namespace {

using enum joypad_button;

// What one row connects to a port, lowest bit first.
template <size_t COLUMNS>
using Row = std::array<std::optional<joypad_button>, COLUMNS>;

constexpr int ROW_COUNT = 4;

constexpr std::array<Row<4>, ROW_COUNT> JOYSTICK_ROWS{{
    {up, down, left, right},
    {star, keypad_7, keypad_4, keypad_1},
    {keypad_0, keypad_8, keypad_5, keypad_2},
    {hash, keypad_9, keypad_6, keypad_3},
}};

constexpr std::array<Row<2>, ROW_COUNT> JOYBUTS_ROWS{{
    {pause, a},
    {std::nullopt, b},
    {std::nullopt, c},
    {std::nullopt, option},
}};

// The nibble that selects each row. The second joypad's select lines run the other way round.
constexpr std::array<std::array<uint32_t, ROW_COUNT>, JOYPAD_COUNT> ROW_SELECTS{{
    {0xE, 0xD, 0xB, 0x7},
    {0x7, 0xB, 0xD, 0xE},
}};

// One bit for each button held in the selected rows, the first joypad's columns lowest.
template <size_t COLUMNS>
uint32_t held_buttons(uint16_t select, const std::array<Row<COLUMNS>, ROW_COUNT>& rows) {
    uint32_t held = 0;
    for (int pad = 0; pad < JOYPAD_COUNT; pad++) {
        for (int row = 0; row < ROW_COUNT; row++) {
            if (bits(select, 4 * pad, 4 * pad + 3) != ROW_SELECTS[pad][row]) continue;
            for (size_t column = 0; column < COLUMNS; column++) {
                const auto button = rows[row][column];
                if (button && joypad_button_pressed(pad, *button)) held |= 1U << (pad * COLUMNS + column);
            }
        }
    }
    return held;
}

}  // namespace

uint16_t joypad_read_joystick(uint16_t select) { return low_word(~(held_buttons(select, JOYSTICK_ROWS) << 8)); }

uint16_t joypad_read_buttons(uint16_t select) { return low_word(~held_buttons(select, JOYBUTS_ROWS)); }
