// What the input devices held at the last poll. The DirectInput side writes it; the input codes are read against it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "hostservices/input.h"

namespace hostservices {

inline constexpr int KEY_COUNT = 256;
inline constexpr int AXIS_COUNT = 6;  // X, Y and Z, then the rotations about them.
inline constexpr int CONTROLLER_BUTTON_COUNT = 128;

// An axis counts as pushed once it is more than the dead zone away from its centre.
struct AxisRange {
    int32_t center = 0;
    int32_t dead_zone = 0;
};

AxisRange axis_calibrate(int32_t min, int32_t max);

struct Axis {
    std::optional<AxisRange> range;  // None for an axis that the controller lacks.
    int32_t position = 0;
};

// As it is constructed, it stands for a controller that is not there.
struct JoystickInfo {
    std::string name;
    std::array<Axis, AXIS_COUNT> axes{};
    std::array<uint8_t, CONTROLLER_BUTTON_COUNT> buttons{};
};

// Bit 7 of a key's or a button's byte is set while it is held.
inline std::array<uint8_t, KEY_COUNT> key_state{};
inline JoystickInfo joystick_info;  // Controller 0, the only one that is ever opened.

extern const JoypadMap default_joypad_map;

}  // namespace hostservices
