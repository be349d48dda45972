// All colour arithmetic, done once at start-up: three tables from 16-bit console pixels to host colours, and two for
// the saturating add that the Blitter and the Object Processor share.
#pragma once

#include <cstdint>

#include "console/bits.h"
#include "console/memory.h"

inline constexpr uint32_t OPAQUE_BLACK = 0xFF000000;

void video_build_colour_tables();

// Adds CRY pixels: the two colour nibbles and the intensity each by itself, the amount's fields taken as signed.
class CryAdder {
public:
    uint16_t operator()(uint16_t base, uint16_t amount) const {
        return colours_[make_word(high_byte(base), high_byte(amount))] |
               intensities_[make_word(low_byte(base), low_byte(amount))];
    }

private:
    std::span<const uint16_t> colours_ = colour_add_table.span();
    std::span<const uint16_t> intensities_ = intensity_add_table.span();
};
