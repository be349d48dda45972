// The keyboard and the game controller, read through DirectInput 8 and mapped onto the buttons of two joypads.
// The console asks for joypad buttons (host.h); the application edits and stores the mapping.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "hostservices/host.h"
#include "hostservices/window_handle.h"

// Names a key, a controller's button or one direction of a controller's axis. Mappings are stored in this form.
//   A key:        bit 24 set, bits 0-7 the DirectInput key code.
//   A controller: bits 16-23 its number, bits 8-15 an axis (0-5) or 15 for a button, bits 0-7 the button's number or
//                 the axis's direction (0 is "+", anything else "-").
using input_id = uint32_t;

using JoypadRow = std::array<input_id, JOYPAD_BUTTON_COUNT>;  // In the order of joypad_button.
using JoypadMap = std::array<JoypadRow, JOYPAD_COUNT>;

inline JoypadMap joypad_map{};

// Opens the keyboard and the first game controller, and puts the default mapping into joypad_map. Every failure is
// fatal.
void input_init(WindowHandle window);
void input_shutdown();

// Like joypad_button_pressed, this answers from the last input_poll.
bool input_is_active(input_id id);

// The first active input: keys come before a controller's buttons, and those before its axes.
std::optional<input_id> input_scan_any();

std::string input_get_name(input_id id);
