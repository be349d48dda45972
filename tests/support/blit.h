// Values for the Blitter's registers, whose names are in console/blitter/registers.h.
#pragma once

#include <bit>
#include <cstdint>

#include "console/bits.h"
#include "console/blitter/registers.h"

// For any register that holds a pair.
constexpr uint32_t xy(int x, int y) { return make_long(y, x); }

// The width is 4 or more, with at most three significant bits: 4, 5, 6, 7, 8, 10, 12, ... 320, 384, ...
constexpr uint32_t window_flags(unsigned bits_per_pixel, unsigned width, uint32_t x_add = blitter::XADD_PIXEL) {
    const int exponent = std::bit_width(width) - 1;
    const uint32_t width_code = exponent << 2 | bits(width, exponent - 2, exponent - 1);
    return blitter::DEPTH(std::countr_zero(bits_per_pixel)) | blitter::WIDTH(width_code) | blitter::XADD(x_add);
}
