// The inner loops of the object renderers: from the packed pixels of a row to the slots of a line. All clipping has
// been done, and depth, transparency and adding are template arguments, so that a loop tests nothing but its pixels.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

#include "console/bits.h"
#include "console/memory.h"
#include "console/video/colour_tables.h"

namespace video {

// The pixels of a row, packed from the most significant bit down.
template <int BITS>
class PackedRow {
public:
    explicit PackedRow(CheckedSpan phrases) : phrases_(phrases) {}

    // The rest of the row, from a pixel that begins a word.
    PackedRow from(size_t index) const { return PackedRow{phrases_.from(index * BITS / 8)}; }

    size_t operator[](size_t index) const {
        if constexpr (BITS == 32) {
            return phrases_.read32(4 * index);
        } else if constexpr (BITS == 8) {
            return phrases_.read8(index);
        } else {
            constexpr size_t PER_WORD = 16 / BITS;
            const size_t word = phrases_.word(index / PER_WORD);
            const size_t pixels_below = PER_WORD - 1 - index % PER_WORD;
            return word >> pixels_below * BITS & ((1U << BITS) - 1);
        }
    }

private:
    CheckedSpan phrases_;
};

enum class Blend : uint8_t { replace, add };

// A pen puts a pixel of a row into a slot of the line. This one is for pixels of up to 8 bits, which go through the
// CLUT. It is the pixel that is transparent, not the colour.
template <int BITS, Blend BLEND, bool TRANS>
class ClutPen {
public:
    explicit ClutPen(uint32_t index) {
        for (size_t i = 0; i < palette_.size(); i++) palette_[i] = clut_.word(low_byte(2 * index + i));
    }

    void operator()(uint32_t& slot, size_t pixel) const {
        if (TRANS && pixel == 0) return;
        const uint16_t colour = palette_.empty() ? clut_.word(pixel) : palette_[pixel];
        slot = BLEND == Blend::add ? add_(low_word(slot), colour) : colour;
    }

private:
    CheckedSpan clut_ = clut.view().checked();
    std::array<uint16_t, (BITS < 8 ? 1 << BITS : 0)> palette_;  // The stretch of the CLUT that INDEX chooses.
    CryAdder add_;
};

// The pen for pixels that are their own colour. It has no look-up and no branch, so that its loops can be vectorised.
template <int BITS, Blend BLEND, bool TRANS>
class DirectPen {
public:
    explicit DirectPen(uint32_t /*index*/) {}

    void operator()(uint32_t& slot, uint32_t pixel) const {
        const uint32_t colour = BITS == 32 ? host_order(pixel) : pixel;
        const uint32_t hidden = TRANS && pixel == 0 ? UINT32_MAX : 0;
        // A hidden pixel is 0, so neither its colour nor the sum has a bit that the slot lacks.
        slot = (slot & hidden) | (BLEND == Blend::add ? cry_add(low_word(slot), low_word(colour)) : colour);
    }

private:
    // From green, red, spare and blue bytes to spare, red, green and blue.
    static uint32_t host_order(uint32_t pixel) { return (pixel & 0x00FF00FF) | swap_words(pixel & 0xFF00FF00); }
};

// Which pixels of a row the slots get, in 16.16 fixed point.
struct Sampling {
    static constexpr uint32_t ONE = 0x10000;

    uint32_t start;
    uint32_t step = ONE;

    uint32_t pixel_for(uint32_t slot) const { return (start + slot * step) / ONE; }
};

// `slots` is an iterator, which runs backwards through the line for a reflected row.
template <int BITS, class Pen>
void draw_samples(auto slots, size_t count, PackedRow<BITS> row, Sampling sampling, const Pen& pen) {
    size_t position = sampling.start;
#pragma GCC unroll 16
    for (size_t x = 0; x < count; x++, position += sampling.step) pen(slots[x], row[position / Sampling::ONE]);
}

// Draws consecutive pixels. Those narrower than a word go in groups, within which offsets and shifts are constants.
template <int BITS, class Pen>
void draw_run(auto slots, size_t count, PackedRow<BITS> row, size_t first, const Pen& pen) {
    size_t x = 0;
    if constexpr (BITS < 16) {
        constexpr size_t GROUP = 16;
        for (; x < count && (first + x) % GROUP != 0; x++) pen(slots[x], row[first + x]);
        for (; x + GROUP <= count; x += GROUP) {
            const PackedRow group = row.from(first + x);
            const auto group_slots = slots + x;
#pragma GCC unroll 16
            for (size_t i = 0; i < GROUP; i++) pen(group_slots[i], group[i]);
        }
    }
    for (; x < count; x++) pen(slots[x], row[first + x]);
}

template <int BITS, Blend BLEND, bool TRANS>
void draw_pixels(auto slots, size_t count, PackedRow<BITS> row, Sampling sampling, uint32_t index) {
    const std::conditional_t<BITS <= 8, ClutPen<BITS, BLEND, TRANS>, DirectPen<BITS, BLEND, TRANS>> pen{index};
    if constexpr (BLEND == Blend::replace && BITS < 32) {  // No other renderer scales.
        if (sampling.step != Sampling::ONE) return draw_samples(slots, count, row, sampling, pen);
    }
    draw_run(slots, count, row, sampling.pixel_for(0), pen);
}

}  // namespace video
