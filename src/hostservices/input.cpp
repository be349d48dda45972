#include "hostservices/input.h"

#include <dinput.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "hostservices/directx.h"
#include "hostservices/input_state.h"

using namespace hostservices;

namespace {

constexpr size_t MAX_NAME_LENGTH = 99;

// The data format gives each kind of axis its field, in whatever order a controller lists them.
struct AxisField {
    const GUID* kind;
    LONG DIJOYSTATE2::*position;
};

constexpr std::array<AxisField, AXIS_COUNT> AXIS_FIELDS = {{
    {&GUID_XAxis, &DIJOYSTATE2::lX},
    {&GUID_YAxis, &DIJOYSTATE2::lY},
    {&GUID_ZAxis, &DIJOYSTATE2::lZ},
    {&GUID_RxAxis, &DIJOYSTATE2::lRx},
    {&GUID_RyAxis, &DIJOYSTATE2::lRy},
    {&GUID_RzAxis, &DIJOYSTATE2::lRz},
}};

ComPtr<IDirectInput8A> direct_input;
ComPtr<IDirectInputDevice8A> keyboard_device;
ComPtr<IDirectInputDevice8A> joystick_device;

void configure(IDirectInputDevice8A& device, const DIDATAFORMAT& format, HWND window, DWORD sharing) {
    require(device.SetDataFormat(&format), "IDirectInputDevice8_SetDataFormat failed.\n");
    require(device.SetCooperativeLevel(window, sharing | DISCL_BACKGROUND),
            "IDirectInputDevice8_SetCooperativeLevel failed.\n");
}

void open_keyboard(HWND window) {
    require(direct_input->CreateDevice(GUID_SysKeyboard, &keyboard_device, nullptr),
            "IDirectInput8_CreateDevice failed.\n");
    configure(*keyboard_device.Get(), c_dfDIKeyboard, window, DISCL_NONEXCLUSIVE);
    keyboard_device->Acquire();
}

BOOL CALLBACK input_enum_devices_cb(const DIDEVICEINSTANCEA* instance, void*) {
    const HRESULT result = direct_input->CreateDevice(instance->guidInstance, &joystick_device, nullptr);
    return FAILED(result) ? DIENUM_CONTINUE : DIENUM_STOP;
}

std::optional<AxisRange> read_axis_range(DWORD object) {
    DIPROPRANGE range{
        .diph = {.dwSize = sizeof range, .dwHeaderSize = sizeof range.diph, .dwObj = object, .dwHow = DIPH_BYID},
        .lMin = -1000,
        .lMax = 1000,
    };
    if (FAILED(joystick_device->GetProperty(DIPROP_RANGE, &range.diph))) return std::nullopt;
    return axis_calibrate(range.lMin, range.lMax);
}

BOOL CALLBACK input_enum_axes_cb(const DIDEVICEOBJECTINSTANCEA* object, void*) {
    const std::optional<AxisRange> range = read_axis_range(object->dwType);
    if (!range) return DIENUM_STOP;
    for (int number = 0; number < AXIS_COUNT; ++number) {
        // Of two axes of one kind, the first gets the field. It rests until a poll says otherwise.
        Axis& axis = joystick_info.axes[number];
        if (object->guidType == *AXIS_FIELDS[number].kind && !axis.range) axis = {range, range->center};
    }
    return DIENUM_CONTINUE;
}

std::string read_joystick_name() {
    DIDEVICEINSTANCEA instance{};
    instance.dwSize = sizeof instance;
    require(joystick_device->GetDeviceInfo(&instance), "IDirectInputDevice8_GetDeviceInfo failed.\n");
    return {instance.tszInstanceName, strnlen(instance.tszInstanceName, MAX_NAME_LENGTH)};
}

void open_joystick(HWND window) {
    joystick_info = {};
    require(direct_input->EnumDevices(DI8DEVCLASS_GAMECTRL, input_enum_devices_cb, nullptr, DIEDFL_ATTACHEDONLY),
            "IDirectInput8_EnumDevice failed.\n");
    if (!joystick_device) return;

    configure(*joystick_device.Get(), c_dfDIJoystick2, window, DISCL_EXCLUSIVE);
    DIDEVCAPS caps{};
    caps.dwSize = sizeof caps;
    require(joystick_device->GetCapabilities(&caps), "IDirectInputDevice8_GetCapabilities failed.\n");
    require(joystick_device->EnumObjects(input_enum_axes_cb, nullptr, DIDFT_AXIS),
            "IDirectInputDevice8_EnumObjects failed.\n");
    require(joystick_device->Acquire(), "IDirectInputDevice8_Acquire failed.\n");
    joystick_info.name = read_joystick_name();
}

void poll_joystick() {
    if (FAILED(joystick_device->Poll())) joystick_device->Acquire();
    DIJOYSTATE2 state{};
    if (FAILED(joystick_device->GetDeviceState(sizeof state, &state))) return;
    for (int number = 0; number < AXIS_COUNT; ++number) {
        joystick_info.axes[number].position = state.*AXIS_FIELDS[number].position;
    }
    std::ranges::copy(state.rgbButtons, joystick_info.buttons.begin());
}

void close_device(ComPtr<IDirectInputDevice8A>& device) {
    if (device) device->Unacquire();
    device.Reset();
}

}  // namespace

void input_init(WindowHandle window) {
    std::atexit(input_shutdown);
    require(
        DirectInput8Create(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8A, &direct_input, nullptr),
        "DirectInput8Create failed.\n");
    open_keyboard(window);
    open_joystick(window);
    joypad_map = default_joypad_map;
}

void input_shutdown() {
    close_device(keyboard_device);
    close_device(joystick_device);
    direct_input.Reset();
}

void input_poll() {
    if (keyboard_device) keyboard_device->GetDeviceState(key_state.size(), key_state.data());
    if (joystick_device) poll_joystick();
}

bool joypad_button_pressed(int pad, joypad_button button) {
    return input_is_active(joypad_map[pad][static_cast<size_t>(button)]);
}
