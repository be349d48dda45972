#include "app/frame_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "hostservices/frame_rate.h"

namespace {

int rounded_up(double value) {
    return static_cast<int>(std::min<double>(std::ceil(value), std::numeric_limits<int>::max()));
}

}  // namespace

bool FrameClock::frame_is_due(int64_t now) const { return now - previous_frame_ >= frequency_ / FRAMES_PER_SECOND; }

void FrameClock::begin_frame(int64_t now) {
    const int64_t elapsed = std::max<int64_t>(now - previous_frame_, 1);
    frame_rate_ = 1.0 / (static_cast<double>(elapsed) / static_cast<double>(frequency_));
    previous_frame_ = now;
}

FrameClock::Text FrameClock::rate_text() const {
    Text text{};
    std::snprintf(text.data(), text.size(), "FPS: %d/%d (%d%%)", rounded_up(frame_rate_), FRAMES_PER_SECOND,
                  rounded_up(frame_rate_ * (1.0 / FRAMES_PER_SECOND) * 100));
    return text;
}
