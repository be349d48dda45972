#include "console/blitter/clip.h"

#include <algorithm>

namespace blitter {
namespace {

bool is_inside(Point position, Point limit) { return position.x < limit.x && position.y < limit.y; }

// The pixels until a coordinate that is inside passes 0 or the limit.
uint32_t pixels_inside(uint32_t coordinate, uint32_t increment, uint32_t limit) {
    if (increment == 0) return UINT32_MAX;
    const bool falls = bit(increment, 31);
    return 1 + (falls ? coordinate / -increment : (limit - 1 - coordinate) / increment);
}

}  // namespace

ClipStretch clip_stretch(const Window& a1, Point limit, uint32_t most) {
    if (is_inside(a1.position, limit)) {
        return {true, std::min({most, pixels_inside(a1.position.x, a1.increment.x, limit.x),
                                pixels_inside(a1.position.y, a1.increment.y, limit.y)})};
    }
    uint32_t count = 1;
    while (count < most && !is_inside(a1.position + a1.increment * count, limit)) count++;
    return {false, count};
}

}  // namespace blitter
