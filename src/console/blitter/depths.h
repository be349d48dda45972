// The blit of each pixel depth, for blitter_command. Each leaves the windows' positions where the blit ends.
#pragma once

#include "console/blitter/state.h"

namespace blitter {

void blit_1bit(State& state);
void blit_2bit(State& state);
void blit_4bit(State& state);
void blit_8bit(State& state);
void blit_16bit(State& state);
void blit_32bit(State& state);

}  // namespace blitter
