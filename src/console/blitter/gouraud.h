// Gouraud shading. Four slots take turns from pixel to pixel, on across the ends of lines. Each has a colour, and an
// 8.16 intensity that moves on by the increment whenever it has been used and stops at its limits.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "console/blitter/state.h"

namespace blitter {

class Gouraud {
public:
    static constexpr size_t SLOTS = 4;

    // Outside phrase mode the chip uses slot 0 alone. Four slots that lie an increment apart and move on by four
    // increments give the same pixels.
    explicit Gouraud(const State& state) {
        const Registers& registers = state.registers;
        const int32_t increment = sign_extend(registers[B_IINC], 24);
        const uint64_t pattern = registers.phrase(B_PATD);
        if (state.phrase_mode) {
            for (size_t slot = 0; slot < SLOTS; slot++) {
                load(slot, pattern << 16 * slot, bits(registers[B_I3 + 4 * slot], 0, 23));
            }
        } else {
            for (size_t slot = 0; slot < SLOTS; slot++)
                load(slot, pattern, bits(registers[B_I3], 0, 23) + slot * increment);
        }
        const uint32_t step = state.phrase_mode ? increment : SLOTS * increment;
        whole_step_ = static_cast<int16_t>(high_word(step));
        fraction_step_ = low_word(step);
    }

    bool is_at_first_slot() const { return next_slot_ == 0; }

    uint16_t next_pixel() {
        const uint16_t pixel = use(next_slot_);
        next_slot_ = (next_slot_ + 1) % SLOTS;
        return pixel;
    }

    // Uses every slot once. Left as a loop, this becomes vector code.
    std::array<uint16_t, SLOTS> next_phrase() {
        std::array<uint16_t, SLOTS> pixels{};
#pragma GCC unroll 1
        for (size_t slot = 0; slot < SLOTS; slot++) pixels[slot] = use(slot);
        return pixels;
    }

    // Clipped pixels use their slots too.
    void skip(uint32_t count) {
        for (uint32_t i = 0; i < count / SLOTS; i++) next_phrase();
        for (uint32_t i = 0; i < count % SLOTS; i++) next_pixel();
    }

private:
    // An intensity moves one way only, so at a limit its fraction no longer matters.
    static int16_t limited(int16_t whole) { return std::min<int16_t>(std::max<int16_t>(whole, 0), 255); }

    void load(size_t slot, uint64_t colour_at_top, uint32_t intensity) {
        colours_[slot] = make_word(bits(colour_at_top, 56, 63), 0);
        wholes_[slot] = limited(static_cast<int16_t>(high_word(intensity)));
        fractions_[slot] = low_word(intensity);
    }

    uint16_t use(size_t slot) {
        const uint16_t pixel = colours_[slot] | wholes_[slot];
        fractions_[slot] += fraction_step_;
        const bool carry = fractions_[slot] < fraction_step_;
        wholes_[slot] = limited(wholes_[slot] + whole_step_ + carry);
        return pixel;
    }

    std::array<uint16_t, SLOTS> colours_{};
    std::array<int16_t, SLOTS> wholes_{};
    std::array<uint16_t, SLOTS> fractions_{};
    int16_t whole_step_;
    uint16_t fraction_step_;
    uint32_t next_slot_ = 0;
};

// Takes the place of the pixel loop's own draw_pixels, to go a phrase at a time where it can.
template <class Stretch>
void draw_pixels(Gouraud& paint, Stretch stretch) {
    size_t i = 0;
    while (i < stretch.count && !paint.is_at_first_slot()) stretch.destination(i++).write(paint.next_pixel());

    Gouraud copy = paint;
    for (size_t phrases = (stretch.count - i) / Gouraud::SLOTS; phrases != 0; phrases--) {
        for (const uint16_t pixel : copy.next_phrase()) stretch.destination(i++).write(pixel);
    }
    paint = copy;

    while (i < stretch.count) stretch.destination(i++).write(paint.next_pixel());
}

}  // namespace blitter
