#include <gmock/gmock.h>

#include <span>
#include <vector>

#include "hostservices/input.h"
#include "hostservices/input_state.h"

using namespace hostservices;

namespace {

constexpr uint8_t HELD = 0x80;

class InputCodes : public testing::Test {
protected:
    InputCodes() {
        key_state = {};
        joystick_info = {};
    }

    static void give_all_axes(int32_t position) { joystick_info.axes.fill({AxisRange{100, 10}, position}); }
};

TEST_F(InputCodes, AnAxisIsCentredInItsRangeWithADeadZoneOfATwentieth) {
    struct Case {
        int32_t min, max, center, dead_zone;
    };
    const std::vector<Case> cases{
        {-1000, 1000, 0, 50}, {0, 65535, 32767, 1638}, {0, 255, 127, 6},
        {-128, 127, 0, 6},    {1000, 3000, 2000, 50},  {INT32_MIN, INT32_MAX, 0, 107374183},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max);
        EXPECT_THAT(axis_calibrate(c.min, c.max), testing::FieldsAre(c.center, c.dead_zone));
    }
}

TEST_F(InputCodes, AnAxisIsActiveOnlyBeyondItsDeadZone) {
    struct Case {
        int32_t position;
        bool plus, minus;
    };
    const std::vector<Case> cases{{111, true, false}, {110, false, false}, {90, false, false}, {89, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        give_all_axes(c.position);
        EXPECT_EQ(input_is_active(0x0500), c.plus);
        EXPECT_EQ(input_is_active(0x05FF), c.minus);
        EXPECT_EQ(input_is_active(0x0501), c.minus);
    }
}

TEST_F(InputCodes, OnlyTheTopBitOfAKeyOrButtonCountsAndTheUnusedBitsOfACodeDoNot) {
    key_state[0x1E] = joystick_info.buttons[127] = HELD;
    key_state[0x1F] = joystick_info.buttons[126] = 0x7F;
    EXPECT_TRUE(input_is_active(0xFFFFFF1E));
    EXPECT_TRUE(input_is_active(0xFE000F7F));
    EXPECT_FALSE(input_is_active(0x0100001F));
    EXPECT_FALSE(input_is_active(0x00000F7E));
}

TEST_F(InputCodes, WhatIsNotThereIsNeverActive) {
    give_all_axes(1000);
    joystick_info.axes[3].range.reset();
    joystick_info.buttons.fill(HELD);
    for (const input_id id : {0x0300, 0x03FF, 0x0600, 0x0E00, 0x0F80, 0x0FC8, 0x010000, 0xFF0F00}) {
        EXPECT_FALSE(input_is_active(id)) << std::hex << id;
    }
}

TEST_F(InputCodes, AScanFindsKeysThenButtonsThenAxesEachFromTheLowest) {
    give_all_axes(100);
    EXPECT_EQ(input_scan_any(), std::nullopt);
    joystick_info.axes[5].position = 200;
    EXPECT_EQ(input_scan_any(), 0x0500U);
    joystick_info.axes[1].position = 0;
    EXPECT_EQ(input_scan_any(), 0x01FFU);
    joystick_info.buttons[127] = HELD;
    EXPECT_EQ(input_scan_any(), 0x0F7FU);
    joystick_info.buttons[0] = HELD;
    EXPECT_EQ(input_scan_any(), 0x0F00U);
    key_state[0xFF] = HELD;
    EXPECT_EQ(input_scan_any(), 0x010000FFU);
    key_state[0x1E] = HELD;
    EXPECT_EQ(input_scan_any(), 0x0100001EU);
}

TEST_F(InputCodes, EveryCodeHasAName) {
    EXPECT_EQ(input_get_name(0x000001FF), "Joystick 0 Y-Axis -");
    joystick_info.name = "Pad";
    const std::vector<std::pair<input_id, const char*>> cases{
        {0x01000001, "Escape"},
        {0x0100002B, "\\"},
        {0x010000B5, "Numpad /"},
        {0x010000ED, "Media Select"},
        {0x0100005A, "?"},
        {0x00000F03, "Pad Button 3"},
        {0x00000200, "Pad Z-Axis +"},
        {0x00000301, "Pad X-Axis Rotation -"},
        {0x00000700, "Pad ???"},
        {0x00FF0FC8, "Joystick 255 Button 200"},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(input_get_name(id), name);
}

TEST_F(InputCodes, ByDefaultTheFirstJoypadIsTheKeyboardAndTheSecondTheController) {
    const std::array<std::vector<std::string>, JOYPAD_COUNT> before_keypad = {{
        {"Up Arrow", "Down Arrow", "Left Arrow", "Right Arrow", "A", "S", "D", "O", "P", "Numpad *", "Numpad /"},
        {"Pad Y-Axis -", "Pad Y-Axis +", "Pad X-Axis -", "Pad X-Axis +", "Pad Button 0", "Pad Button 1", "Pad Button 2",
         "Pad Button 3", "Pad Button 4", "Pad Button 5", "Pad Button 6"},
    }};
    joystick_info.name = "Pad";
    for (int pad = 0; pad < JOYPAD_COUNT; ++pad) {
        std::vector<std::string> expected = before_keypad[pad];
        for (int digit = 0; digit <= 9; ++digit) expected.push_back("Numpad " + std::to_string(digit));
        std::vector<std::string> names;
        for (const input_id id : default_joypad_map[pad]) names.push_back(input_get_name(id));
        EXPECT_EQ(names, expected);
    }
    // Stored mappings hold the codes themselves, and "-" is always written as 0xFF.
    EXPECT_THAT(std::span(default_joypad_map[1]).first(4), testing::ElementsAre(0x01FFU, 0x0100U, 0x00FFU, 0x0000U));
}

}  // namespace
