// A picture of a window as it stands on the screen, for a run that nobody watches.
#pragma once

#include <windows.h>

#include <string>

// Writes a PPM file. Throws on failure.
void screenshot_write(HWND window, const std::wstring& path);
