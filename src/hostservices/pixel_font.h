// A GDI font taken apart into pixels, which the display draws as points. Held like this, it needs no texture and so
// outlives a reset of the device.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

namespace hostservices {

struct Glyph {
    std::vector<POINT> pixels;  // Counted from the top left corner of the character's cell.
    int width = 0;
};

using PixelFont = std::array<Glyph, 256>;  // By ANSI character code.

std::optional<PixelFont> pixel_font_create(HFONT font);

}  // namespace hostservices
