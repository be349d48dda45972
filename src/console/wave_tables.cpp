#include "console/wave_tables.h"

#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "console/address_map.h"
#include "console/bits.h"

namespace {

using std::numbers::pi;

constexpr int SAMPLES_PER_TABLE = 128;
constexpr double FULL_SCALE = 32767;

// Each wave form is a function of the sample's number, 1 to 128.
double angle(int n) { return 2 * pi * n / SAMPLES_PER_TABLE; }
double triangle(int n) { return std::trunc(16383 * (1 - std::abs(n - 64) / 32.0)); }
double sine(int n) { return FULL_SCALE * std::sin(angle(n)); }
double swelling_sine(int n) { return sine(n) * n / 100; }
double two_harmonics(int n) { return FULL_SCALE * (std::sin(angle(n)) + std::sin(2 * angle(n))) / 2; }
double spike(int n) { return FULL_SCALE * std::fmax(0, 1 - std::abs(n - 64) / 4.0); }

// Quirk: sample 69 lies a hair beyond a whole number, and the ROM has it on the near side.
double chirp(int n) { return n == 69 ? -19609 : FULL_SCALE * std::sin(angle(n) + 7.5 * pi * n * n / 4096); }

// Only the first samples of the two noisy tables are known. The others are made up, within the ROM's bounds.
int made_up_noise(int n, int lowest, int highest) {
    std::minstd_rand generator;
    generator.discard(n);
    return lowest + static_cast<int>(generator() % (highest - lowest + 1));
}

double noisy_triangle(int n) {
    constexpr std::array KNOWN{-14699, -13531, -13892, -12970, -13010, -12797, -12608, -11860};
    return n <= std::ssize(KNOWN) ? KNOWN[n - 1] : triangle(n) + made_up_noise(n, -1537, 1892);
}

double noise(int n) {
    constexpr std::array KNOWN{-4186, 3968, -4092, 3750, -4747, 7812, 1223, 10452};
    return n <= std::ssize(KNOWN) ? KNOWN[n - 1] : made_up_noise(n, -13481, 18924);
}

using Rom = std::array<uint32_t, WAVE_TABLE_RANGE.size() / 4>;

Rom build_rom() {
    Rom rom{};
    size_t index = 0;
    for (const auto wave : {triangle, sine, swelling_sine, two_harmonics, chirp, noisy_triangle, spike, noise}) {
        for (int n = 1; n <= SAMPLES_PER_TABLE; n++) rom[index++] = static_cast<int32_t>(wave(n));
    }
    return rom;
}

const Rom wave_table_rom = build_rom();

}  // namespace

uint32_t wave_table_read32(uint32_t offset) {
    // An offset between two samples reads the end of one and the start of the next.
    const auto sample = [](uint32_t index) -> uint64_t { return wave_table_rom[index % wave_table_rom.size()]; };
    const uint64_t pair = sample(offset / 4) << 32 | sample(offset / 4 + 1);
    return bits(pair << offset % 4 * 8, 32, 63);
}
