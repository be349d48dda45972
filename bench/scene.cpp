#include "bench/scene.h"

#include "bench/workloads.h"
#include "console/blitter/registers.h"
#include "console/bus.h"
#include "console/video/video_registers.h"
#include "support/fake_host.h"

namespace {

constexpr uint32_t OBJECT_LIST = 0x8000;
constexpr uint32_t SCALED_BITMAP = 0x140000;
constexpr uint32_t ADDING_BITMAP = 0x180000;
constexpr int FIRST_HALF_LINE = 40;
constexpr int LEFT_EDGE = 200;

// None of the sums reaches a limit.
constexpr uint16_t SHADED_COLOUR = 0x7A00;
constexpr uint32_t FIRST_INTENSITY = 0x100000;
constexpr uint32_t INTENSITY_STEP = 0x300;
constexpr uint16_t FIRST_CLUT_COLOUR = 0x8800;
constexpr uint16_t ADDED_PIXEL = 0x0104;

// A quarter of the scaled bitmap is transparent.
uint8_t scaled_source_pixel(int x) { return x % 4 == 0 ? 0 : x; }

void fill_bitmaps() {
    for (uint32_t entry = 0; entry < 256; entry++) mem_write16(CLUT_RANGE.first + 2 * entry, FIRST_CLUT_COLOUR + entry);
    for (uint32_t i = 0; i < SCREEN_PIXELS / 4; i++)
        mem_write8(SCALED_BITMAP + i, scaled_source_pixel(i % (SCREEN_WIDTH / 2)));
    for (uint32_t i = 0; i < SCREEN_PIXELS; i++) mem_write16(ADDING_BITMAP + 2 * i, ADDED_PIXEL);
}

void append_layer(ObjectList& list, Layer layer) {
    if (layer == Layer::scaled) {
        const BitmapObject half_size{.data = SCALED_BITMAP,
                                     .ypos = FIRST_HALF_LINE,
                                     .height = SCREEN_HEIGHT / 2,
                                     .depth = 3,
                                     .iwidth = SCREEN_WIDTH / 2 / 8,
                                     .trans = true};
        list.scaled({.bitmap = half_size, .hscale = 64, .vscale = 64, .remainder = 32});
    } else {
        const bool adds = layer == Layer::adding;
        list.bitmap({.data = adds ? ADDING_BITMAP : SHADED_BITMAP,
                     .ypos = FIRST_HALF_LINE,
                     .height = SCREEN_HEIGHT,
                     .iwidth = SCREEN_WIDTH / 4,
                     .rmw = adds});
    }
}

}  // namespace

RegisterWrites screen_blit(uint32_t a1_flags, uint32_t command, const RegisterWrites& more) {
    using namespace blitter;
    RegisterWrites writes{
        {A1_BASE, SHADED_BITMAP},
        {A1_FLAGS, a1_flags | WIDTH(SCREEN_WIDTH_CODE)},
        {A1_PIXEL, 0},
        {A1_STEP, make_long(1, -SCREEN_WIDTH)},
        {B_COUNT, make_long(SCREEN_HEIGHT, SCREEN_WIDTH)},
    };
    for (const auto& write : more) writes.push_back(write);
    writes.emplace_back(B_CMD, command | UPDA1);
    return writes;
}

RegisterWrites gouraud_blit() {
    using namespace blitter;
    constexpr uint32_t COLOURS = make_long(SHADED_COLOUR, SHADED_COLOUR);
    return screen_blit(DEPTH(4) | XADD(XADD_PHRASE), GOURD,
                       {{B_PATD, COLOURS},
                        {B_PATD + 4, COLOURS},
                        {B_IINC, INTENSITY_STEP},
                        {B_I3, FIRST_INTENSITY},
                        {B_I2, FIRST_INTENSITY},
                        {B_I1, FIRST_INTENSITY},
                        {B_I0, FIRST_INTENSITY}});
}

void perform(const RegisterWrites& writes) {
    for (const auto& [address, value] : writes) mem_write32(address, value);
}

ObjectList set_up_scene(std::initializer_list<Layer> layers) {
    constexpr uint16_t CRY_ON_BACKGROUND = 0x0081;
    video_regs.VMODE = CRY_ON_BACKGROUND;
    video_regs.OLP = OBJECT_LIST;
    video_regs.HDB = LEFT_EDGE;
    video_regs.HDE = LEFT_EDGE + SCREEN_WIDTH;
    video_regs.VDB = FIRST_HALF_LINE;
    video_regs.VDE = FIRST_HALF_LINE + 2 * SCREEN_HEIGHT;
    fill_bitmaps();
    ObjectList list{OBJECT_LIST};
    for (const Layer layer : layers) append_layer(list, layer);
    return list.stop();
}

uint16_t scene_pixel(std::initializer_list<Layer> layers, int x, int y) {
    const uint32_t phrases_before = (y * SCREEN_WIDTH + x) / 4;
    const uint8_t entry = scaled_source_pixel(x / 2);
    uint16_t pixel = 0;
    for (const Layer layer : layers) {
        if (layer == Layer::plain) pixel = SHADED_COLOUR | high_word(FIRST_INTENSITY + phrases_before * INTENSITY_STEP);
        if (layer == Layer::scaled && entry != 0) pixel = FIRST_CLUT_COLOUR + entry;
        if (layer == Layer::adding) pixel += ADDED_PIXEL;
    }
    return pixel;
}

uint64_t check_screen(const char* what, const std::function<bool(int x, int y)>& is_right) {
    for (int y = 0; y < SCREEN_HEIGHT; y++) {
        for (int x = 0; x < SCREEN_WIDTH; x++) require(is_right(x, y), what);
    }
    return SCREEN_PIXELS;
}
