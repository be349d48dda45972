#include "console/video/display_conversion.h"

#include <algorithm>
#include <span>

#include "console/memory.h"
#include "console/video/colour_tables.h"
#include "console/video/frame_lines.h"
#include "console/video/video_registers.h"
#include "hostservices/host.h"

namespace video {
namespace {

// However many pixels a line has, it is shown in this many texels.
constexpr size_t OUTPUT_WIDTH = 360;

// The horizontal count at the left edge of the picture. What a line begins before it is not shown.
constexpr int LEFT_EDGE = 200;

// Quirk: the colour mode gives the clock cycles of a pixel here, not the pixel width.
int hidden_pixels() {
    const int cycles_per_pixel = video_regs.colour_mode() == ColourMode::rgb24 ? 2 : 4;
    return std::max(LEFT_EDGE - video_regs.HDB, 0) / cycles_per_pixel;
}

// The 16-bit direct mode is meant for outside hardware to interpret. It is shown as RGB.
std::span<const uint32_t> colour_table() {
    if (video_regs.colour_mode() != ColourMode::cry16) return rgb16_to_argb.span();
    return video_regs.mixes_cry_and_rgb() ? mixed_to_argb.span() : cry_to_argb.span();
}

// The step from one texel to the next counts half pixels.
template <size_t STEP, class Conversion>
void convert_line(std::span<uint32_t> texels, std::span<const uint32_t> slots, Conversion convert) {
#pragma GCC unroll 8
    for (size_t x = 0; x < OUTPUT_WIDTH; x++) texels[x] = convert(slots[x * STEP / 2]);
}

template <class Conversion>
void convert_frame(uint32_t* texture, size_t pitch, Conversion convert) {
    const int hidden = hidden_pixels();
    for (size_t line = 0; line < line_info.size(); line++) {
        const std::span texels{texture + line * pitch, OUTPUT_WIDTH};
        const std::span slots = frame_line(line).subspan(hidden);
        switch (line_info[line]) {
            case LineStep::doubled: convert_line<1>(texels, slots, convert); break;
            case LineStep::plain: convert_line<2>(texels, slots, convert); break;
            case LineStep::halved: convert_line<4>(texels, slots, convert); break;
            // The lock has left the texture's contents undefined.
            case LineStep::unused: std::ranges::fill(texels, OPAQUE_BLACK); break;
        }
    }
}

void fill_texture(uint32_t* texture, size_t pitch) {
    if (video_regs.colour_mode() == ColourMode::rgb24)
        return convert_frame(texture, pitch, [](uint32_t slot) { return slot; });
    convert_frame(texture, pitch, [table = colour_table()](uint32_t slot) { return table[low_word(slot)]; });
}

}  // namespace
}  // namespace video

void video_present_frame() {
    uint32_t* texture = nullptr;
    int pitch = 0;
    d3d_lock_frame(texture, pitch);
    if (texture != nullptr) video::fill_texture(texture, pitch);
    d3d_unlock_frame();
}
