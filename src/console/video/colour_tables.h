// All colour arithmetic, done once at start-up: three tables from 16-bit console pixels to host colours, and two for
// the saturating add that the Blitter and the Object Processor share.
#pragma once

#include <algorithm>
#include <cstdint>

#include "console/bits.h"
#include "console/memory.h"

inline constexpr uint32_t OPAQUE_BLACK = 0xFF000000;

void video_build_colour_tables();

// One field of a pixel plus the same field of the amount, which is signed; the sum stops at the field's limits.
// Every step fits 16 bits, so that a compiler can do eight pixels at once.
constexpr uint16_t add_saturated(uint16_t base, uint16_t amount, int low_bit, int width) {
    const auto limit = static_cast<int16_t>((1 << width) - 1);
    const auto base_field = static_cast<int16_t>(base) >> low_bit & limit;
    const auto amount_at_top = static_cast<int16_t>(amount << (16 - width - low_bit));
    const auto sum = static_cast<int16_t>(base_field + (amount_at_top >> (16 - width)));
    return std::clamp<int16_t>(sum, 0, limit) << low_bit;
}

// Adds CRY pixels: the two colour nibbles and the intensity each by itself.
constexpr uint16_t cry_add(uint16_t base, uint16_t amount) {
    return add_saturated(base, amount, 12, 4) | add_saturated(base, amount, 8, 4) | add_saturated(base, amount, 0, 8);
}

// The same sum from the tables, which is quicker where pixels come one at a time.
class CryAdder {
public:
    uint16_t operator()(uint16_t base, uint16_t amount) const { return look_up(base, amount); }

private:
    // In index-wide arithmetic, which spares the conversions.
    uint16_t look_up(size_t base, size_t amount) const {
        return colours_[(base & 0xFF00) | amount >> 8] | intensities_[(base & 0xFF) << 8 | (amount & 0xFF)];
    }

    std::span<const uint16_t> colours_ = colour_add_table.span();
    std::span<const uint16_t> intensities_ = intensity_add_table.span();
};
