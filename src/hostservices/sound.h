// The sound output: the console's samples, resampled and played through DirectSound 8.
#pragma once

#include <cstdint>
#include <span>

// Queues one period of sound. Each channel's samples, however many, are spread over the whole period.
void sound_update(std::span<const int16_t> left, std::span<const int16_t> right, float milliseconds);
