#include "hostservices/resampler.h"

#include <algorithm>

#include "hostservices/frame_rate.h"

namespace hostservices {
namespace {

constexpr int FRACTION_BITS = 16;
constexpr float FRAME_MILLISECONDS = 1000.0F / FRAMES_PER_SECOND;

// The write cursor runs up to this far ahead of the play cursor. A period that wrapped round into the gap between them
// would overwrite sound that is still to be played.
constexpr float WRITE_LEAD_MILLISECONDS = 30;

}  // namespace

int period_frames(int sample_rate, float milliseconds) {
    constexpr double SECONDS_PER_MILLISECOND = 0.001F;  // A little too large, so a whole result is never cut short.
    return static_cast<int>(sample_rate * double{milliseconds} * SECONDS_PER_MILLISECOND);
}

int buffer_frames(const RuntimeSettings& chosen) {
    const float milliseconds = chosen.sound_latency_frames * FRAME_MILLISECONDS + WRITE_LEAD_MILLISECONDS;
    return std::max(chosen.sound_buffer_samples, period_frames(chosen.sample_rate, milliseconds));
}

Resampler::Resampler(std::span<const int16_t> left, std::span<const int16_t> right, int frames)
    : left_(left, frames), right_(right, frames) {}

void Resampler::fill(std::span<StereoFrame> output) {
    for (StereoFrame& frame : output) frame = {left_.next(), right_.next()};
}

Resampler::Channel::Channel(std::span<const int16_t> samples, int frames)
    : samples_(samples), step_((uint64_t{samples.size()} << FRACTION_BITS) / frames) {}

int16_t Resampler::Channel::next() {
    if (samples_.empty()) return 0;
    const int16_t sample = samples_[position_ >> FRACTION_BITS];
    position_ += step_;
    return sample;
}

}  // namespace hostservices
