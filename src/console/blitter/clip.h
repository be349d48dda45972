// CLIP_A1, for the pixel loop: a pixel is drawn only while A1 is above and left of the limit, whichever window is the
// destination. A negative coordinate counts as a large one, and so lies outside too.
#pragma once

#include <cstdint>

#include "console/blitter/window.h"

namespace blitter {

struct ClipStretch {
    bool visible;
    uint32_t count;
};

// Some of A1's next pixels, from 1 to `most`, that are all drawn or all hidden.
ClipStretch clip_stretch(const Window& a1, Point limit, uint32_t most);

}  // namespace blitter
