// The Object Processor's renderers. Each draws the row at an object's DATA into the line that was set up last. The list
// walker calls them for every bitmap that covers the half-line.
#pragma once

#include "console/video/objects.h"

namespace video {

// Both choose the renderer by the object's depth and its RMW flag, and return how many pixels of the line it covered.
int render_bitmap(const op_object& object, int half_line);
int render_scaled_bitmap(const op_object& object, int half_line);

}  // namespace video
