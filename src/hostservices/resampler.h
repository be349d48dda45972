// Fitting the samples that the console made in one period to the output's rate. The sound output is its only user.
#pragma once

#include <cstdint>
#include <span>

#include "hostservices/settings.h"

namespace hostservices {

// One frame of the sound buffer.
struct StereoFrame {
    int16_t left;
    int16_t right;

    bool operator==(const StereoFrame&) const = default;
};

int period_frames(int sample_rate, float milliseconds);

// The length that the player chose, or more if a period would not fit into that.
int buffer_frames(const RuntimeSettings& chosen);

// Stretches or squeezes each channel over a period by taking the nearest earlier sample. An empty channel is silent.
class Resampler {
public:
    Resampler(std::span<const int16_t> left, std::span<const int16_t> right, int frames);

    // Writes the period's next frames. All calls together must not ask for more than the period has.
    void fill(std::span<StereoFrame> output);

private:
    class Channel {
    public:
        Channel(std::span<const int16_t> samples, int frames);
        int16_t next();

    private:
        std::span<const int16_t> samples_;
        uint64_t step_;  // With 16 bits of fraction, like the position.
        uint64_t position_ = 0;
    };

    Channel left_;
    Channel right_;
};

}  // namespace hostservices
