// Windows' HWND, for the headers that portable code includes too.
#pragma once

struct HWND__;  // NOLINT(bugprone-reserved-identifier): the name is Windows' own.
using WindowHandle = HWND__*;
