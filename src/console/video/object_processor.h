// The Object Processor. For each line of the picture it walks a list of objects in RAM and draws those that cover the
// line into the frame buffer. The frame scheduler calls it.
#pragma once

#include <cstdint>

void op_power_on();

// Builds the line of an even half-line from VDB up to VDE.
void op_render_line(int half_line);

// A pixel of the line that was set up last, for the bus's line window; 0 before there is one.
uint16_t op_line_pixel(uint32_t index);
