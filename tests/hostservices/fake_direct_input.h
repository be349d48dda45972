// DirectInput with devices of a test's own making. It takes the real one's place by defining DirectInput8Create.
#pragma once

#include <dinput.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct FakeAxis {
    GUID kind;
    LONG min = 0;
    LONG max = 65535;
    bool readable = true;
};

// The objects live as long as the test does; the count only shows whether they were given back.
template <typename Interface>
struct FakeObject : Interface {
    int references = 0;
    std::string failing_call;

    HRESULT result_of(const std::string& call) const { return call == failing_call ? E_FAIL : S_OK; }

    HRESULT WINAPI QueryInterface(REFIID, void**) noexcept override { return E_NOINTERFACE; }
    ULONG WINAPI AddRef() noexcept override { return ++references; }
    ULONG WINAPI Release() noexcept override { return --references; }
    HRESULT WINAPI RunControlPanel(HWND, DWORD) noexcept override { return E_NOTIMPL; }
};

struct FakeDevice : FakeObject<IDirectInputDevice8A> {
    std::string name;
    std::vector<FakeAxis> axes;
    DIJOYSTATE2 state{};
    std::array<uint8_t, 256> keys{};

    const DIDATAFORMAT* format = nullptr;
    HWND window = nullptr;
    DWORD cooperative_level = 0;
    bool acquired = false;

    HRESULT WINAPI SetDataFormat(const DIDATAFORMAT* new_format) noexcept override;
    HRESULT WINAPI SetCooperativeLevel(HWND new_window, DWORD level) noexcept override;
    HRESULT WINAPI GetCapabilities(DIDEVCAPS* caps) noexcept override;
    HRESULT WINAPI EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA callback, void* context, DWORD types) noexcept override;
    HRESULT WINAPI GetProperty(REFGUID property, DIPROPHEADER* header) noexcept override;
    HRESULT WINAPI GetDeviceInfo(DIDEVICEINSTANCEA* instance) noexcept override;
    HRESULT WINAPI Acquire() noexcept override;
    HRESULT WINAPI Unacquire() noexcept override;
    HRESULT WINAPI Poll() noexcept override;
    HRESULT WINAPI GetDeviceState(DWORD size, void* data) noexcept override;

    HRESULT WINAPI SetProperty(REFGUID, LPCDIPROPHEADER) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI GetDeviceData(DWORD, LPDIDEVICEOBJECTDATA, LPDWORD, DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI SetEventNotification(HANDLE) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI GetObjectInfo(LPDIDEVICEOBJECTINSTANCEA, DWORD, DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI Initialize(HINSTANCE, DWORD, REFGUID) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI CreateEffect(REFGUID, LPCDIEFFECT, LPDIRECTINPUTEFFECT*, LPUNKNOWN) noexcept override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI EnumEffects(LPDIENUMEFFECTSCALLBACKA, LPVOID, DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI GetEffectInfo(LPDIEFFECTINFOA, REFGUID) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI GetForceFeedbackState(LPDWORD) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI SendForceFeedbackCommand(DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI EnumCreatedEffectObjects(LPDIENUMCREATEDEFFECTOBJECTSCALLBACK, LPVOID, DWORD) noexcept override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI Escape(LPDIEFFESCAPE) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI SendDeviceData(DWORD, LPCDIDEVICEOBJECTDATA, LPDWORD, DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI EnumEffectsInFile(LPCSTR, LPDIENUMEFFECTSINFILECALLBACK, LPVOID, DWORD) noexcept override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI WriteEffectToFile(LPCSTR, DWORD, LPDIFILEEFFECT, DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI BuildActionMap(LPDIACTIONFORMATA, LPCSTR, DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI SetActionMap(LPDIACTIONFORMATA, LPCSTR, DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI GetImageInfo(LPDIDEVICEIMAGEINFOHEADERA) noexcept override { return E_NOTIMPL; }
};

struct FakeDirectInput : FakeObject<IDirectInput8A> {
    FakeDevice keyboard;
    std::vector<FakeDevice*> attached;

    HRESULT WINAPI CreateDevice(REFGUID guid, IDirectInputDevice8A** device, IUnknown*) noexcept override;
    HRESULT WINAPI EnumDevices(DWORD type, LPDIENUMDEVICESCALLBACKA callback, void* context,
                               DWORD flags) noexcept override;

    HRESULT WINAPI GetDeviceStatus(REFGUID) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI Initialize(HINSTANCE, DWORD) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI FindDevice(REFGUID, LPCSTR, LPGUID) noexcept override { return E_NOTIMPL; }
    HRESULT WINAPI EnumDevicesBySemantics(LPCSTR, LPDIACTIONFORMATA, LPDIENUMDEVICESBYSEMANTICSCBA, LPVOID,
                                          DWORD) noexcept override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ConfigureDevices(LPDICONFIGUREDEVICESCALLBACK, LPDICONFIGUREDEVICESPARAMSA, DWORD,
                                    LPVOID) noexcept override {
        return E_NOTIMPL;
    }
};

inline FakeDirectInput fake_direct_input;
