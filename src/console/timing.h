// The console's one clock, and how a frame divides it.
#pragma once

#include "hostservices/frame_rate.h"

inline constexpr int SYSTEM_CLOCK_HZ = 26'591'000;
inline constexpr int HALF_LINES_PER_FRAME = 525;
inline constexpr int CYCLES_PER_HALF_LINE = SYSTEM_CLOCK_HZ / (HALF_LINES_PER_FRAME * FRAMES_PER_SECOND);

// The 68000 and the GPU talk to each other a lot, so they take turns several times in a half-line, with these budgets.
inline constexpr int SLICES_PER_HALF_LINE = 7;
inline constexpr int M68K_SLICE = 60;
inline constexpr int GPU_SLICE = 120;

// How often a timer fires that divides the clock twice, each time by its register's value plus one.
constexpr int timer_rate_hz(int prescaler, int divider) { return SYSTEM_CLOCK_HZ / (prescaler + 1) / (divider + 1); }
