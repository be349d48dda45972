#include "hostservices/formatted.h"
#include "hostservices/input.h"
#include "hostservices/input_state.h"
#include "hostservices/key_names.h"

using namespace hostservices;

namespace {

constexpr input_id KEY_FLAG = 1 << 24;
constexpr uint8_t BUTTON_KIND = 15;
constexpr uint8_t X_AXIS = 0;
constexpr uint8_t Y_AXIS = 1;
constexpr uint8_t PLUS = 0;
constexpr uint8_t MINUS = 0xFF;
constexpr uint8_t HELD_BIT = 0x80;  // Of a key's or a button's state byte.

struct AxisNames {
    const char* plus;
    const char* minus;
};

constexpr std::array<AxisNames, AXIS_COUNT> AXIS_NAMES = {{
    {"X-Axis +", "X-Axis -"},
    {"Y-Axis +", "Y-Axis -"},
    {"Z-Axis +", "Z-Axis -"},
    {"X-Axis Rotation +", "X-Axis Rotation -"},
    {"Y-Axis Rotation +", "Y-Axis Rotation -"},
    {"Z-Axis Rotation +", "Z-Axis Rotation -"},
}};

constexpr input_id key(uint8_t code) { return KEY_FLAG | code; }
constexpr input_id axis(uint8_t number, uint8_t direction) { return number << 8 | direction; }
constexpr input_id button(uint8_t number) { return BUTTON_KIND << 8 | number; }

struct InputCode {
    explicit InputCode(input_id id) : is_key(id & KEY_FLAG), controller(id >> 16), kind(id >> 8), detail(id) {}

    bool is_key;
    uint8_t controller;
    uint8_t kind;
    uint8_t detail;  // The key code, the button's number or the axis's direction.
};

bool is_held(uint8_t state) { return (state & HELD_BIT) != 0; }

bool is_pushed(const Axis& state, uint8_t direction) {
    if (!state.range) return false;
    const auto [center, dead_zone] = *state.range;
    return direction == PLUS ? state.position > center + dead_zone : state.position < center - dead_zone;
}

std::string controller_prefix(uint8_t controller) {
    if (controller == 0 && !joystick_info.name.empty()) return joystick_info.name + " ";
    return formatted("Joystick %d ", controller);
}

std::string control_name(InputCode code) {
    if (code.kind < AXIS_COUNT) return code.detail == PLUS ? AXIS_NAMES[code.kind].plus : AXIS_NAMES[code.kind].minus;
    if (code.kind == BUTTON_KIND) return formatted("Button %d", code.detail);
    return "???";
}

// Both joypads have their keypad on the numeric keys.
constexpr JoypadRow with_keypad(JoypadRow row) {
    constexpr std::array<uint8_t, 10> NUMPAD_DIGITS = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
    auto column = static_cast<size_t>(joypad_button::keypad_0);
    for (const uint8_t code : NUMPAD_DIGITS) row[column++] = key(code);
    return row;
}

}  // namespace

constexpr JoypadMap hostservices::default_joypad_map = {
    with_keypad({
        key(0xC8), key(0xD0), key(0xCB), key(0xCD),  // The arrows.
        key(0x1E), key(0x1F), key(0x20),             // A, S and D.
        key(0x18), key(0x19),                        // O and P.
        key(0x37), key(0xB5),                        // Numpad * and Numpad /.
    }),
    with_keypad({
        axis(Y_AXIS, MINUS), axis(Y_AXIS, PLUS), axis(X_AXIS, MINUS), axis(X_AXIS, PLUS),  // The stick.
        button(0), button(1), button(2), button(3), button(4), button(5), button(6),       // A to #.
    }),
};

AxisRange hostservices::axis_calibrate(int32_t min, int32_t max) {
    constexpr double DEAD_ZONE_SHARE = 0.05F;
    const int64_t center = (int64_t{min} + max) / 2;
    return {static_cast<int32_t>(center), static_cast<int32_t>((max - center) * DEAD_ZONE_SHARE)};
}

bool input_is_active(input_id id) {
    const InputCode code(id);
    if (code.is_key) return is_held(key_state[code.detail]);
    if (code.controller != 0) return false;
    if (code.kind < AXIS_COUNT) return is_pushed(joystick_info.axes[code.kind], code.detail);
    return code.kind == BUTTON_KIND && code.detail < CONTROLLER_BUTTON_COUNT &&
           is_held(joystick_info.buttons[code.detail]);
}

std::optional<input_id> input_scan_any() {
    for (int code = 0; code < KEY_COUNT; ++code) {
        if (input_is_active(key(code))) return key(code);
    }
    for (int number = 0; number < CONTROLLER_BUTTON_COUNT; ++number) {
        if (input_is_active(button(number))) return button(number);
    }
    for (int number = 0; number < AXIS_COUNT; ++number) {
        for (const uint8_t direction : {PLUS, MINUS}) {
            if (input_is_active(axis(number, direction))) return axis(number, direction);
        }
    }
    return std::nullopt;
}

std::string input_get_name(input_id id) {
    const InputCode code(id);
    if (code.is_key) return std::string(key_name(code.detail));
    return controller_prefix(code.controller) + control_name(code);
}
