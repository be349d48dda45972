// A picture of a window as it stands on the screen, for a run that nobody watches.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Row by row from the top. Throws on failure.
std::vector<RGBQUAD> read_screen(int left, int top, int width, int height);

// Writes a PPM file. Throws on failure.
void screenshot_write(HWND window, const std::wstring& path);
