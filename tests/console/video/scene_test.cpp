// A whole picture, from a 68000 program and an object list to the host's texture.

#include <algorithm>

#include "console/video/video_test.h"

namespace {

constexpr int HEIGHT = 240;
constexpr uint16_t NIGHT = 0x1330;
constexpr uint16_t WHITE = 0x78FF;

using Painter = uint32_t (*)(int x, int y);

struct Box {
    int left, top, width, height;

    bool contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// Every CRY colour, in 16 bits.
constexpr Box CHART{32, 24, 256, 192};
uint32_t chart(int x, int y) { return y / 12 << 12 | x / 16 << 8 | 0xA0; }

// An 8-bit ball of 32 by 32 pixels, shown at four times the width and twice the height, off the left edge.
constexpr Box BALL{-24, 150, 128, 64};
uint32_t ball(int x, int y) { return std::max(255 - (x - 16) * (x - 16) - (y - 16) * (y - 16), 0); }
uint16_t ball_colour(uint32_t entry) { return entry == 1 ? WHITE : 0xF400 | entry; }

// A 1-bit pennant, shown as it is and reflected off the right edge.
constexpr Box PENNANT{8, 8, 64, 32};
constexpr Box REFLECTED_PENNANT{270, 8, 64, 32};
uint32_t pennant(int x, int y) { return x < 4 || x < 4 * std::min(y, 31 - y); }

// A 16-bit strip that is added: it darkens on the left and lightens on the right.
constexpr Box LIGHT{0, 96, 320, 32};
int light_level(int x) { return x * 4 / 5 - 128; }
uint32_t light(int x, int) { return low_byte(light_level(x)); }

uint16_t expected_pixel(int x, int y) {
    uint16_t pixel = CHART.contains(x, y) ? chart(x - CHART.left, y - CHART.top) : NIGHT;
    if (BALL.contains(x, y)) {
        const uint32_t entry = ball((x - BALL.left) / 4, (y - BALL.top) / 2);
        if (entry != 0) pixel = ball_colour(entry);
    }
    if (PENNANT.contains(x, y) && pennant(x - PENNANT.left, y - PENNANT.top)) pixel = WHITE;
    if (REFLECTED_PENNANT.contains(x, y) && pennant(REFLECTED_PENNANT.left + 63 - x, y - PENNANT.top)) pixel = WHITE;
    if (LIGHT.contains(x, y)) pixel = make_word(high_byte(pixel), std::clamp(low_byte(pixel) + light_level(x), 0, 255));
    return pixel;
}

class Scene : public VideoTest {
protected:
    // Paints a bitmap into free memory, and gives an object that shows it.
    BitmapObject paint(Box box, int depth, Painter painter) {
        const Bytes bytes = packed(pixels_of(box.width, box.height, painter), depth);
        put_bytes(free_memory_, bytes);
        return {.data = std::exchange(free_memory_, free_memory_ + bytes.size()),
                .xpos = box.left,
                .ypos = TOP + 2 * box.top,
                .height = box.height,
                .depth = depth,
                .iwidth = (box.width << depth) / 64,
                .trans = true};
    }

    ObjectList build_list() {
        BitmapObject reflected = paint(REFLECTED_PENNANT, 0, pennant);
        reflected.xpos += 63;
        reflected.reflect = true;
        BitmapObject added = paint(LIGHT, 4, light);
        added.rmw = true;
        return ObjectList{LIST}
            .bitmap(paint(CHART, 4, chart))
            .scaled({paint({BALL.left, BALL.top, 32, 32}, 3, ball), 128, 64, 32})
            .bitmap(paint(PENNANT, 0, pennant))
            .bitmap(reflected)
            .bitmap(added)
            .stop();
    }

    static Pixels pixels_of(int width, int height, Painter painter) {
        Pixels pixels;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) pixels.push_back(painter(x, y));
        return pixels;
    }

    // Writes a PPM file into the build tree, and returns its path.
    static std::string write_picture(const std::string& name, const Pixels& picture) {
        const std::string header = formatted("P6 %d %d 255\n", WIDTH, HEIGHT);
        Bytes file(header.begin(), header.end());
        for (const uint32_t colour : picture)
            append(file, Bytes{low_byte(colour >> 16), low_byte(colour >> 8), low_byte(colour)});
        std::string path = (std::filesystem::path(PICTURE_FOLDER) / name).string();
        write_file(path, file);
        return path;
    }

private:
    uint32_t free_memory_ = DATA;
};

TEST_F(Scene, ArrivesInTheTexture) {
    install(build_list());
    for (uint32_t entry = 0; entry < 256; entry++) mem_write16(CLUT_RANGE.first + 2 * entry, ball_colour(entry));
    start_program(M68kProgram{0x4000}
                      .write32(0xF00020, swap_words(LIST))          // OLP
                      .write16(0xF00028, 0x0600 | FILL_BACKGROUND)  // VMODE: CRY, four cycles a pixel
                      .write16(0xF00038, 200)                       // HDB
                      .write16(0xF0003C, 200 + 4 * WIDTH)           // HDE
                      .write16(0xF00046, TOP)                       // VDB
                      .write16(0xF00048, TOP + 2 * HEIGHT)          // VDE
                      .write16(0xF00058, NIGHT)                     // BG
                      .loop_forever());
    system_run_frame();

    const Pixels shown = pixels_of(WIDTH, HEIGHT, [](int x, int y) { return fake_host.texel(x, y); });
    const Pixels expected = pixels_of(WIDTH, HEIGHT, [](int x, int y) { return cry_to_argb[expected_pixel(x, y)]; });
    EXPECT_TRUE(shown == expected) << "Compare " << write_picture("scene_shown.ppm", shown) << " with "
                                   << write_picture("scene_expected.ppm", expected);
}

}  // namespace
