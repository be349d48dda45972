#include <numeric>

#include "console/blitter/blitter_fixture.h"

namespace {

using BlitterWalk = BlitterTest;

Pixels counting(size_t count, uint32_t first = 1) {
    Pixels pixels(count);
    std::iota(pixels.begin(), pixels.end(), first);
    return pixels;
}

TEST_F(BlitterWalk, WidthAndPitchPlaceAPixel) {
    struct Case {
        int depth;
        uint32_t flags;
        uint32_t position;
        uint32_t byte_offset;
    };
    for (const Case& c : std::initializer_list<Case>{{8, WIDTH(3), xy(0, 5), 5},
                                                     {8, WIDTH(5), xy(0, 5), 10},
                                                     {8, WIDTH(7), xy(0, 5), 15},
                                                     {8, WIDTH(33), xy(7, 2), 647},
                                                     {8, WIDTH(63), xy(-1, 1), 57344 + 65535},
                                                     {8, WIDTH(12) | PITCH(2), xy(9, 1), 17},
                                                     {16, WIDTH(12), xy(5, 1), 26},
                                                     {16, WIDTH(12) | PITCH(1), xy(5, 1), 32 + 16 + 2},
                                                     {16, WIDTH(12) | PITCH(2), xy(7, 1), 64 + 32 + 6},
                                                     {16, WIDTH(9) | PITCH(3), xy(5, 1), 30 + 24 + 2},
                                                     {32, WIDTH(12), xy(3, 1), 44},
                                                     {32, WIDTH(12) | PITCH(1), xy(3, 1), 64 + 16 + 4},
                                                     {32, WIDTH(12) | PITCH(2), xy(4, 0), 64}}) {
        SCOPED_TRACE(formatted("%d bits, flags %X", c.depth, c.flags));
        const uint32_t flags = (window_flags(c.depth, 8) & ~WIDTH(63)) | c.flags;
        prepare(c.depth, {{A1_FLAGS, flags}, {A1_PIXEL, c.position}, {A1_BASE, A1_MEMORY + 7}});
        blit(LFU(15), 1);
        EXPECT_EQ(get_bytes(A1_MEMORY + c.byte_offset, c.depth / 8), Bytes(c.depth / 8, 0xFF));

        prepare(c.depth, {{A2_FLAGS, flags | DEPTH(7)}, {A2_PIXEL, c.position}});
        put_pixels(A2_MEMORY + c.byte_offset, c.depth, {0x5A});
        blit(COPY, 1);
        EXPECT_EQ(get_pixels(A1_MEMORY, c.depth, 1), Pixels{0x5A});
    }
}

TEST_F(BlitterWalk, TheSourceMovesAsItsFlagsSay) {
    struct Case {
        const char* name;
        uint32_t command;
        Writes writes;
        Pixels expected;  // Two lines of four.
    };
    for (const int depth : {8, 16, 32}) {
        const uint32_t plain = window_flags(depth, 8);
        const uint32_t masked = plain | MASK_A2;
        const uint32_t scaled = window_flags(depth, 8, XADD_INCREMENT);
        for (const Case& c : std::initializer_list<Case>{
                 {"a rectangle", UPDA2, {{A2_PIXEL, xy(1, 1)}, {A2_STEP, xy(-4, 1)}}, {9, 10, 11, 12, 17, 18, 19, 20}},
                 {"no step", UPDA1F, {{A2_STEP, xy(-4, 1)}}, {0, 1, 2, 3, 4, 5, 6, 7}},
                 {"mirrored", 0, {{A2_FLAGS, plain | XSIGN}, {A2_PIXEL, xy(9, 0)}}, {9, 8, 7, 6, 5, 4, 3, 2}},
                 {"turned",
                  UPDA2,
                  {{A2_FLAGS, window_flags(depth, 8, XADD_NONE) | YADD | YSIGN},
                   {A2_PIXEL, xy(0, 3)},
                   {A2_STEP, xy(1, 4)}},
                  {24, 16, 8, 0, 25, 17, 9, 1}},
                 {"a mask that is off", 0, {{A2_MASK, xy(1, 0)}}, {0, 1, 2, 3, 4, 5, 6, 7}},
                 {"masked", 0, {{A2_FLAGS, masked | YADD}, {A2_MASK, xy(3, 1)}}, {0, 9, 2, 11, 0, 9, 2, 11}},
                 {"the step is not masked",
                  UPDA2,
                  {{A2_FLAGS, masked}, {A2_MASK, xy(3, 0)}, {A2_STEP, xy(5, 1)}},
                  {0, 1, 2, 3, 13, 2, 3, 0}},
                 {"up a mask with holes",
                  0,
                  {{A2_FLAGS, masked}, {A2_MASK, xy(5, 0)}, {A2_PIXEL, xy(3, 0)}},
                  {3, 4, 5, 4, 5, 4, 5, 4}},
                 {"down a mask with holes",
                  0,
                  {{A2_FLAGS, masked | XSIGN}, {A2_MASK, xy(5, 0)}},
                  {0, 5, 4, 1, 0, 5, 4, 1}},
                 {"enlarged", DSTA2, {{A1_FLAGS, scaled}, {A1_FINC, xy(0x8000, 0)}}, {0, 0, 1, 1, 2, 2, 3, 3}},
                 {"slanted",
                  DSTA2,
                  {{A1_FLAGS, scaled}, {A1_PIXEL, xy(0, 2)}, {A1_INC, xy(1, -1)}, {A1_FINC, xy(0x8000, 0xC000)}},
                  {16, 9, 11, 12, 14, 7, 9, 10}}}) {
            const bool into_a2 = (c.command & DSTA2) != 0;
            prepare(depth, c.writes);
            put_pixels(into_a2 ? A1_MEMORY : A2_MEMORY, depth, counting(32, 0));
            blit(COPY | c.command, 4, 2);
            EXPECT_EQ(get_pixels(into_a2 ? A2_MEMORY : A1_MEMORY, depth, 8), c.expected) << c.name << ", " << depth;
        }
    }
}

TEST_F(BlitterWalk, OnlyTheLogicOfWholePixelsHeedsTheMask) {
    struct Case {
        int depth;
        uint32_t command;
        uint32_t mask;
        uint32_t a2_x;
    };
    for (const Case& c : std::initializer_list<Case>{{8, COPY, 7, 2},
                                                     {16, FILL, 7, 2},
                                                     {32, FILL, 7, 2},
                                                     {16, FILL, 0xB, 2},
                                                     {1, COPY, 7, 10},
                                                     {4, COPY, 7, 10},
                                                     {16, SRCSHADE, 7, 10},
                                                     {16, GOURD, 7, 10},
                                                     {16, ADDDSEL, 7, 10}}) {
        prepare(c.depth, {{A2_FLAGS, window_flags(c.depth, 8) | MASK_A2}, {A2_MASK, c.mask}});
        blit(c.command, 10);

        // A2's position cannot be read, so one more pixel shows it.
        write({{A1_FLAGS, window_flags(8, 8)}});
        put_pixels(A2_MEMORY, 8, counting(16, 0));
        blit(COPY, 1);
        EXPECT_EQ(mem_read8(A1_MEMORY + 10), c.a2_x) << formatted("%d bits, command %X", c.depth, c.command);
    }
}

TEST_F(BlitterWalk, TheClipFollowsA1InEitherRole) {
    struct Case {
        const char* name;
        uint32_t start;
        uint32_t increment;
        uint32_t fraction;
        uint32_t clip;
        Pixels drawn;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"right", xy(-2, 0), xy(1, 0), 0, xy(3, 1), {0, 0, 1, 1, 1, 0, 0, 0}},
             {"left", xy(4, 0), xy(-1, 0), 0, xy(3, 1), {0, 0, 1, 1, 1, 0, 0, 0}},
             {"below", xy(0, 1), xy(1, 0), 0, xy(8, 1), {0, 0, 0, 0, 0, 0, 0, 0}},
             {"down by halves", xy(0, -1), 0, xy(0, 0x8000), xy(1, 2), {0, 0, 1, 1, 1, 1, 0, 0}},
             {"up by halves", xy(0, 2), xy(0, -1), xy(0, 0x8000), xy(1, 2), {0, 1, 1, 1, 1, 0, 0, 0}},
             {"across a corner", xy(-1, -2), xy(1, 1), 0, xy(4, 9), {0, 0, 1, 1, 1, 0, 0, 0}},
             {"round and round", 0, xy(0x4000, 0), 0, xy(0x4001, 1), {1, 1, 0, 0, 1, 1, 0, 0}},
             {"15 bits", xy(0x7FFC, 0), xy(1, 0), 0, 0xFFFFFFFF, {1, 1, 1, 0, 0, 0, 0, 0}}}) {
        for (const int depth : {1, 4, 8, 16, 32}) {
            prepare(depth, {{A1_FLAGS, window_flags(depth, 8, XADD_INCREMENT)},
                            {A1_PIXEL, c.start},
                            {A1_INC, c.increment},
                            {A1_FINC, c.fraction},
                            {A1_CLIP, c.clip}});
            blit(LFU(15) | DSTA2 | CLIP_A1, 8);
            Pixels drawn = get_pixels(A2_MEMORY, depth, 8);
            for (uint32_t& pixel : drawn) pixel &= 1;
            EXPECT_EQ(drawn, depth < 8 ? Pixels(8, 1) : c.drawn) << c.name << ", " << depth;
        }
    }
    for (const uint32_t command : {COPY, SRCEN | SRCSHADE, SRCEN | ADDDSEL}) {
        prepare(16, {{A1_PIXEL, xy(-1, -1)}, {A1_STEP, xy(-4, 1)}, {A1_CLIP, xy(2, 2)}});
        put_pixels(A2_MEMORY, 16, counting(16));
        blit(command | CLIP_A1 | UPDA1, 4, 4);
        EXPECT_EQ(get_pixels(A1_MEMORY, 16, 18), (Pixels{6, 7, 0, 0, 0, 0, 0, 0, 10, 11, 0, 0, 0, 0, 0, 0, 0, 0}))
            << command;
    }
}

TEST_F(BlitterWalk, PhraseModeAdjustsTheStepsAt8And16Bits) {
    struct Case {
        int depth;
        uint32_t x_add;
        int pixels;
        int step;
        int a1_step;
        int a2_step;
        int a2_x = 0;
    };
    for (const Case& c : std::initializer_list<Case>{{8, XADD_PHRASE, 5, -5, -2, 6},
                                                     {8, XADD_PHRASE, 5, 2, 5, 5},
                                                     {8, XADD_PHRASE, 8, -8, -8, -8},
                                                     {16, XADD_PHRASE, 5, -5, -2, -2},
                                                     {16, XADD_PHRASE, 5, 2, 5, 9},
                                                     {16, XADD_PHRASE, 4, -4, -4, -1, 1},
                                                     {16, XADD_PIXEL, 5, 2, 2, 2},
                                                     {4, XADD_PHRASE, 5, 2, 2, 2},
                                                     {32, XADD_PHRASE, 5, 2, 2, 2}}) {
        SCOPED_TRACE(formatted("%d bits, %d pixels, step %d", c.depth, c.pixels, c.step));
        prepare(c.depth, {{A1_FLAGS, window_flags(c.depth, 8, c.x_add)},
                          {A1_STEP, xy(c.step, 0)},
                          {A2_STEP, xy(c.step, 0)},
                          {A2_PIXEL, xy(c.a2_x, 0)}});
        blit(FILL | UPDA1 | UPDA2, c.pixels, 2);
        EXPECT_EQ(a1_position(), xy(2 * (c.pixels + c.a1_step), 0));

        write({{A1_FLAGS, window_flags(8, 8)}, {A1_PIXEL, 0}});
        put_pixels(A2_MEMORY, 8, counting(64, 0));
        blit(COPY | UPDA1, 1);
        EXPECT_EQ(static_cast<int>(mem_read8(A1_MEMORY)), c.a2_x + 2 * (c.pixels + c.a2_step));
        EXPECT_EQ(a1_position(), xy(1 + c.step, 0)) << "The register has kept its step.";
    }
}

TEST_F(BlitterWalk, AnOverlappingCopyReadsWhatItHasJustWritten) {
    for (const int depth : {4, 8, 16, 32}) {
        Pixels before(64);
        for (size_t i = 0; i < before.size(); i++) before[i] = i % 13;
        for (const auto& [from, to, direction] : std::initializer_list<std::array<int, 3>>{
                 {0, 1, 1}, {0, 3, 1}, {0, 9, 1}, {3, 0, 1}, {50, 53, -1}, {53, 50, -1}}) {
            const uint32_t flags = window_flags(depth, 8) | (direction < 0 ? XSIGN : 0);
            prepare(depth, {{A2_BASE, A1_MEMORY},
                            {A1_FLAGS, flags},
                            {A2_FLAGS, flags},
                            {A2_PIXEL, xy(from, 0)},
                            {A1_PIXEL, xy(to, 0)}});
            put_pixels(A1_MEMORY, depth, before);
            blit(COPY, 48);

            Pixels expected = before;
            for (int i = 0; i < 48; i++) expected[to + i * direction] = expected[from + i * direction];
            EXPECT_EQ(get_pixels(A1_MEMORY, depth, 64), expected) << depth << " bits, " << from << " to " << to;
        }
    }
}

TEST_F(BlitterWalk, ALongLineIsDrawnWhole) {
    constexpr int LENGTH = 1501;
    const Pixels source = counting(LENGTH);
    prepare(16, {{A2_FLAGS, window_flags(16, 8) | XSIGN}, {A2_PIXEL, xy(LENGTH - 1, 0)}});
    put_pixels(A2_MEMORY, 16, source);
    blit(COPY, LENGTH);
    EXPECT_EQ(get_pixels(A1_MEMORY, 16, LENGTH), Pixels(source.rbegin(), source.rend()));
    EXPECT_EQ(mem_read16(A1_MEMORY + 2 * LENGTH), 0U);
}

TEST_F(BlitterWalk, XWrapsWithoutCarryingIntoY) {
    prepare(8, {{A1_PIXEL, xy(-2, 0)}, {A2_BASE, 0x40000}, {0x40000, 0x01020304}});
    blit(COPY, 4);
    EXPECT_EQ(get_bytes(A1_MEMORY + 0xFFFE, 4), (Bytes{1, 2, 0, 0}));
    EXPECT_EQ(get_bytes(A1_MEMORY, 2), (Bytes{3, 4}));
}

TEST_F(BlitterWalk, AWindowThatRunsPastItsMemoryGoesOnAtTheStart) {
    const Bytes data = counting_bytes(16);
    for (const AddressRange range : {RAM_RANGE, AddressRange{0x600000, 0x7FFFFF}, CARTRIDGE_RANGE, BOOT_ROM_RANGE,
                                     GPU_RAM_RANGE, GPU_RAM_MIRROR_RANGE, CLUT_RANGE, DSP_RAM_RANGE}) {
        const uint32_t last_phrase = range.last - 7;
        for (const int depth : {1, 4, 8, 16, 32}) {
            SCOPED_TRACE(formatted("%06X, %d bits", range.first, depth));
            put_bytes(last_phrase, Bytes(16));
            prepare(depth, {{A1_BASE, last_phrase}});
            put_bytes(A2_MEMORY, data);
            blit(COPY, 128 / depth);
            EXPECT_EQ(get_bytes(last_phrase, 8), Bytes(data.begin(), data.begin() + 8));
            EXPECT_EQ(get_bytes(range.first, 8), Bytes(data.begin() + 8, data.end()));

            prepare(depth, {{A2_BASE, last_phrase}});
            blit(COPY, 128 / depth);
            EXPECT_EQ(get_bytes(A1_MEMORY, 16), data);
        }
    }
}

// The sanitizers watch this one.
TEST_F(BlitterWalk, TheFarthestPositionsStayInsideEveryMemory) {
    for (const uint32_t base : {0x1FFFF8, 0xDFFFF8, 0xF005F8}) {
        for (const int depth : {1, 4, 8, 16, 32}) {
            for (const uint32_t pitch : {0, depth < 8 ? 0 : 2}) {
                const uint32_t flags = window_flags(depth, 57344) | PITCH(pitch);
                prepare(depth, {{A1_BASE, base},
                                {A2_BASE, base},
                                {A1_FLAGS, flags},
                                {A2_FLAGS, flags},
                                {A1_PIXEL, xy(-9, -1)},
                                {A1_STEP, xy(0x8000, 997)},
                                {A2_STEP, xy(0x7FFF, -1009)}});
                blit(COPY | UPDA1 | UPDA2, 20, 100);
                EXPECT_EQ(a1_position(), xy(-9 + 100 * (20 + 0x8000), -1 + 100 * 997));
            }
        }
    }
}

}  // namespace
