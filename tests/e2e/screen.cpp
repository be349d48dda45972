#include "e2e/screen.h"

#include <algorithm>
#include <vector>

#include "e2e/await.h"
#include "launcher/screenshot.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr int SCALE = 2;

constexpr RECT FRAME_RATE_AREA{1, 1, 240, 24};
constexpr RECT COUNTER_AREA{SCALE * (FRAME_COUNTER.x - 2), SCALE*(FRAME_COUNTER.y - 1), SCALE*(START_COUNTER.x + 2),
                            SCALE*(START_COUNTER.y + 2)};

bool may_change(int x, int y) { return PtInRect(&FRAME_RATE_AREA, {x, y}) || PtInRect(&COUNTER_AREA, {x, y}); }

uint32_t rgb(RGBQUAD pixel) { return pixel.rgbRed << 16 | pixel.rgbGreen << 8 | pixel.rgbBlue; }
uint32_t rgb(Rgb16 colour) { return (colour >> 11) << 19 | (colour & 63) << 10 | (colour >> 6 & 31) << 3; }

std::vector<RGBQUAD> read_picture(int x, int y, int width, int height) {
    POINT corner{x, y};
    ClientToScreen(main_window(), &corner);
    return read_screen(corner.x, corner.y, width, height);
}

Rgb16 colour_at(Spot spot) {
    const RGBQUAD pixel = read_picture(SCALE * spot.x, SCALE * spot.y, 1, 1).front();
    return (pixel.rgbRed >> 3) << 11 | (pixel.rgbBlue >> 3) << 6 | pixel.rgbGreen >> 2;
}

}  // namespace

HWND main_window() { return FindWindowA("HX", "Halvorix"); }

bool is_full_screen() {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode);
    return mode.dmPelsWidth == WIDTH && mode.dmPelsHeight == HEIGHT;
}

Rgb16 background() { return colour_at({310, 10}); }
int frame_count() { return colour_at(FRAME_COUNTER); }
int start_count() { return colour_at(START_COUNTER); }

// The console has no pure white.
bool shows_frame_rate() {
    const std::vector<RGBQUAD> pixels = read_picture(0, 0, FRAME_RATE_AREA.right, FRAME_RATE_AREA.bottom);
    const auto count = [&](uint32_t colour) {
        return std::ranges::count_if(pixels, [&](RGBQUAD pixel) { return rgb(pixel) == colour; });
    };
    return count(0xFFFFFF) > 100 && count(0x000000) > 100;
}

int wrong_pixels(Rgb16 background) {
    const std::vector<RGBQUAD> pixels = read_picture(0, 0, WIDTH, HEIGHT);
    int wrong = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            if (may_change(x, y)) continue;
            wrong += rgb(pixels[y * WIDTH + x]) != rgb(test_card_colour({x / SCALE, y / SCALE}, background));
        }
    }
    return wrong;
}

// The program answers a message only between two passes of its loop, so this goes by its time and not by the clock.
bool stands_still() {
    const int first = frame_count();
    for (int pass = 0; pass < 10; ++pass) {
        Sleep(20);
        SendMessageA(main_window(), WM_NULL, 0, 0);
        if (frame_count() != first) return false;
    }
    return true;
}

void await_frames() {
    for (int frame = 0; frame < 8; ++frame) await(frame_count, testing::Ne(frame_count()));
}
