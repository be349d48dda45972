// From a window's positions to the indices of the pixels in its memory.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "console/blitter/pixels.h"
#include "console/blitter/window.h"

namespace blitter {

// Where a window lies in its memory, all counted in pixels.
template <class Pixel>
class Layout {
public:
    explicit Layout(const Window& window)
        : size_(window.base.memory.size() * 8 / Pixel::BITS),
          base_(window.base.offset * 8 / Pixel::BITS),
          gap_(Pixel::HAS_PITCH ? window.gap : 0),
          row_length_(window.width * (gap_ + 1)) {}

    bool has_gaps() const { return gap_ != 0; }

    uint32_t index(Point position) const {
        return wrapped(index_without_gaps(position) + gaps_before(position.whole().x));
    }

    // These two serve a window without gaps, for as long as neither X nor the memory wraps.
    uint32_t index_without_gaps(Point position) const {
        return base_ + position.whole().y * row_length_ + position.whole().x;
    }
    bool holds_run(Point position, uint32_t count) const {
        return position.whole().x + count <= COLUMNS && uint64_t{index_without_gaps(position)} + count <= size_;
    }

private:
    static constexpr uint32_t COLUMNS = 0x10000;

    // The gap has two bits, and vector code is slow to multiply.
    uint32_t gaps_before(uint32_t x) const {
        if (!has_gaps()) return 0;
        const uint32_t whole_phrases = x & ~(PIXELS_PER_PHRASE<Pixel> - 1);
        return (whole_phrases & -bits(gap_, 0, 0)) + (2 * whole_phrases & -bits(gap_, 1, 1));
    }

    // A window that runs past the end of its memory goes on at the start. Only the cartridge, whose size is no power of
    // two, can have an excess left after the mask.
    uint32_t wrapped(uint32_t index) const {
        const uint32_t mask = UINT32_MAX >> std::countl_zero(size_ - 1);
        const auto excess = static_cast<int32_t>((index & mask) - size_);
        return excess + (excess < 0 ? size_ : 0);
    }

    uint32_t size_;
    uint32_t base_;
    uint32_t gap_;
    uint32_t row_length_;
};

// A list of a window's next pixels. Making it apart from drawing them leaves loops that a compiler can do four pixels
// at a time, so it is filled to a multiple of four.
template <class Pixel>
class PixelList {
public:
    static constexpr uint32_t CAPACITY = 512;

    uint32_t operator[](size_t i) const { return indices_[i]; }

    // Lists one pixel or more, and moves the window past them.
    [[gnu::noinline]] void take(Window& window, uint32_t count) {
        if (window.mask.has_holes) return take_stepwise(window, count);

        const Layout<Pixel> layout{window};
        const Point first = window.position;
        if (window.increment.y == 0) {  // As a constant, it takes the row's multiplication out of the loop.
            fill(layout, first, {window.increment.x, 0}, window.mask.bits, count);
        } else {
            fill(layout, first, window.increment, window.mask.bits, count);
        }
        if ((first & window.mask.bits) != first) indices_[0] = layout.index(first);
        window.advance(count);
    }

private:
    static size_t padded(uint32_t count) { return (count + 3) / 4 * size_t{4}; }

    // The mask is put on the first position too, which take() undoes.
    [[gnu::always_inline]] void fill(Layout<Pixel> layout, Point position, Point increment, Point mask,
                                     uint32_t count) {
        for (size_t i = 0; i < padded(count); i++) {
            indices_[i] = layout.index(position & mask);
            position = position + increment;
        }
    }

    // Through a mask with holes, each position follows only from the one before.
    void take_stepwise(Window& window, uint32_t count) {
        const Layout<Pixel> layout{window};
        std::array<Point, CAPACITY + 1> positions;
        Window moving = window;
        const size_t length = padded(count);
#pragma GCC unroll 4
        for (size_t i = 0; i <= length; i++) {
            positions[i] = moving.position;
            moving.advance_one();
        }
        for (size_t i = 0; i < length; i++) indices_[i] = layout.index(positions[i]);
        window.position = positions[count];
    }

    std::array<uint32_t, CAPACITY> indices_;
};

}  // namespace blitter
