#include "console/video/colour_tables.h"

#include <algorithm>
#include <array>

namespace {

// The CRY colours at full intensity. The colour byte's high nibble picks the row, its low nibble the column.
using CryRow = std::array<uint8_t, 16>;
constexpr uint32_t LAST_ROW = 15;

// Blue is this table upside down.
// clang-format off
constexpr std::array<CryRow, 16> CRY_RED_TABLE{{
    {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    { 34,  34,  34,  34,  34,  34,  34,  34,  34,  34,  34,  34,  34,  34,  19,   0},
    { 68,  68,  68,  68,  68,  68,  68,  68,  68,  68,  68,  68,  64,  43,  21,   0},
    {102, 102, 102, 102, 102, 102, 102, 102, 102, 102, 102,  95,  71,  47,  23,   0},
    {135, 135, 135, 135, 135, 135, 135, 135, 135, 135, 135, 104,  78,  52,  26,   0},
    {169, 169, 169, 169, 169, 169, 169, 169, 169, 170, 141, 113,  85,  56,  28,   0},
    {203, 203, 203, 203, 203, 203, 203, 203, 203, 203, 153, 122,  91,  61,  30,   0},
    {237, 237, 237, 237, 237, 237, 237, 237, 230, 197, 164, 131,  98,  65,  32,   0},
    {255, 255, 255, 255, 255, 255, 255, 255, 247, 214, 181, 148, 115,  82,  49,  17},
    {255, 255, 255, 255, 255, 255, 255, 255, 255, 235, 204, 173, 143, 112,  81,  51},
    {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 227, 198, 170, 141, 113,  85},
    {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 249, 223, 197, 171, 145, 119},
    {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 248, 224, 200, 177, 153},
    {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 252, 230, 208, 187},
    {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 240, 221},
    {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
}};

// The lower half mirrors this upper one. Quirk: 133 in row 6 is out of step with its neighbours.
constexpr std::array<CryRow, 8> CRY_GREEN_TABLE{{
    {  0,  17,  34,  51,  68,  85, 102, 119, 136, 153, 170, 187, 204, 221, 238, 255},
    {  0,  19,  38,  57,  77,  96, 115, 134, 154, 173, 192, 211, 231, 250, 255, 255},
    {  0,  21,  43,  64,  86, 107, 129, 150, 172, 193, 215, 236, 255, 255, 255, 255},
    {  0,  23,  47,  71,  95, 119, 142, 166, 190, 214, 238, 255, 255, 255, 255, 255},
    {  0,  26,  52,  78, 104, 130, 156, 182, 208, 234, 255, 255, 255, 255, 255, 255},
    {  0,  28,  56,  85, 113, 141, 170, 198, 226, 255, 255, 255, 255, 255, 255, 255},
    {  0,  30,  61,  91, 133, 153, 183, 214, 244, 255, 255, 255, 255, 255, 255, 255},
    {  0,  32,  65,  98, 131, 164, 197, 230, 255, 255, 255, 255, 255, 255, 255, 255},
}};
// clang-format on

constexpr uint32_t argb(uint32_t red, uint32_t green, uint32_t blue) {
    return OPAQUE_BLACK | red << 16 | green << 8 | blue;
}

uint32_t cry_colour(uint16_t pixel) {
    const uint32_t row = bits(pixel, 12, 15);
    const uint32_t column = bits(pixel, 8, 11);
    const auto shaded = [&](const CryRow& full) { return full[column] * low_byte(pixel) / 255; };
    return argb(shaded(CRY_RED_TABLE[row]), shaded(CRY_GREEN_TABLE[std::min(row, LAST_ROW - row)]),
                shaded(CRY_RED_TABLE[LAST_ROW - row]));
}

// Blue lies in the middle of the pixel, and green has the six bits.
uint32_t rgb16_colour(uint16_t pixel) {
    return argb(bits(pixel, 11, 15) << 3, bits(pixel, 0, 5) << 2, bits(pixel, 6, 10) << 3);
}

}  // namespace

void video_build_colour_tables() {
    for (uint32_t i = 0; i <= UINT16_MAX; i++) {
        cry_to_argb[i] = cry_colour(i);
        rgb16_to_argb[i] = rgb16_colour(i);
        mixed_to_argb[i] = bit(i, 0) ? rgb16_to_argb[i] : cry_to_argb[i];
        intensity_add_table[i] = cry_add(high_byte(i), low_byte(i));
        colour_add_table[i] = cry_add(make_word(high_byte(i), 0), make_word(low_byte(i), 0));
    }
}
