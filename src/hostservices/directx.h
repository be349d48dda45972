// What the display, the sound output and the input share in their dealings with DirectX.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include "hostservices/fatal_error.h"

namespace hostservices {

using Microsoft::WRL::ComPtr;

// Ends the program with the text if the call has failed.
inline void require(HRESULT result, const char* failure_text) {
    if (FAILED(result)) win_fatal_error("%s", failure_text);
}

// The name of an error's constant in the DirectX headers, or "Unknown".
const char* directx_error_name(HRESULT result);

}  // namespace hostservices
