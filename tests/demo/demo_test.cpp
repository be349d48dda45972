// Plays the assembled demo cartridge. The places and colours looked for follow from its source in examples/demo.

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <vector>

#include "console/rom.h"
#include "console/timing.h"
#include "hostservices/settings.h"
#include "support/console_test.h"

namespace {

struct Colour {
    int red, green, blue;
    bool operator==(const Colour&) const = default;
};

void PrintTo(const Colour& colour, std::ostream* out) {
    *out << formatted("(%d, %d, %d)", colour.red, colour.green, colour.blue);
}

struct Point {
    int x, y;
};

struct Area {
    int left, top, width, height;
};

constexpr Area SUN{186, 118, 20, 20};
constexpr Area CRYSTAL{84, 66, 48, 76};
constexpr Area CRYSTAL_REFLECTION{84, 180, 48, 44};
constexpr Area LAKE{0, 170, 80, 50};
constexpr Area LEFT_MOUNTAIN{0, 110, 20, 40};
constexpr Area LOGO_STEM{47, 18, 3, 10};  // Of the H.
constexpr Area BELOW_LOGO{0, 60, 320, 180};
constexpr Point SHIP_ENGINES{214, 206};
constexpr Point LAST_DIGIT{306, 229};

constexpr Colour SUN_YELLOW{255, 255, 170};  // CRY 0xA9FF
constexpr Colour CHROME{135, 208, 255};      // 0x48FF
constexpr Colour GOLD{255, 190, 102};        // 0xC8FF
constexpr Colour FLAME{169, 226, 255};       // 0x58FF, which is the jet's 0x88C8 with the middle of the glow added.

Colour colour_at(int x, int y) {
    const uint32_t texel = fake_host.texel(x, y);
    const auto channel = [&](int shift) { return static_cast<int>(texel >> shift & 0xFF); };
    return {channel(16), channel(8), channel(0)};
}

std::vector<Colour> colours_in(const Area& area) {
    std::vector<Colour> colours;
    for (int y = area.top; y < area.top + area.height; y++) {
        for (int x = area.left; x < area.left + area.width; x++) colours.push_back(colour_at(x, y));
    }
    return colours;
}

// Everything round the crystal is red, purple or orange.
int turquoise_pixels_in(const Area& area) {
    return std::ranges::count_if(colours_in(area), [](const Colour& colour) { return colour.green > colour.red; });
}

// Halfway between the two.
Point find_ship_engines() {
    Point sum{};
    int count = 0;
    for (int y = BELOW_LOGO.top; y < BELOW_LOGO.top + BELOW_LOGO.height; y++) {
        for (int x = 0; x < BELOW_LOGO.width; x++) {
            if (colour_at(x, y) != FLAME) continue;
            sum = {sum.x + x, sum.y + y};
            count++;
        }
    }
    return count > 0 ? Point{sum.x / count, sum.y / count} : Point{-1, -1};
}

std::string last_digit() {
    std::string glyph;
    for (const Colour& colour : colours_in({LAST_DIGIT.x, LAST_DIGIT.y, 5, 5})) glyph += colour == GOLD ? '#' : '.';
    return glyph;
}

void press(joypad_button button, int frames, int frames_after) {
    fake_host.held = {{0, button}};
    run_frames(frames);
    fake_host.held = {};
    run_frames(frames_after);
}

double strength(const std::vector<int16_t>& samples, double cycles_per_sample) {
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); i++)
        sum += std::polar(1.0, 2 * std::numbers::pi * cycles_per_sample * i) * static_cast<double>(samples[i]);
    return std::abs(sum);
}

// In semitones from the A of 440 Hz.
int loudest_note(const std::vector<int16_t>& samples, double sample_rate) {
    std::map<double, int> notes;
    for (int note = -36; note <= 24; note++)
        notes[strength(samples, 440 * std::exp2(note / 12.0) / sample_rate)] = note;
    return notes.rbegin()->second;
}

class Demo : public testing::Test {
protected:
    // Switches the console on and gives the demo one second to start.
    void start(bool sound_enabled = true, bool dsp_enabled = false) const {
        power_on_console();
        settings.sound_enabled = sound_enabled;
        settings.dsp_enabled = dsp_enabled;
        settings.eeprom_folder = saves.path();
        const RomImage image = rom_parse_image(DEMO_CARTRIDGE).value();
        ASSERT_EQ(image.form, ImageForm::cartridge);
        ASSERT_TRUE(rom_load_image(image));
        EXPECT_THAT(printed_text([] { run_frames(FRAMES_PER_SECOND); }), testing::Not(testing::HasSubstr("Warning")));
    }

    TemporaryFolder saves;
};

TEST_F(Demo, TheSceneIsCompleteWithinASecondInEverySoundMode) {
    for (const auto& [sound, dsp] : {std::pair{true, false}, {false, true}, {false, false}}) {
        SCOPED_TRACE(formatted("sound %d, DSP %d", sound, dsp));
        start(sound, dsp);
        EXPECT_EQ(colour_at(196, 121), SUN_YELLOW);
        EXPECT_EQ(colour_at(48, 21), CHROME);  // The sixth row of the H, once the logo has its full size.
        EXPECT_GT(turquoise_pixels_in(CRYSTAL), 1000);
        EXPECT_GT(turquoise_pixels_in(CRYSTAL_REFLECTION), 500);
        // A mountain is bluish where the sky behind it is red.
        EXPECT_GT(colour_at(4, 150).blue, colour_at(4, 150).red);
    }
}

TEST_F(Demo, EveryFrameMovesTheCrystalAndTheLakeAndLeavesTheRestAlone) {
    start();
    const auto picture = [] { return std::vector{colours_in(CRYSTAL), colours_in(LAKE)}; };
    const auto backdrop = [] { return std::vector{colours_in(SUN), colours_in(LEFT_MOUNTAIN), colours_in(LOGO_STEM)}; };
    const auto first_backdrop = backdrop();
    for (int frame = 0; frame < 30; frame++) {
        SCOPED_TRACE(frame);
        const auto before = picture();
        run_frames(1);
        const auto after = picture();
        ASSERT_TRUE(after[0] != before[0] && after[1] != before[1]);
        ASSERT_TRUE(backdrop() == first_backdrop);
    }
}

TEST_F(Demo, TheJoypadFliesTheShip) {
    // Speed becomes (speed + 6) * 7 / 8 sixteenths of a pixel while a direction is held, and speed * 7 / 8 afterwards.
    constexpr int HELD_FRAMES = 20;
    int sixteenths = 0;
    for (int frame = 0, speed = 0; frame < 2 * HELD_FRAMES; frame++) {
        speed = (speed + (frame < HELD_FRAMES ? 6 : 0)) * 7 / 8;
        sixteenths += speed;
    }
    const int distance = sixteenths / 16;
    struct Leg {
        joypad_button button;
        Point from_start;
    };
    const std::vector<Leg> legs{
        {joypad_button::b, {0, 0}},
        {joypad_button::up, {0, -distance}},
        {joypad_button::left, {-distance, -distance}},
        {joypad_button::down, {-distance, 0}},
        {joypad_button::right, {0, 0}},
    };
    start();
    for (const auto& leg : legs) {
        SCOPED_TRACE(static_cast<int>(leg.button));
        press(leg.button, HELD_FRAMES, HELD_FRAMES);
        const Point engines = find_ship_engines();
        EXPECT_NEAR(engines.x, SHIP_ENGINES.x + leg.from_start.x, 3);
        EXPECT_NEAR(engines.y, SHIP_ENGINES.y + leg.from_start.y, 3);
    }
}

TEST_F(Demo, TheTuneOpensWithAnAAndGoesOnToTheDAboveIt) {
    start();
    run_frames(70);
    std::vector<int16_t> samples;
    for (const auto& period : fake_host.sound) samples.insert(samples.end(), period.left.begin(), period.left.end());
    const auto& last = fake_host.sound.back();
    const double rate = 1000.0 * last.left.size() / last.milliseconds;

    // Both notes last six sixteenths at 104 beats a minute.
    const int length = static_cast<int>(rate * 6 * 15 / 104);
    const auto first = std::ranges::find_if(samples, [](int16_t sample) { return sample != 0; });
    ASSERT_GT(samples.end() - first, length + length / 2);
    EXPECT_EQ(loudest_note({first, first + length / 2}, rate), 0);
    EXPECT_EQ(loudest_note({first + length, first + length + length / 2}, rate), 5);
}

TEST_F(Demo, TheCounterOfSpinsSurvivesARestart) {
    const std::string zero = ".###.#...##...##...#.###.";
    const std::string three = "####.....#.###.....#####.";
    const std::string four = "#...##...######....#....#";
    start();
    EXPECT_EQ(last_digit(), zero);
    for (int spin = 0; spin < 3; spin++) press(joypad_button::a, 4, 2);
    EXPECT_EQ(last_digit(), three);

    start();
    EXPECT_EQ(last_digit(), three);
    press(joypad_button::a, 1, 2);
    EXPECT_EQ(last_digit(), four);
    const Bytes save = read_file(saves.path("demo.epr"));
    EXPECT_EQ(save.at(0) | save.at(1) << 8, 4);
}

}  // namespace
