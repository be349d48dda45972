#include "console/video/object_renderers.h"

#include <algorithm>
#include <array>

#include "console/bus.h"
#include "console/video/frame_lines.h"
#include "console/video/pixel_loops.h"
#include "hostservices/fatal_error.h"

namespace video {
namespace {

constexpr int LAST_ROW = 256;
constexpr size_t MAX_ROW_PHRASES = 1024;

// The value of each scale byte. Scaling is done in single precision, and its rounding decides which pixels are shown.
constexpr std::array<float, 256> op_scale_table = [] {
    std::array<float, 256> table{};
    for (size_t i = 0; i < table.size(); i++) table[i] = static_cast<float>(i) / UNIT_SCALE;
    return table;
}();

// Firstpix is emulated only in part. By depth: the bits of it that are obeyed, or the report that any but 0 ends in.
struct FirstpixRule {
    uint32_t obeyed_bits = 0;
    const char* report = nullptr;
};

constexpr std::array<FirstpixRule, 6> UNSCALED_FIRSTPIX{{
    {.obeyed_bits = 0x00},
    {.report = "Object processor error (2-bit): Firstpix > 0\n"},
    {.report = "Object processor error (4-bit): Firstpix > 0\n"},
    {.obeyed_bits = 0x30},
    {.obeyed_bits = 0x20},
    {.report = "Object processor error (32-bit): Firstpix > 0\n"},
}};

constexpr std::array<FirstpixRule, 5> SCALED_FIRSTPIX{{
    {.report = "Object processor error (Scaled 1-bit): Firstpix > 0\n"},
    {.report = "Object processor error (Scaled 2-bit): Firstpix > 0\n"},
    {.report = "Object processor error (Scaled 4-bit): Firstpix > 0\n"},
    {.report = "Object processor error (Scaled 8-bit): Firstpix > 0\n"},
    {.report = "Object processor error (Scaled 16-bit): Firstpix > 0\n"},
}};

uint32_t obeyed_firstpix(const op_object& object, std::span<const FirstpixRule> rules) {
    const FirstpixRule& rule = rules[object.depth];
    if (object.firstpix != 0 && rule.report != nullptr) win_fatal_error("%s", rule.report);
    return object.firstpix & rule.obeyed_bits;
}

int row_pixels(const op_object& object) { return static_cast<int>(object.iwidth * PHRASE_BITS >> object.depth); }

// The row's number only decides whether it is drawn. Its data is always that at DATA.
int lines_since_start(const op_object& object, int half_line) { return half_line / 2 - object.ystart / 2; }
bool has_row(const op_object& object, int row) { return row <= LAST_ROW && row < object.height; }

// A rough test, which lets some rows pass that end just short of the line. It decides whether Firstpix is looked at.
// Quirk: a reflected row may lie one pixel further right if it is scaled.
bool misses_line(const op_object& object, int width, bool scaled) {
    if (!object.reflect) return std::max(object.xpos, 0) >= op_line_width || object.xpos + width < 0;
    return object.xpos < 0 || std::max(object.xpos - width, 0) >= op_line_width + (scaled ? 1 : 0);
}

struct Placement {
    std::span<uint32_t> slots;  // What the row covers of the line.
    int clipped = 0;            // The pixels that fall outside the line before the first that falls inside.
};

Placement place(const op_object& object, int width) {
    const int begin = object.reflect ? object.xpos + 1 - width : object.xpos;
    const int end = begin + width;
    const int left = std::max(begin, 0);
    const int right = std::min(end, op_line_width);
    if (left >= right) return {};
    return {op_line_pointer.subspan(left, right - left), object.reflect ? end - right : left - begin};
}

// The row as consecutive phrases, of which those from `first` to `last` can be read. Most rows lie in memory like that;
// one with a pitch, or one that wraps round the end of its memory, is copied.
CheckedSpan fetch_row(MemoryPointer data, uint32_t pitch, uint32_t first, uint32_t last) {
    const MemoryView memory = data.memory;
    if (pitch == 1 && memory.holds(data.offset, (last + 1) * PHRASE_BYTES)) return memory.checked().from(data.offset);

    static std::array<uint8_t, MAX_ROW_PHRASES * PHRASE_BYTES> scratch;
    const CheckedSpan row{scratch};
    const uint32_t stride = pitch * PHRASE_BYTES;
    for (size_t phrase = first; phrase <= last;) {
        size_t offset = (data.offset + phrase * stride) % memory.size();
        const size_t phrases_before_wrap = stride == 0 ? MAX_ROW_PHRASES : (memory.size() - 1 - offset) / stride + 1;
        const size_t end = std::min<size_t>(phrase + phrases_before_wrap, last + 1);
#pragma GCC unroll 8
        for (; phrase < end; phrase++, offset += stride)
            row.store(phrase * PHRASE_BYTES, memory.checked().load<uint64_t>(offset));
    }
    return row;
}

template <int BITS, Blend BLEND>
int draw_row(const op_object& object, MemoryPointer data, std::span<uint32_t> slots, Sampling sampling) {
    if (slots.empty()) return 0;
    const auto phrase_for = [&](size_t slot) { return sampling.pixel_for(slot) / (PHRASE_BITS / BITS); };
    const PackedRow<BITS> row{fetch_row(data, object.pitch, phrase_for(0), phrase_for(slots.size() - 1))};
    const auto draw_from = [&](auto first_slot) {
        if (object.trans) return draw_pixels<BITS, BLEND, true>(first_slot, slots.size(), row, sampling, object.index);
        draw_pixels<BITS, BLEND, false>(first_slot, slots.size(), row, sampling, object.index);
    };
    if (!object.reflect) {
        draw_from(slots.begin());
    } else if constexpr (BITS != 16) {
        draw_from(slots.rbegin());
    } else {
        // The 16-bit loops vectorise only forwards, which is worth turning the slots round and back again.
        std::ranges::reverse(slots);
        draw_from(slots.begin());
        std::ranges::reverse(slots);
    }
    return static_cast<int>(slots.size());
}

template <int BITS, Blend BLEND = Blend::replace>
int op_bitmap(const op_object& object, int half_line) {
    const MemoryPointer data = get_mem_pointer(object.data);
    if (!has_row(object, lines_since_start(object, half_line))) return 0;
    if (misses_line(object, row_pixels(object), false)) return 0;
    const int skipped = static_cast<int>(obeyed_firstpix(object, UNSCALED_FIRSTPIX)) / BITS;
    const auto [slots, clipped] = place(object, row_pixels(object) - skipped);
    return draw_row<BITS, BLEND>(object, data, slots, {.start = (skipped + clipped) * Sampling::ONE});
}

template <int BITS>
constexpr auto op_rmw = op_bitmap<BITS, Blend::add>;

int scaled_row(const op_object& object, int half_line) {
    const float rows_per_line = 1 / op_scale_table[object.scale.vscale];
    return static_cast<int>(static_cast<float>(lines_since_start(object, half_line)) * rows_per_line);
}

// Quirk: the start is not a multiple of the truncated step, so clipping a row can move its pixels' edges.
Sampling scaled_sampling(const op_object& object, int clipped) {
    const float step = 1 / op_scale_table[object.scale.hscale];
    const auto fixed_point = [](float value) { return static_cast<uint32_t>(value * Sampling::ONE); };
    return {fixed_point(static_cast<float>(clipped) * step), fixed_point(step)};
}

template <int BITS>
int op_scaled(const op_object& object, int half_line) {
    const MemoryPointer data = get_mem_pointer(object.data);
    if (object.scale.hscale == 0 || !has_row(object, scaled_row(object, half_line))) return 0;
    const int width = row_pixels(object) * object.scale.hscale / UNIT_SCALE;
    if (misses_line(object, width, true)) return 0;
    obeyed_firstpix(object, SCALED_FIRSTPIX);  // None of it, but it may be refused.
    const auto [slots, clipped] = place(object, width);
    return draw_row<BITS, Blend::replace>(object, data, slots, scaled_sampling(object, clipped));
}

// By depth. An object that has no renderer draws nothing, and its DATA is not looked at.
using op_renderer = int (*)(const op_object& object, int half_line);
using Renderers = std::array<op_renderer, 8>;
constexpr Renderers BITMAP_RENDERERS{op_bitmap<1>, op_bitmap<2>,  op_bitmap<4>,
                                     op_bitmap<8>, op_bitmap<16>, op_bitmap<32>};
constexpr Renderers RMW_RENDERERS{op_rmw<1>, op_rmw<2>, op_rmw<4>, op_rmw<8>, op_rmw<16>};
constexpr Renderers SCALED_RENDERERS{op_scaled<1>, op_scaled<2>, op_scaled<4>, op_scaled<8>, op_scaled<16>};

int render(const Renderers& renderers, const op_object& object, int half_line) {
    const op_renderer renderer = renderers[object.depth];
    return renderer == nullptr ? 0 : renderer(object, half_line);
}

}  // namespace

int render_bitmap(const op_object& object, int half_line) {
    return render(object.rmw ? RMW_RENDERERS : BITMAP_RENDERERS, object, half_line);
}

int render_scaled_bitmap(const op_object& object, int half_line) {
    return object.rmw ? 0 : render(SCALED_RENDERERS, object, half_line);
}

}  // namespace video
