#include <algorithm>
#include <array>
#include <random>

#include "console/video/video_test.h"

namespace {

enum class Kind { bitmap, scaled, rmw };

struct Renderer {
    Kind kind;
    int depth;

    int pixel_bits() const { return 1 << depth; }
    std::string name() const { return formatted("kind %d, %d bits", static_cast<int>(kind), pixel_bits()); }
};

std::vector<Renderer> renderers_of(std::initializer_list<Kind> kinds) {
    std::vector<Renderer> renderers;
    for (const Kind kind : kinds)
        for (int depth = 0; depth <= (kind == Kind::bitmap ? 5 : 4); depth++) renderers.push_back({kind, depth});
    return renderers;
}

const std::vector<Renderer> ALL_RENDERERS = renderers_of({Kind::bitmap, Kind::scaled, Kind::rmw});

// The background and all colours have such small fields that a CRY sum of them is their plain sum.
constexpr uint32_t BACKGROUND = 0x2210;
constexpr uint32_t SMALL_FIELDS = 0x777F;
constexpr uint32_t clut_colour(uint32_t entry) { return 0x1000 | (entry & 0x80) << 1 | (entry & 0x7F); }

class ObjectRenderers : public VideoTest {
protected:
    ObjectRenderers() {
        video_regs.VMODE = FILL_BACKGROUND;
        video_regs.BG = BACKGROUND;
        for (uint32_t entry = 0; entry < 256; entry++) clut.write16(2 * entry, clut_colour(entry));
    }

    static void render(Renderer renderer, BitmapObject object, int hscale = 32) {
        object.ypos = TOP;
        object.depth = renderer.depth;
        object.rmw |= renderer.kind == Kind::rmw;
        ObjectList list{LIST};
        draw(renderer.kind == Kind::scaled ? list.scaled({object, hscale}).stop() : list.bitmap(object).stop());
    }

    // Puts a row of scattered pixels, some of them 0, at DATA, and gives an object that shows `count` of them.
    BitmapObject make_row(Renderer renderer, int count) {
        // A 32-bit pixel keeps to the bytes that do not move on its way into the line.
        constexpr std::array<uint32_t, 6> MASKS{0x1, 0x3, 0xF, 0xFF, SMALL_FIELDS, 0x00FF00FF};
        std::mt19937 random;
        row_.resize(1024);
        for (uint32_t& pixel : row_) pixel = random() % 5 == 0 ? 0 : random() & MASKS[renderer.depth];
        put_bytes(DATA, packed(row_, renderer.depth));
        return {.data = DATA, .iwidth = count * renderer.pixel_bits() / 64, .index = 21};
    }

    // Expects the line to show, from `x` on in the object's direction, the row's pixels of these numbers.
    void expect_line(Renderer renderer, const BitmapObject& object, int x, const std::vector<int>& numbers) const {
        Pixels expected(WIDTH, BACKGROUND);
        expected.resize(FRAME_LINE_SLOTS);
        for (const int number : numbers) {
            const uint32_t pixel = row_.at(number);
            const uint32_t entry = renderer.depth < 3 ? (2 * object.index + pixel) % 256 : pixel;
            const uint32_t colour = renderer.depth <= 3 ? clut_colour(entry) : pixel;
            if (!object.trans || pixel != 0) expected.at(x) = colour + (renderer.kind == Kind::rmw ? BACKGROUND : 0);
            x += object.reflect ? -1 : 1;
        }
        EXPECT_EQ(slots(0), expected);
    }

    static std::vector<int> numbers(int count, const std::function<int(int)>& number) {
        std::vector<int> result;
        result.reserve(count);
        for (int i = 0; i < count; i++) result.push_back(number(i));
        return result;
    }

    static std::vector<int> run(int first, int count) {
        return numbers(count, [&](int i) { return first + i; });
    }

private:
    Pixels row_;
};

TEST_F(ObjectRenderers, EveryRendererPlacesAndClipsItsRow) {
    struct Case {
        int xpos;
        bool reflect;
        int first_x, first_pixel, count;
    };
    const std::vector<Case> cases{
        {100, false, 100, 0, 64}, {-10, false, 0, 10, 54}, {-63, false, 0, 63, 1},  {-64, false, 0, 0, 0},
        {300, false, 300, 0, 20}, {320, false, 0, 0, 0},   {-2048, false, 0, 0, 0}, {100, true, 100, 0, 64},
        {330, true, 319, 11, 53}, {382, true, 319, 63, 1}, {383, true, 0, 0, 0},    {30, true, 30, 0, 31},
        {0, true, 0, 0, 1},       {-1, true, 0, 0, 0},
    };
    for (const Renderer renderer : ALL_RENDERERS) {
        BitmapObject object = make_row(renderer, 64);
        for (const Case& c : cases) {
            for (const bool trans : {false, true}) {
                SCOPED_TRACE(renderer.name() + formatted(", XPOS %d, REFLECT %d, TRANS %d", c.xpos, c.reflect, trans));
                object.xpos = c.xpos;
                object.reflect = c.reflect;
                object.trans = trans;
                render(renderer, object);
                expect_line(renderer, object, c.first_x, run(c.first_pixel, c.count));
            }
        }
    }
}

TEST_F(ObjectRenderers, EveryRendererDrawsTheEmptyAndTheLongestRow) {
    for (const Renderer renderer : ALL_RENDERERS) {
        SCOPED_TRACE(renderer.name());
        BitmapObject object = make_row(renderer, 0);
        render(renderer, object);
        expect_line(renderer, object, 0, {});

        object.iwidth = 1023;
        object.xpos = -5;
        object.index = 127;  // The look-up of 2- and 4-bit pixels wraps.
        render(renderer, object);
        expect_line(renderer, object, 0, run(5, WIDTH));
    }
}

TEST_F(ObjectRenderers, PitchIsTheStepFromPhraseToPhrase) {
    for (const Renderer renderer : ALL_RENDERERS) {
        for (const int pitch : {0, 2, 3}) {
            SCOPED_TRACE(renderer.name() + formatted(", PITCH %d", pitch));
            const int per_phrase = 64 / renderer.pixel_bits();
            BitmapObject object = make_row(renderer, 192);
            object.pitch = pitch;
            object.xpos = -67;
            render(renderer, object);
            expect_line(renderer, object, 0, numbers(125, [&](int x) {
                            return (x + 67) / per_phrase * pitch * per_phrase + (x + 67) % per_phrase;
                        }));
        }
    }
}

TEST_F(ObjectRenderers, AScaledRowRepeatsOrLeavesOutPixels) {
    struct Case {
        int hscale, xpos;
        bool reflect;
        int first_x;
        std::vector<int> pixels;
    };
    const std::vector<Case> cases{
        {64, 10, false, 10, numbers(128, [](int i) { return i / 2; })},
        {16, 10, false, 10, numbers(32, [](int i) { return 2 * i; })},
        {1, 10, false, 10, {0, 32}},
        {0, 10, false, 10, {}},
        {128, 400, true, 319, numbers(175, [](int i) { return (81 + i) / 4; })},
        // The step falls just short of a third, so every pixel comes late. Clipping makes up for that at the start.
        {96, 310, false, 310, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2}},
        {96, -183, false, 0, {61, 61, 61, 61, 62, 62, 62, 63, 63}},
    };
    for (const Renderer renderer : renderers_of({Kind::scaled})) {
        BitmapObject object = make_row(renderer, 64);
        for (const Case& c : cases) {
            for (const bool trans : {false, true}) {
                SCOPED_TRACE(renderer.name() + formatted(", HSCALE %d, XPOS %d, TRANS %d", c.hscale, c.xpos, trans));
                object.xpos = c.xpos;
                object.reflect = c.reflect;
                object.trans = trans;
                render(renderer, object, c.hscale);
                expect_line(renderer, object, c.first_x, c.pixels);
            }
        }
    }
}

// 41 times the single-precision value of 32/41 rounds to just under 32.
TEST_F(ObjectRenderers, ScalingIsDoneInSinglePrecision) {
    const Renderer renderer{Kind::scaled, 4};
    BitmapObject object = make_row(renderer, 36);
    object.xpos = -41;
    render(renderer, object, 41);
    expect_line(renderer, object, 0, {31, 32, 33, 34, 35});

    draw(ObjectList{LIST}.scaled({{.data = DATA, .ypos = TOP, .height = 32}, 32, 41}).stop(), TOP + 2 * 41);
    EXPECT_NE(slots(41, 4), Pixels(4, BACKGROUND));
}

TEST_F(ObjectRenderers, FirstpixSkipsPairsOfPixelsAt8And16BitsAndIsIgnoredAt1) {
    struct Case {
        int depth, firstpix, skipped;
    };
    for (const Kind kind : {Kind::bitmap, Kind::rmw}) {
        for (const Case c : {Case{0, 63, 0}, Case{3, 15, 0}, Case{3, 16, 2}, Case{3, 32, 4}, Case{3, 63, 6},
                             Case{4, 31, 0}, Case{4, 63, 2}}) {
            const Renderer renderer{kind, c.depth};
            SCOPED_TRACE(renderer.name() + formatted(", Firstpix %d", c.firstpix));
            BitmapObject object = make_row(renderer, 64);
            object.firstpix = c.firstpix;
            object.xpos = -1;
            render(renderer, object);
            expect_line(renderer, object, 0, run(c.skipped + 1, 63 - c.skipped));
        }
    }
}

TEST_F(ObjectRenderers, FirstpixIsFatalForTheOtherRenderers) {
    const std::vector<std::pair<Renderer, const char*>> cases{
        {{Kind::bitmap, 1}, "2-bit"},        {{Kind::bitmap, 2}, "4-bit"},
        {{Kind::bitmap, 5}, "32-bit"},       {{Kind::rmw, 1}, "2-bit"},
        {{Kind::rmw, 2}, "4-bit"},           {{Kind::scaled, 0}, "Scaled 1-bit"},
        {{Kind::scaled, 1}, "Scaled 2-bit"}, {{Kind::scaled, 2}, "Scaled 4-bit"},
        {{Kind::scaled, 3}, "Scaled 8-bit"}, {{Kind::scaled, 4}, "Scaled 16-bit"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fatal_text([&] { render(c.first, {.data = DATA, .firstpix = 1}); }),
                  formatted("Object processor error (%s): Firstpix > 0\n", c.second));
    }
}

TEST_F(ObjectRenderers, FirstpixIsNotLookedAtInARowThatIsPlainlyNotShown) {
    struct Case {
        Kind kind;
        int xpos;
        bool reflect;
        bool fatal;
        int height = 1;
        int hscale = 64;
    };
    using enum Kind;
    // The row has 32 pixels, or 64 when it is scaled.
    const std::vector<Case> cases{
        {bitmap, 319, false, true},   {bitmap, 320, false, false},     {bitmap, -32, false, true},
        {bitmap, -33, false, false},  {bitmap, 0, true, true},         {bitmap, -1, true, false},
        {bitmap, 351, true, true},    {bitmap, 352, true, false},      {scaled, -64, false, true},
        {scaled, -65, false, false},  {scaled, 384, true, true},       {scaled, 385, true, false},
        {scaled, 0, false, false, 0}, {scaled, 0, false, false, 1, 0},
    };
    for (const Case& c : cases) {
        const BitmapObject object{.xpos = c.xpos, .height = c.height, .firstpix = 3, .reflect = c.reflect};
        EXPECT_EQ(!fatal_text([&] { render({c.kind, 1}, object, c.hscale); }).empty(), c.fatal) << c.xpos;
    }
}

TEST_F(ObjectRenderers, UnmappedDataIsFatalBeforeAnythingElseIsLookedAt) {
    for (const Renderer renderer : ALL_RENDERERS) {
        for (const int xpos : {0, 1000}) {
            EXPECT_EQ(fatal_text([&] { render(renderer, {.data = 0xF00000, .xpos = xpos, .firstpix = 1}, 0); }),
                      "get_mem_pointer: Unhandled address space: 00F00000\n");
        }
    }
}

TEST_F(ObjectRenderers, AnObjectWithoutARendererOnlyMovesOn) {
    const std::vector<std::pair<Renderer, bool>> cases{
        {{Kind::bitmap, 6}, false}, {{Kind::bitmap, 7}, false}, {{Kind::rmw, 5}, true},
        {{Kind::scaled, 5}, false}, {{Kind::scaled, 4}, true},
    };
    for (const auto& [renderer, rmw] : cases) {
        SCOPED_TRACE(renderer.name());
        render(renderer, {.data = 0xF00000, .firstpix = 1, .rmw = rmw});
        expect_line(renderer, {}, 0, {});
        EXPECT_EQ(mem_read32(LIST) >> 11, 0xF00008 / 8);
    }
}

TEST_F(ObjectRenderers, PixelsAreTakenFromTheTopOfAPhrase) {
    put_bytes(DATA, Bytes{0xA5, 0x22, 0x33, 0x44, 0, 0, 0x80, 0});
    const std::vector<Pixels> by_depth{{0x1007, 0x1006, 0x1007},     {0x1008, 0x1008, 0x1007},
                                       {0x1010, 0x100B, 0x1008},     {0x1125, 0x1022, 0x1033},
                                       {0xA522, 0x3344, BACKGROUND}, {0x3322A544, 0x80000000, BACKGROUND}};
    for (int depth = 0; depth <= 5; depth++) {
        render({Kind::bitmap, depth}, {.data = DATA, .index = 3, .trans = depth >= 4});
        EXPECT_EQ(slots(0, 3), by_depth[depth]) << depth;
    }
}

TEST_F(ObjectRenderers, ItIsThePixelThatIsTransparentAndNotItsColour) {
    put_bytes(DATA, Bytes{0, 5});
    clut.write16(2 * 5, 0);
    render({Kind::bitmap, 3}, {.data = DATA, .trans = true});
    EXPECT_EQ(slots(0, 2), (Pixels{BACKGROUND, 0}));
}

TEST_F(ObjectRenderers, AddingSaturatesAndLeavesA16BitPixelUnlessItIsTransparent) {
    video_regs.VMODE = 0;
    clut.write16(2 * 1, 0x7F20);
    clut.write16(2 * 2, 0x8180);
    for (const auto& [depth, row] : {std::pair{3, Pixels{1, 2, 0}}, std::pair{4, Pixels{0x7F20, 0x8180, 0}}}) {
        std::ranges::copy(Pixels{0xABCDC0F0, 0x3F70, 0xABCD1234}, frame_buffer.span().begin());
        put_bytes(DATA, packed(row, depth));
        render({Kind::rmw, depth}, {.data = DATA, .trans = true});
        EXPECT_EQ(slots(0, 3), (Pixels{0xF0FF, 0x0F00, 0xABCD1234})) << depth;
    }
}

TEST_F(ObjectRenderers, ARowWrapsWithinItsMemory) {
    for (const AddressRange memory :
         {RAM_RANGE, CARTRIDGE_RANGE, BOOT_ROM_RANGE, CLUT_RANGE, GPU_RAM_RANGE, DSP_RAM_RANGE}) {
        SCOPED_TRACE(formatted("%06X", memory.first));
        put_bytes(memory.last - 7, packed({1, 2, 3, 4}, 4));
        put_bytes(memory.first, packed({5, 6, 7, 8, 9, 10, 11, 12}, 4));
        render({Kind::bitmap, 4}, {.data = memory.last - 7, .xpos = -2, .iwidth = 2});
        EXPECT_EQ(slots(0, 4), (Pixels{3, 4, 5, 6}));
        render({Kind::bitmap, 4}, {.data = memory.last - 7, .xpos = -5, .iwidth = 2, .pitch = 2});
        EXPECT_EQ(slots(0, 4), (Pixels{10, 11, 12, BACKGROUND}));
        render({Kind::scaled, 4}, {.data = memory.last - 7, .iwidth = 1023, .pitch = 7}, 1);
        EXPECT_EQ(slots(0, 1), Pixels{1});
    }
}

}  // namespace
