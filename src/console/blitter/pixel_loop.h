// The one loop of every blit. A paint (paints.h) gives the value of each pixel. Each is written before the next is
// read, which decides what windows that overlap end up holding.
#pragma once

#include <cstdint>

#include "console/blitter/clip.h"
#include "console/blitter/walk.h"

namespace blitter {

// Takes copies, which no write to console memory can change, so that they stay in the host's registers.
template <class Paint, class Stretch>
void draw_pixels(Paint paint, Stretch stretch) {
    for (size_t i = 0; i < stretch.count; i++) {
        stretch.destination(i).write(paint(stretch.source(i), stretch.destination(i)));
    }
}

// Both give the number of pixels that they have dealt with.
template <class Pixel, class Paint>
uint32_t draw_stretch(Walk<Pixel>& walk, Paint& paint, uint32_t most) {
    if (walk.has_run(most)) {
        draw_pixels(paint, walk.take_run(most));
        return most;
    }
    const Batch<Pixel> batch = walk.take_batch(most);
    draw_pixels(paint, batch);
    return batch.count;
}

template <class Pixel, class Paint>
uint32_t skip_stretch(Walk<Pixel>& walk, Paint& paint, uint32_t count) {
    walk.skip(count);
    if constexpr (requires { paint.skip(count); }) paint.skip(count);
    return count;
}

template <class Pixel, class Paint>
void draw(State& state, Paint paint) {
    const bool clips = Pixel::HAS_CLIP_AND_MASK && state.command.has(CLIP_A1);
    if (!Pixel::HAS_CLIP_AND_MASK) state.a2.mask = {};

    Walk<Pixel> walk{state};
    for (uint32_t line = 0; line < state.lines; line++) {
        for (uint32_t left = state.pixels_per_line; left != 0;) {
            const auto [visible, count] = clips ? clip_stretch(state.a1, state.a1_clip, left) : ClipStretch{true, left};
            left -= visible ? draw_stretch(walk, paint, count) : skip_stretch(walk, paint, count);
        }
        state.next_line();
    }
}

}  // namespace blitter
