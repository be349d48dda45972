#include "hostservices/fake_direct_input.h"

#include <cstring>

HRESULT WINAPI DirectInput8Create(HINSTANCE, DWORD version, REFIID interface_id, void** object, IUnknown*) {
    if (version != 0x0800 || interface_id != IID_IDirectInput8A) return DIERR_INVALIDPARAM;
    if (FAILED(fake_direct_input.result_of("DirectInput8Create"))) return E_FAIL;
    fake_direct_input.AddRef();
    *object = &fake_direct_input;
    return S_OK;
}

// A controller's GUID is its place in the list.
HRESULT FakeDirectInput::CreateDevice(REFGUID guid, IDirectInputDevice8A** device, IUnknown*) noexcept {
    FakeDevice* wanted = guid == GUID_SysKeyboard ? &keyboard : attached.at(guid.Data1);
    if (FAILED(wanted->result_of("CreateDevice"))) return E_FAIL;
    wanted->AddRef();
    *device = wanted;
    return S_OK;
}

HRESULT FakeDirectInput::EnumDevices(DWORD type, LPDIENUMDEVICESCALLBACKA callback, void* context,
                                     DWORD flags) noexcept {
    if (type != DI8DEVCLASS_GAMECTRL || flags != DIEDFL_ATTACHEDONLY) return DIERR_INVALIDPARAM;
    for (DWORD index = 0; index < attached.size(); ++index) {
        DIDEVICEINSTANCEA instance{};
        instance.guidInstance.Data1 = index;
        if (callback(&instance, context) == DIENUM_STOP) break;
    }
    return result_of("EnumDevices");
}

HRESULT FakeDevice::SetDataFormat(const DIDATAFORMAT* new_format) noexcept {
    format = new_format;
    return result_of("SetDataFormat");
}

HRESULT FakeDevice::SetCooperativeLevel(HWND new_window, DWORD level) noexcept {
    window = new_window;
    cooperative_level = level;
    return result_of("SetCooperativeLevel");
}

HRESULT FakeDevice::GetCapabilities(DIDEVCAPS* caps) noexcept {
    return caps->dwSize == sizeof *caps ? result_of("GetCapabilities") : DIERR_INVALIDPARAM;
}

HRESULT FakeDevice::EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA callback, void* context, DWORD types) noexcept {
    if (types != DIDFT_AXIS) return DIERR_INVALIDPARAM;
    for (DWORD index = 0; index < axes.size(); ++index) {
        DIDEVICEOBJECTINSTANCEA object{};
        object.guidType = axes[index].kind;
        object.dwOfs = index * sizeof(LONG);  // The place in the device's own report, not in the data format.
        object.dwType = DIDFT_ABSAXIS | DIDFT_MAKEINSTANCE(index);
        if (callback(&object, context) == DIENUM_STOP) break;
    }
    return result_of("EnumObjects");
}

HRESULT FakeDevice::GetProperty(REFGUID property, DIPROPHEADER* header) noexcept {
    if (&property != &DIPROP_RANGE || header->dwSize != sizeof(DIPROPRANGE) || header->dwHeaderSize != sizeof *header ||
        header->dwHow != DIPH_BYID) {
        return DIERR_INVALIDPARAM;
    }
    const FakeAxis& axis = axes.at(DIDFT_GETINSTANCE(header->dwObj));
    if (!axis.readable) return DIERR_UNSUPPORTED;
    const DIPROPRANGE range{*header, axis.min, axis.max};
    std::memcpy(header, &range, sizeof range);
    return S_OK;
}

HRESULT FakeDevice::GetDeviceInfo(DIDEVICEINSTANCEA* instance) noexcept {
    if (instance->dwSize != sizeof *instance) return DIERR_INVALIDPARAM;
    std::strcpy(instance->tszInstanceName, name.c_str());
    return result_of("GetDeviceInfo");
}

HRESULT FakeDevice::Acquire() noexcept {
    acquired = format && SUCCEEDED(result_of("Acquire"));
    return acquired ? S_OK : E_FAIL;
}

HRESULT FakeDevice::Unacquire() noexcept {
    acquired = false;
    return S_OK;
}

HRESULT FakeDevice::Poll() noexcept { return acquired ? S_OK : DIERR_NOTACQUIRED; }

HRESULT FakeDevice::GetDeviceState(DWORD size, void* data) noexcept {
    if (!acquired) return DIERR_NOTACQUIRED;
    if (size != format->dwDataSize) return DIERR_INVALIDPARAM;
    std::memcpy(data, format == &c_dfDIKeyboard ? static_cast<void*>(keys.data()) : &state, size);
    return S_OK;
}
