// One of the Blitter's two windows, A1 and A2: a rectangle of pixels in memory, and a position that moves through it.
#pragma once

#include <cstdint>

#include "console/bus.h"

namespace blitter {

// Coordinates are 16.16 fixed point, and wrap.
inline constexpr uint32_t ONE_PIXEL = 0x10000;

struct Point {
    uint32_t x;
    uint32_t y;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator&(Point mask) const { return {x & mask.x, y & mask.y}; }
    Point operator*(uint32_t factor) const { return {x * factor, y * factor}; }
    Point whole() const { return {x / ONE_PIXEL, y / ONE_PIXEL}; }
};

// What a position is ANDed with after each pixel. Only A2 can be given one.
struct Mask {
    Point bits{UINT32_MAX, UINT32_MAX};

    // A mask without holes is a remainder by a power of two, so once after many pixels is as good as after each.
    bool has_holes = false;

    static Mask of_pixels(Point mask) { return {mask * ONE_PIXEL, (mask & (mask + Point{1, 1})) != Point{0, 0}}; }
};

struct Window {
    MemoryPointer base;
    uint32_t width;  // In pixels.
    uint32_t gap;    // The phrases skipped after each one of the window.
    Point position;
    Point increment;  // After each pixel.
    Point step;       // After each line, if the command asks for it.
    Mask mask{};

    bool moves_right() const { return increment == Point{ONE_PIXEL, 0} && mask.bits == Mask{}.bits; }

    void advance_one() { position = (position + increment) & mask.bits; }

    // By one pixel or more.
    void advance(uint32_t pixels) {
        if (mask.has_holes) {
            for (uint32_t i = 0; i < pixels; i++) advance_one();
        } else {
            position = (position + increment * pixels) & mask.bits;
        }
    }
};

}  // namespace blitter
