// The inner loops of the object renderers: from the packed pixels of a row to the slots of a line. All clipping has
// been done, and depth, transparency and adding are template arguments, so that a loop tests nothing but its pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "console/bits.h"
#include "console/memory.h"
#include "console/video/colour_tables.h"

namespace video {

enum class Blend : uint8_t { replace, add };

// Puts a pixel of a row into a slot of the line.
template <int BITS, Blend BLEND, bool TRANSPARENT_ZERO>
class Pen {
public:
    explicit Pen(uint32_t index) : first_entry_(BITS < 8 ? 2 * index : 0) {}

    void operator()(uint32_t& slot, uint32_t pixel) const {
        const bool hidden = TRANSPARENT_ZERO && pixel == 0;
        if constexpr (USES_CLUT) {
            if (!hidden) slot = blend(slot, colour(pixel));
        } else {
            const uint32_t blended = blend(slot, colour(pixel));
            slot = hidden ? slot : blended;  // With neither a look-up nor a branch, the loop can be vectorised.
        }
    }

private:
    static constexpr bool USES_CLUT = BITS <= 8;

    // A 32-bit pixel holds green, red, a spare byte and blue. Quirk: the spare byte is kept, above the host colour.
    uint32_t colour(uint32_t pixel) const {
        if constexpr (USES_CLUT) return clut_.read16(2 * low_byte(first_entry_ + pixel));
        if constexpr (BITS == 16) return pixel;
        return (pixel & 0x00FF00FF) | swap_words(pixel & 0xFF00FF00);
    }

    uint32_t blend(uint32_t slot, uint32_t colour) const {
        if constexpr (BLEND == Blend::replace) return colour;
        return USES_CLUT ? add_(low_word(slot), low_word(colour)) : cry_add(low_word(slot), low_word(colour));
    }

    uint32_t first_entry_;
    CheckedSpan clut_ = clut.view().checked();
    CryAdder add_;
};

// The pixels of a row, packed from the most significant bit down. A group is the pixels of a word, or one wider pixel.
template <int BITS>
class PackedRow {
public:
    static constexpr size_t GROUP_PIXELS = std::max(16 / BITS, 1);

    explicit PackedRow(CheckedSpan phrases) : phrases_(phrases) {}

    uint32_t group(size_t index) const { return BITS == 32 ? phrases_.read32(4 * index) : phrases_.read16(2 * index); }

    static uint32_t pixel_in(uint32_t group, size_t index) {
        return bits(group >> BITS * (GROUP_PIXELS - 1 - index), 0, BITS - 1);
    }

    uint32_t pixel(size_t index) const {
        return BITS == 8 ? phrases_.read8(index) : pixel_in(group(index / GROUP_PIXELS), index % GROUP_PIXELS);
    }

private:
    CheckedSpan phrases_;
};

// Which pixels of a row the slots get, in 16.16 fixed point.
struct Sampling {
    static constexpr uint32_t ONE = 0x10000;

    uint32_t start;
    uint32_t step = ONE;

    uint32_t pixel_for(uint32_t slot) const { return (start + slot * step) / ONE; }
};

// Draws consecutive pixels. Whole groups are read once, and their shifts are constants.
template <class Row, class Pen>
void draw_run(std::span<uint32_t> slots, Row row, size_t first, Pen pen) {
    constexpr size_t GROUP = Row::GROUP_PIXELS;
    size_t x = 0;
    for (; x < slots.size() && (first + x) % GROUP != 0; x++) pen(slots[x], row.pixel(first + x));

    const size_t first_group = (first + x) / GROUP;
    const size_t groups = (slots.size() - x) / GROUP;
#pragma GCC unroll 2
    for (size_t i = 0; i < groups; i++) {
        const uint32_t group = row.group(first_group + i);
        for (size_t pixel = 0; pixel < GROUP; pixel++) pen(slots[x++], Row::pixel_in(group, pixel));
    }

    for (; x < slots.size(); x++) pen(slots[x], row.pixel(first + x));
}

template <class Row, class Pen>
void draw_samples(std::span<uint32_t> slots, Row row, Sampling sampling, Pen pen) {
    uint32_t position = sampling.start;
#pragma GCC unroll 8
    for (uint32_t& slot : slots) {
        pen(slot, row.pixel(position / Sampling::ONE));
        position += sampling.step;
    }
}

}  // namespace video
