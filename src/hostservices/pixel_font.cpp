#include "hostservices/pixel_font.h"

#include "hostservices/gdi_object.h"

namespace hostservices {
namespace {

constexpr int CANVAS_SIZE = 64;  // Ample for a character of a small font, at any scale of the desktop.

// A new device context writes black on white.
Glyph trace_glyph(HDC canvas, char character) {
    SIZE cell{};
    GetTextExtentPoint32A(canvas, &character, 1, &cell);
    PatBlt(canvas, 0, 0, CANVAS_SIZE, CANVAS_SIZE, WHITENESS);
    TextOutA(canvas, 0, 0, &character, 1);

    Glyph glyph;
    glyph.width = cell.cx;
    for (int y = 0; y < cell.cy; ++y) {
        for (int x = 0; x < cell.cx; ++x) {
            if (GetPixel(canvas, x, y) == RGB(0, 0, 0)) glyph.pixels.push_back({x, y});
        }
    }
    return glyph;
}

}  // namespace

std::optional<PixelFont> pixel_font_create(HFONT font) {
    const GdiObject<HBITMAP> monochrome(CreateBitmap(CANVAS_SIZE, CANVAS_SIZE, 1, 1, nullptr));
    const std::unique_ptr<HDC__, decltype(&DeleteDC)> canvas(CreateCompatibleDC(nullptr), DeleteDC);
    if (!monochrome || !canvas) return std::nullopt;
    SelectObject(canvas.get(), monochrome.get());
    SelectObject(canvas.get(), font);

    PixelFont glyphs;
    for (size_t code = ' '; code < glyphs.size(); ++code)
        glyphs[code] = trace_glyph(canvas.get(), static_cast<char>(code));
    return glyphs;
}

}  // namespace hostservices
