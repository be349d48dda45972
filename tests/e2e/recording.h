// The player's ears: a recording from the default input device, which in a Wine session hears the output device.
#pragma once

#include <gmock/gmock.h>

#include <utility>

// The pitch of the left and the right channel in hertz, over a moment that starts now. 0 is silence throughout.
std::pair<int, int> sound_heard();

inline const auto SILENCE = testing::Pair(0, 0);
