// The dialog that waits for a key, a controller button or an axis direction. The joypad pages run it.
#pragma once

#include <windows.h>

#include <optional>

#include "hostservices/input.h"

// Gives nothing when the player cancels.
std::optional<input_id> key_capture_run(HWND page);
