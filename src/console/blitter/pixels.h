// What sets the Blitter's pixel depths apart: how a pixel lies in memory and in a data register, and which of the
// windows' features apply. A pixel's index counts pixels from the start of its memory.
#pragma once

#include <array>
#include <cstdint>

#include "console/word_format.h"

namespace blitter {

// Pixels of 1 or 4 bits, the first in the top bits. They are read and written a word at a time.
template <uint32_t PIXEL_BITS>
struct PackedPixel {
    using Value = uint16_t;
    static constexpr uint32_t BITS = PIXEL_BITS;
    static constexpr uint32_t PER_WORD = 16 / BITS;
    static constexpr bool HAS_PITCH = false;
    static constexpr bool HAS_CLIP_AND_MASK = false;

    // The bits of each pixel of a word.
    static constexpr auto MASKS = [] {
        std::array<uint16_t, PER_WORD> masks{};
        for (uint32_t i = 0; i < PER_WORD; i++) masks[i] = ((1 << BITS) - 1) << (16 - BITS * (i + 1));
        return masks;
    }();

    static Value read(CheckedSpan memory, size_t index) { return memory.read16(index / PER_WORD * 2); }
    static void write(CheckedSpan memory, size_t index, Value word) { memory.write16(index / PER_WORD * 2, word); }

    // Quirk: one byte of the register serves for every byte of the window.
    static Value from_register(uint64_t data) { return make_word(bits(data, 8, 15), bits(data, 8, 15)); }
};

struct Pixel8 {
    using Value = uint8_t;
    static constexpr uint32_t BITS = 8;
    static constexpr bool HAS_PITCH = false;
    static constexpr bool HAS_CLIP_AND_MASK = true;
    static constexpr bool COMPARES_RESULT = false;

    static Value read(CheckedSpan memory, size_t index) { return memory.read8(index); }
    static void write(CheckedSpan memory, size_t index, Value value) { memory.write8(index, value); }

    static Value from_register(uint64_t data) { return bits(data, 8, 15); }
    static Value compare_key(uint64_t pattern) { return bits(pattern, 32, 39); }
};

struct Pixel16 {
    using Value = uint16_t;
    static constexpr uint32_t BITS = 16;
    static constexpr bool HAS_PITCH = true;
    static constexpr bool HAS_CLIP_AND_MASK = true;
    static constexpr bool COMPARES_RESULT = true;  // Quirk: where the 8-bit compare looks at S.

    static Value read(CheckedSpan memory, size_t index) { return memory.read16(index * 2); }
    static void write(CheckedSpan memory, size_t index, Value value) { memory.write16(index * 2, value); }

    static Value from_register(uint64_t data) { return bits(data, 0, 15); }
    static Value compare_key(uint64_t pattern) { return bits(pattern, 48, 63); }
};

struct Pixel32 {
    using Value = uint32_t;
    static constexpr uint32_t BITS = 32;
    static constexpr bool HAS_PITCH = true;
    static constexpr bool HAS_CLIP_AND_MASK = true;

    static Value read(CheckedSpan memory, size_t index) { return memory.read32(index * 4); }
    static void write(CheckedSpan memory, size_t index, Value value) { memory.write32(index * 4, value); }

    // Quirk: the halves change places.
    static Value from_register(uint64_t data) { return swap_words(bits(data, 0, 31)); }
};

template <class Pixel>
inline constexpr uint32_t PIXELS_PER_PHRASE = 64 / Pixel::BITS;

// Only the depths with a compare key know DCOMPEN.
template <class Pixel>
concept Compared = requires {
    Pixel::compare_key(0);
};

// One pixel, known to lie inside its memory.
template <class Pixel>
struct Place {
    CheckedSpan memory;
    size_t index;

    typename Pixel::Value read() const { return Pixel::read(memory, index); }
    void write(typename Pixel::Value value) const { Pixel::write(memory, index, value); }
};

}  // namespace blitter
