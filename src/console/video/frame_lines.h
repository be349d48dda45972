// What the Object Processor records about the lines that it sets up in the frame buffer, for its renderers and for the
// display conversion. Only power-on clears it: a reset does not, nor does a new frame.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "console/memory.h"

namespace video {

// How a line's pixels become texels: each twice, each once, or every second one. An unused line was never set up.
enum class LineStep : uint8_t { unused, doubled, plain, halved };

inline std::array<LineStep, FRAME_SHOWN_LINES> line_info;

// All slots of the line that was set up last, and how many of them are its pixels.
inline std::span<uint32_t> op_line_pointer;
inline int op_line_width = 0;

inline std::span<uint32_t> frame_line(size_t line) {
    return frame_buffer.span().subspan(line * FRAME_LINE_SLOTS, FRAME_LINE_SLOTS);
}

}  // namespace video
