#include "console/video/colour_tables.h"

#include "support/console_test.h"

namespace {

using ColourTables = ConsoleTest;
using Entries = std::vector<std::pair<uint16_t, uint32_t>>;

template <class Table>
void expect_entries(const Table& table, const Entries& entries) {
    for (const auto& [index, value] : entries) EXPECT_EQ(table[index], value) << formatted("entry %04X", index);
}

TEST_F(ColourTables, ACryColourIsItsBaseColourShadedByTheIntensity) {
    expect_entries(cry_to_argb, {{0x00FF, 0xFF0000FF},
                                 {0xF0FF, 0xFFFF0000},
                                 {0x88FF, 0xFFF7FFE6},
                                 {0x0F80, 0xFF008080},
                                 {0x8801, 0xFF000100},
                                 {0x8800, 0xFF000000}});
}

TEST_F(ColourTables, TheOddGreenValueStandsInBothHalves) {
    expect_entries(cry_to_argb, {{0x64FF, 0xFFCB85FF}, {0x94FF, 0xFFFF85CB}});
}

TEST_F(ColourTables, AnRgbPixelHoldsRedBlueAndGreen) {
    expect_entries(rgb16_to_argb,
                   {{0xFFFF, 0xFFF8FCF8}, {0xF800, 0xFFF80000}, {0x07C0, 0xFF0000F8}, {0x003F, 0xFF00FC00}});
}

TEST_F(ColourTables, TheLowestBitOfAMixedPixelChoosesRgb) {
    expect_entries(mixed_to_argb, {{0x1235, 0xFF10D440}, {0x0F80, 0xFF008080}});
}

TEST_F(ColourTables, TheAddTablesTakeASignedAmountAndSaturate) {
    expect_entries(intensity_add_table, {{0xF020, 255}, {0x10F0, 0}, {0x8080, 0}, {0x7F7F, 254}, {0x20FF, 0x1F}});
    expect_entries(colour_add_table, {{0xF11F, 0xF000}, {0x5577, 0xCC00}, {0x3C87, 0x0F00}});
}

TEST_F(ColourTables, NoFieldOfASumCarriesIntoTheNext) {
    struct Case {
        uint16_t base, amount, sum;
    };
    for (const Case c : {Case{0x1234, 0x2143, 0x3377}, Case{0x5FF0, 0x0120, 0x5FFF}, Case{0x5010, 0x0FE0, 0x5000},
                         Case{0xE980, 0x7880, 0xF100}, Case{0x2222, 0xFFFF, 0x1121}}) {
        EXPECT_EQ(cry_add(c.base, c.amount), c.sum);
        EXPECT_EQ(CryAdder{}(c.base, c.amount), c.sum);
    }
}

}  // namespace
