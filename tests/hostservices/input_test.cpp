#include "hostservices/input.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "hostservices/fake_direct_input.h"
#include "hostservices/fatal_error.h"

void win_fatal_error(const char* format, ...) {
    std::array<char, 200> text{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    throw std::runtime_error(text.data());
}

namespace {

constexpr uint8_t HELD = 0x80;
constexpr LONG MIDDLE = 32767;

class Input : public testing::Test {
protected:
    // The common kind of pad with two sticks, at rest.
    Input() {
        fake_direct_input = {};
        fake_direct_input.attached = {&pad};
        pad.name = "Pad";
        pad.axes = {{GUID_XAxis}, {GUID_YAxis}, {GUID_ZAxis}, {GUID_RzAxis}};
        pad.state.lX = pad.state.lY = pad.state.lZ = pad.state.lRz = MIDDLE;
    }

    ~Input() override { input_shutdown(); }

    // What key capture would take now.
    static std::string captured() {
        input_poll();
        const std::optional<input_id> id = input_scan_any();
        return id ? input_get_name(*id) : "nothing";
    }

    HWND window = GetDesktopWindow();
    FakeDevice& keyboard = fake_direct_input.keyboard;
    FakeDevice pad;
};

TEST_F(Input, BothDevicesAreReadInTheBackgroundAndOnlyTheControllerExclusively) {
    input_init(window);
    EXPECT_EQ(keyboard.cooperative_level, DWORD{DISCL_NONEXCLUSIVE | DISCL_BACKGROUND});
    EXPECT_EQ(pad.cooperative_level, DWORD{DISCL_EXCLUSIVE | DISCL_BACKGROUND});
    EXPECT_EQ(keyboard.window, window);
    EXPECT_EQ(pad.window, window);
}

TEST_F(Input, JoypadButtonsFollowTheLastPoll) {
    input_init(window);
    keyboard.keys[DIK_UP] = pad.state.rgbButtons[2] = HELD;
    pad.state.lX = 0;
    EXPECT_FALSE(joypad_button_pressed(0, joypad_button::up));
    EXPECT_FALSE(joypad_button_pressed(1, joypad_button::left));

    input_poll();
    EXPECT_TRUE(joypad_button_pressed(0, joypad_button::up));
    EXPECT_FALSE(joypad_button_pressed(1, joypad_button::up));
    EXPECT_TRUE(joypad_button_pressed(1, joypad_button::left));
    EXPECT_TRUE(joypad_button_pressed(1, joypad_button::c));
    EXPECT_FALSE(joypad_button_pressed(0, joypad_button::c));
}

TEST_F(Input, WithoutAControllerTheSecondJoypadHasOnlyItsKeypad) {
    fake_direct_input.attached.clear();
    input_init(window);
    keyboard.keys.fill(HELD);
    input_poll();
    for (int column = 0; column < JOYPAD_BUTTON_COUNT; ++column) {
        const auto button = static_cast<joypad_button>(column);
        EXPECT_EQ(joypad_button_pressed(1, button), button >= joypad_button::keypad_0) << column;
    }
}

TEST_F(Input, APadThatLacksSomeAxesIsAtRestUntilItIsMoved) {
    input_init(window);
    EXPECT_EQ(captured(), "nothing");
    pad.state.lRx = 65535;
    EXPECT_EQ(captured(), "nothing");
    pad.state.lRz = MIDDLE + 1638;
    EXPECT_EQ(captured(), "nothing");
    pad.state.lRz += 1;
    EXPECT_EQ(captured(), "Pad Z-Axis Rotation +");
}

TEST_F(Input, EachAxisHasItsOwnRangeWhereverItIsListed) {
    pad.axes = {{GUID_Slider},        {GUID_RzAxis, 0, 600}, {GUID_RyAxis, 0, 500}, {GUID_RxAxis, 0, 400},
                {GUID_ZAxis, 0, 300}, {GUID_YAxis, 0, 200},  {GUID_XAxis, 0, 100},  {GUID_XAxis}};
    DIJOYSTATE2& state = pad.state;
    const std::array positions = {&state.lX, &state.lY, &state.lZ, &state.lRx, &state.lRy, &state.lRz};
    for (int axis = 0; axis < 6; ++axis) *positions[axis] = 50 * (axis + 1);
    input_init(window);
    EXPECT_EQ(captured(), "nothing");

    for (int axis = 5; axis >= 0; --axis) {
        *positions[axis] = 0;
        input_poll();
        EXPECT_EQ(input_scan_any(), input_id(axis << 8 | 0xFF));
    }
}

TEST_F(Input, AnUnreadableRangeLeavesThatAxisAndTheLaterOnesOut) {
    pad.axes[1].readable = false;
    pad.state.lY = pad.state.lZ = 65535;
    input_init(window);
    EXPECT_EQ(captured(), "nothing");
    pad.state.lX = 65535;
    EXPECT_EQ(captured(), "Pad X-Axis +");
}

TEST_F(Input, OnlyTheFirstControllerThatCanBeCreatedIsOpened) {
    FakeDevice broken;
    FakeDevice spare;
    broken.failing_call = "CreateDevice";
    fake_direct_input.attached = {&broken, &pad, &spare};
    pad.name = std::string(150, 'n');
    pad.state.rgbButtons[3] = HELD;
    input_init(window);
    EXPECT_EQ(captured(), std::string(99, 'n') + " Button 3");
    EXPECT_EQ(spare.references, 0);
}

TEST_F(Input, ALostControllerPushesNoAxisAndIsAcquiredAgain) {
    input_init(window);
    pad.acquired = false;
    pad.failing_call = "Acquire";
    pad.state.rgbButtons[0] = HELD;
    EXPECT_EQ(captured(), "nothing");
    pad.failing_call.clear();
    EXPECT_EQ(captured(), "Pad Button 0");
}

TEST_F(Input, ShuttingDownTwiceGivesEverythingBackOnce) {
    input_init(window);
    input_shutdown();
    input_shutdown();
    input_poll();
    EXPECT_FALSE(keyboard.acquired || pad.acquired);
    EXPECT_THAT((std::array{keyboard.references, pad.references, fake_direct_input.references}), testing::Each(0));
}

// Registered before the set-up, so exit calls it after whatever the set-up registered.
void report_what_is_still_held() {
    std::fprintf(stderr, "held: %d %d %d", fake_direct_input.references, fake_direct_input.keyboard.references,
                 fake_direct_input.attached.front()->references);
}

using InputDeathTest = Input;

// The fatal report ends the program with exit, and an exclusive controller is let go of even then.
TEST_F(InputDeathTest, AnExitAfterTheSetUpGivesEverythingBack) {
    EXPECT_EXIT(
        {
            std::atexit(report_what_is_still_held);
            input_init(window);
            std::exit(1);
        },
        testing::ExitedWithCode(1), "held: 0 0 0");
}

TEST_F(Input, AFailedStepOfTheSetUpIsFatal) {
    struct Case {
        std::string& failing_call;
        const char* call;
        const char* text;
    };
    const std::vector<Case> cases{
        {fake_direct_input.failing_call, "DirectInput8Create", "DirectInput8Create failed.\n"},
        {keyboard.failing_call, "CreateDevice", "IDirectInput8_CreateDevice failed.\n"},
        {keyboard.failing_call, "SetDataFormat", "IDirectInputDevice8_SetDataFormat failed.\n"},
        {fake_direct_input.failing_call, "EnumDevices", "IDirectInput8_EnumDevice failed.\n"},
        {pad.failing_call, "SetCooperativeLevel", "IDirectInputDevice8_SetCooperativeLevel failed.\n"},
        {pad.failing_call, "GetCapabilities", "IDirectInputDevice8_GetCapabilities failed.\n"},
        {pad.failing_call, "EnumObjects", "IDirectInputDevice8_EnumObjects failed.\n"},
        {pad.failing_call, "Acquire", "IDirectInputDevice8_Acquire failed.\n"},
        {pad.failing_call, "GetDeviceInfo", "IDirectInputDevice8_GetDeviceInfo failed.\n"},
    };
    for (const auto& c : cases) {
        c.failing_call = c.call;
        EXPECT_THAT([&] { input_init(window); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(c.text)));
        c.failing_call.clear();
        input_shutdown();
    }
}

}  // namespace
