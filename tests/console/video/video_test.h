// What the picture's tests share: a display of 320 pixels, and ways to draw a line of it and look at the result.
#pragma once

#include <vector>

#include "console/video/object_processor.h"
#include "console/video/video_registers.h"
#include "support/console_test.h"
#include "support/object_list.h"

using Pixels = std::vector<uint32_t>;

class VideoTest : public ConsoleTest {
protected:
    static constexpr uint32_t LIST = 0x10000;
    static constexpr uint32_t DATA = 0x20000;
    static constexpr int TOP = 40;  // The half-line of line 0.
    static constexpr int WIDTH = 320;
    static constexpr uint16_t FILL_BACKGROUND = 0x80;

    VideoTest() {
        video_regs.OLP = LIST;
        video_regs.VDB = TOP;
        video_regs.HDB = 200;
        set_width(WIDTH);
    }

    static void set_width(int cycles) { video_regs.HDE = video_regs.HDB + cycles; }

    static void install(const ObjectList& list) {
        put_bytes(list.origin(), list.bytes());
        video_regs.OLP = list.origin();
    }

    static void draw(const ObjectList& list, int half_line = TOP) {
        install(list);
        op_render_line(half_line);
    }

    static Pixels slots(int line, size_t count = FRAME_LINE_SLOTS) {
        const auto first = frame_buffer.span().subspan(line * FRAME_LINE_SLOTS, count);
        return {first.begin(), first.end()};
    }
};

// Pixels of 2 to the power `depth` bits, as they lie in memory.
inline Bytes packed(const Pixels& pixels, int depth) {
    const size_t size = size_t{1} << depth;
    Bytes bytes((pixels.size() * size + 7) / 8);
    for (size_t i = 0; i < pixels.size() * size; i++)
        bytes[i / 8] |= bit(pixels[i / size], size - 1 - i % size) << (7 - i % 8);
    return bytes;
}
