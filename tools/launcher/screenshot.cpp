#include "screenshot.h"

#include <fstream>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace {

using DeviceContext = std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&DeleteDC)>;
using Bitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, decltype(&DeleteObject)>;

}  // namespace

std::vector<RGBQUAD> read_screen(int left, int top, int width, int height) {
    const DeviceContext screen{CreateDCA("DISPLAY", nullptr, nullptr, nullptr), DeleteDC};
    const Bitmap bitmap{CreateCompatibleBitmap(screen.get(), width, height), DeleteObject};
    const DeviceContext copy{CreateCompatibleDC(screen.get()), DeleteDC};
    SelectObject(copy.get(), bitmap.get());

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // The top row comes first.
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    std::vector<RGBQUAD> pixels(static_cast<size_t>(width) * height);
    if (!BitBlt(copy.get(), 0, 0, width, height, screen.get(), left, top, SRCCOPY) ||
        GetDIBits(copy.get(), bitmap.get(), 0, height, pixels.data(), &format, DIB_RGB_COLORS) != height) {
        throw std::runtime_error{"The screen could not be read."};
    }
    return pixels;
}

void screenshot_write(HWND window, const std::wstring& path) {
    RECT area{};
    GetWindowRect(window, &area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const auto pixels = read_screen(area.left, area.top, width, height);

    std::ofstream file{path.c_str(), std::ios::binary};
    file << "P6 " << width << ' ' << height << " 255\n";
    for (const RGBQUAD& pixel : pixels) file << pixel.rgbRed << pixel.rgbGreen << pixel.rgbBlue;
    if (!file.flush()) throw std::runtime_error{"The screenshot could not be written."};
}
