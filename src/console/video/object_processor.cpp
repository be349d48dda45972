#include "console/video/object_processor.h"

#include <algorithm>

#include "console/address_map.h"
#include "console/memory.h"
#include "console/risc/gpu_registers.h"
#include "console/risc/risc.h"
#include "console/timing.h"
#include "console/video/frame_lines.h"
#include "console/video/object_renderers.h"
#include "console/video/video_registers.h"
#include "hostservices/fatal_error.h"

namespace video {
namespace {

constexpr uint32_t OBJECT_ADDRESS_MASK = 0x1FFFF8;
constexpr uint32_t END_OF_LIST = 0;
constexpr uint32_t SCALE_OFFSET = 2 * PHRASE_BYTES + 4;
constexpr int ANY_HALF_LINE = 0x7FF;
constexpr int GPU_OBJECT_CYCLES = 100;

// The end of the line stops the real chip. Here a list that never ends is stopped by a budget, counted in pixels. No
// list that fits a real line can spend it: the chip gets through one object, or two pixels, in a clock cycle at best.
constexpr int LINE_BUDGET = 32768;
constexpr int OBJECT_COST = 16;
static_assert(LINE_BUDGET > 2 * CYCLES_PER_HALF_LINE * OBJECT_COST);

uint64_t read_phrase(uint32_t address) {
    return uint64_t{main_ram.read32(address)} << 32 | main_ram.read32(address + 4);
}

// One pass through the list, for one line. Drawing uses the list up: each bitmap's DATA is moved on in RAM, and
// software has to restore it for the next frame.
class ListWalk {
public:
    explicit ListWalk(int half_line) : half_line_(half_line) {}

    void run(uint32_t address) {
        for (; budget_ > 0 && (address & OBJECT_ADDRESS_MASK) != END_OF_LIST; budget_ -= OBJECT_COST)
            address = process(address & OBJECT_ADDRESS_MASK);
    }

private:
    // Returns the address of the next object.
    uint32_t process(uint32_t address) {
        const ObjectHead head{read_phrase(address)};
        switch (head.type()) {
            case ObjectType::bitmap: bitmap(address, head); return head.link();
            case ObjectType::scaled_bitmap: scaled_bitmap(address, head); return head.link();
            case ObjectType::gpu:
                gpu_interrupt(GpuInterrupt::object);
                gpu_exec(GPU_OBJECT_CYCLES);
                return address + PHRASE_BYTES;
            case ObjectType::branch: return is_taken(head) ? head.link() : address + PHRASE_BYTES;
            case ObjectType::stop: gpu_write16(OBF_ADDRESS, low_word(head.second_long())); return END_OF_LIST;
        }
        win_fatal_error("Object Processor error: Unhandled object %d at %08X, %08X %08X\n",
                        static_cast<int>(head.type()), address, head.first_long(), head.second_long());
    }

    // Quirk: a bitmap that begins above the display begins at its top, with its first row.
    void bitmap(uint32_t address, ObjectHead head) {
        const int ystart = std::max<int>(head.ypos(), video_regs.VDB);
        if (half_line_ < ystart || half_line_ >= ystart + 2 * head.height() - 1) return;
        const op_object object{head, read_phrase(address + PHRASE_BYTES), ystart};
        budget_ -= render_bitmap(object, half_line_);
        main_ram.write32(address, head.first_long_with_data(object.data + object.dwidth * PHRASE_BYTES));
    }

    // Quirk: only the renderer looks at the height, so DATA moves on down to the end of the display.
    void scaled_bitmap(uint32_t address, ObjectHead head) {
        ObjectScale scale = ObjectScale::decode(main_ram.read32(address + SCALE_OFFSET));
        if (half_line_ < head.ypos() || scale.vscale == 0) return;
        const op_object object{head, read_phrase(address + PHRASE_BYTES), head.ypos(), scale};
        budget_ -= render_scaled_bitmap(object, half_line_);

        uint32_t data = object.data;
        for (scale.remainder -= UNIT_SCALE; scale.remainder < 0; scale.remainder += scale.vscale)
            data += object.dwidth * PHRASE_BYTES;
        main_ram.write32(address, head.first_long_with_data(data));
        main_ram.write32(address + SCALE_OFFSET, scale.encode());
    }

    bool is_taken(ObjectHead branch) const {
        switch (branch.condition()) {
            case BranchCondition::ypos_equal: return branch.ypos() == half_line_ || branch.ypos() == ANY_HALF_LINE;
            case BranchCondition::ypos_greater: return branch.ypos() > half_line_;
            case BranchCondition::ypos_less: return branch.ypos() < half_line_;
            default: return bit(video_regs.OBF, 0);
        }
    }

    int half_line_;
    int budget_ = LINE_BUDGET;
};

// Narrow lines are doubled and wide ones halved, so that all come out near 320 texels.
LineStep display_step(int line_width) {
    if (line_width > 480) return LineStep::halved;
    return line_width > 240 ? LineStep::plain : LineStep::doubled;
}

void set_up_line(size_t line) {
    const int width = (video_regs.HDE - video_regs.HDB) / video_regs.pixel_width();
    op_line_width = std::clamp<int>(width, 0, FRAME_LINE_SLOTS);
    op_line_pointer = frame_line(line);
    if (line < line_info.size()) line_info[line] = display_step(op_line_width);
    if (!video_regs.fills_background()) return;
    const uint32_t background = video_regs.BG;
    // Unrolled, the fill of a line costs half as much.
#pragma GCC unroll 4
    for (uint32_t& slot : op_line_pointer.first(op_line_width)) slot = background;
}

}  // namespace
}  // namespace video

void op_power_on() {
    video::line_info = {};
    video::op_line_pointer = {};
    video::op_line_width = 0;
}

// Quirk: the alignment test lets bit 2 through, and one line more is drawn than can be shown.
void op_render_line(int half_line) {
    const uint32_t list = video_regs.OLP;
    if (bits(list, 0, 1) != 0)
        win_fatal_error("Object Processor error: Object list pointer not phrase-aligned: %08X\n", list);
    const auto half_lines_down = static_cast<size_t>(half_line - video_regs.VDB);
    if (list == 0 || list > RAM_RANGE.size() || half_lines_down > 2 * FRAME_SHOWN_LINES) return;
    video::set_up_line(half_lines_down / 2);
    video::ListWalk{half_line}.run(list);
}

uint16_t op_line_pixel(uint32_t index) {
    return index < video::op_line_pointer.size() ? low_word(video::op_line_pointer[index]) : 0;
}
