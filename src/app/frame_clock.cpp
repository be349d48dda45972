#include "app/frame_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int FULL_RATE = 60;

int rounded_up(double value) {
    return static_cast<int>(std::min<double>(std::ceil(value), std::numeric_limits<int>::max()));
}

}  // namespace

bool FrameClock::frame_is_due(int64_t now) const { return now - previous_frame_ >= frequency_ / FULL_RATE; }

void FrameClock::begin_frame(int64_t now) {
    const int64_t elapsed = std::max<int64_t>(now - previous_frame_, 1);
    frame_rate_ = 1.0 / (static_cast<double>(elapsed) / static_cast<double>(frequency_));
    previous_frame_ = now;
}

FrameClock::Text FrameClock::rate_text() const {
    Text text{};
    std::snprintf(text.data(), text.size(), "FPS: %d/60 (%d%%)", rounded_up(frame_rate_),
                  rounded_up(frame_rate_ * (1.0 / FULL_RATE) * 100));
    return text;
}
