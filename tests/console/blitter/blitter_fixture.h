// What the Blitter's tests share: two windows in RAM, and blits described by their register writes.
#pragma once

#include <utility>
#include <vector>

#include "console/blitter/blitter.h"
#include "support/blit.h"
#include "support/console_test.h"

using namespace blitter;

using Writes = std::vector<std::pair<uint32_t, uint32_t>>;  // Addresses and values.
using Pixels = std::vector<uint32_t>;

inline constexpr uint32_t A1_MEMORY = 0x10000;
inline constexpr uint32_t A2_MEMORY = 0x20000;
inline constexpr uint32_t COPY = SRCEN | LFU(LFU_S);
inline constexpr uint32_t FILL = LFU(LFU_S);

// Pixels of any depth that lie one after another from an address on.
inline void put_pixels(uint32_t address, int depth, const Pixels& pixels) {
    Bytes bytes((pixels.size() * depth + 7) / 8);
    for (size_t i = 0; i < pixels.size() * depth; i++) {
        bytes[i / 8] |= bit(pixels[i / depth], depth - 1 - i % depth) << (7 - i % 8);
    }
    put_bytes(address, bytes);
}

inline Pixels get_pixels(uint32_t address, int depth, size_t count) {
    const Bytes bytes = get_bytes(address, (count * depth + 7) / 8);
    Pixels pixels(count);
    for (size_t i = 0; i < count * depth; i++)
        pixels[i / depth] = pixels[i / depth] << 1 | bit(bytes[i / 8], 7 - i % 8);
    return pixels;
}

class BlitterTest : public ConsoleTest {
protected:
    static void write(const Writes& writes) {
        for (const auto& [address, value] : writes) mem_write32(address, value);
    }

    // Clears the registers and both windows, which are then 8 pixels wide and move right pixel by pixel.
    static void prepare(int depth, const Writes& writes = {}) {
        blitter_power_on();
        for (const uint32_t memory : {A1_MEMORY, A2_MEMORY}) put_bytes(memory, Bytes(256));
        const uint32_t flags = window_flags(depth, 8);
        write({{A1_BASE, A1_MEMORY}, {A1_FLAGS, flags}, {A2_BASE, A2_MEMORY}, {A2_FLAGS, flags}});
        write(writes);
    }

    static void blit(uint32_t command, int pixels, int lines = 1) {
        write({{B_COUNT, xy(pixels, lines)}, {B_CMD, command}});
    }

    static uint32_t a1_position() { return mem_read32(A1_FLAGS); }

    // One line of a blit into A1, as long as the expected pixels.
    struct LineCase {
        const char* name;
        int depth;
        uint32_t command;
        Writes writes;
        Pixels source;
        Pixels before;
        Pixels expected;
    };

    // Each case is tried from left to right, and again down a window that is one pixel wide.
    static void check_lines(const std::vector<LineCase>& cases) {
        for (const LineCase& c : cases) {
            const uint32_t downwards = (window_flags(c.depth, 8, XADD_NONE) & ~WIDTH(63)) | YADD;
            for (const uint32_t flags : {window_flags(c.depth, 8), downwards}) {
                SCOPED_TRACE(formatted("%s, %d bits, flags %X", c.name, c.depth, flags));
                prepare(c.depth, {{A1_FLAGS, flags}, {A2_FLAGS, flags}});
                write(c.writes);
                put_pixels(A2_MEMORY, c.depth, c.source);
                put_pixels(A1_MEMORY, c.depth, c.before);
                blit(c.command, c.expected.size());
                EXPECT_EQ(get_pixels(A1_MEMORY, c.depth, c.expected.size()), c.expected);
            }
        }
    }
};
