// The objects of the Object Processor's list, taken apart. The list walker reads them and hands the two kinds of bitmap
// to the renderers.
#pragma once

#include <cstdint>

#include "console/bits.h"

namespace video {

// Lists and bitmaps are made of phrases: 64 bits, the most significant at the lowest address.
inline constexpr uint32_t PHRASE_BYTES = 8;
inline constexpr int PHRASE_BITS = 64;

// Scales have five bits of fraction.
inline constexpr int UNIT_SCALE = 32;

enum class ObjectType : uint8_t { bitmap = 0, scaled_bitmap = 1, gpu = 2, branch = 3, stop = 4 };
enum class BranchCondition : uint8_t { ypos_equal = 0, ypos_greater = 1, ypos_less = 2, flag_set = 3 };

// The first phrase of any object. LINK and DATA are given as byte addresses.
struct ObjectHead {
    uint64_t phrase;

    ObjectType type() const { return static_cast<ObjectType>(bits(phrase, 0, 2)); }
    int ypos() const { return static_cast<int>(bits(phrase, 3, 13)); }  // A half-line.
    int height() const { return static_cast<int>(bits(phrase, 14, 23)); }
    BranchCondition condition() const { return static_cast<BranchCondition>(bits(phrase, 14, 15)); }
    uint32_t link() const { return bits(phrase, 24, 42) * PHRASE_BYTES; }
    uint32_t data() const { return bits(phrase, 43, 63) * PHRASE_BYTES; }

    uint32_t first_long() const { return bits(phrase, 32, 63); }
    uint32_t second_long() const { return bits(phrase, 0, 31); }
    uint32_t first_long_with_data(uint32_t data) const { return data / PHRASE_BYTES << 11 | bits(phrase, 32, 42); }
};

// The second long of a scaled bitmap's third phrase; the first is not used.
struct ObjectScale {
    int hscale = UNIT_SCALE;  // Line pixels for each pixel of the row.
    int vscale = UNIT_SCALE;  // Lines for each row.
    int remainder = 0;        // The lines that the current row has left.

    static ObjectScale decode(uint32_t value) { return {low_byte(value), low_byte(value >> 8), low_byte(value >> 16)}; }

    uint32_t encode() const { return make_long(remainder, make_word(vscale, hscale)); }
};

// A bitmap or a scaled bitmap.
struct op_object {
    op_object(ObjectHead head, uint64_t second_phrase, int first_half_line, ObjectScale object_scale = {})
        : ystart(first_half_line),
          height(head.height()),
          data(head.data()),
          xpos(sign_extend(bits(second_phrase, 0, 11), 12)),
          depth(bits(second_phrase, 12, 14)),
          pitch(bits(second_phrase, 15, 17)),
          dwidth(bits(second_phrase, 18, 27)),
          iwidth(bits(second_phrase, 28, 37)),
          index(bits(second_phrase, 38, 44)),
          reflect(bit(second_phrase, 45)),
          rmw(bit(second_phrase, 46)),
          trans(bit(second_phrase, 47)),
          firstpix(bits(second_phrase, 49, 54)),
          scale(object_scale) {}

    int ystart;
    int height;         // In rows.
    uint32_t data;      // The address of the row to draw next.
    int xpos;           // Where the row's first pixel goes.
    uint32_t depth;     // A pixel has 2 to this power bits.
    uint32_t pitch;     // Phrases from one phrase of a row to the next.
    uint32_t dwidth;    // Phrases from one row to the next.
    uint32_t iwidth;    // Phrases shown of each row.
    uint32_t index;     // Half the first CLUT entry of a pixel of fewer than 8 bits.
    bool reflect;       // The row runs from right to left.
    bool rmw;           // Its pixels are added to the line's.
    bool trans;         // Pixels of value 0 are left out.
    uint32_t firstpix;  // Bits to skip at the start of the row.
    ObjectScale scale;
};

}  // namespace video
