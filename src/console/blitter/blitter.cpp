#include "console/blitter/blitter.h"

#include <array>

#include "console/blitter/depths.h"
#include "hostservices/fatal_error.h"

using namespace blitter;

namespace {

constexpr uint32_t STATUS_IDLE = 1;
constexpr uint32_t PHRASE_BYTES = 8;
constexpr uint32_t CLIP_BITS = 0x7FFF7FFF;

constexpr std::array<uint8_t, 4> BLITTER_PITCH_TABLE{0, 1, 3, 2};

// A width is a tiny floating-point number: four bits of exponent, and two of mantissa after an implied 1.
constexpr auto BLITTER_WIDTH_TABLE = [] {
    std::array<uint16_t, 64> widths{};
    for (uint32_t code = 0; code < widths.size(); code++) {
        widths[code] = (4 + bits(code, 0, 1)) << bits(code, 2, 5) >> 2;
    }
    return widths;
}();

Registers blitter_regs;

Point halves(uint32_t pair) { return {low_word(pair), high_word(pair)}; }
Point fixed_point(uint32_t whole, uint32_t fraction = 0) { return halves(whole) * ONE_PIXEL + halves(fraction); }
uint32_t whole_parts(Point point) { return make_long(high_word(point.y), high_word(point.x)); }
uint32_t fractions(Point point) { return make_long(low_word(point.y), low_word(point.x)); }

MemoryPointer blitter_get_mem_pointer(uint32_t address) {
    if (const auto pointer = mem_find(address)) return *pointer;
    win_fatal_error("blitter_get_mem_pointer: Unhandled address space: %08X\n", address & ADDRESS_MASK);
}

inline Point pixel_increment(uint32_t flags) {
    const auto one_pixel = [flags](uint32_t sign) { return (flags & sign) != 0 ? -ONE_PIXEL : ONE_PIXEL; };
    const uint32_t y = (flags & YADD) != 0 ? one_pixel(YSIGN) : 0;
    switch (XADD.of(flags)) {
        case XADD_PHRASE: return {ONE_PIXEL, y};
        case XADD_PIXEL: return {one_pixel(XSIGN), y};
        case XADD_NONE: return {0, y};
        default: return fixed_point(blitter_regs[A1_INC], blitter_regs[A1_FINC]);
    }
}

inline Window decode_window(uint32_t base, uint32_t flags, Point position, uint32_t step) {
    return {.base = blitter_get_mem_pointer(base & ~(PHRASE_BYTES - 1)),
            .width = BLITTER_WIDTH_TABLE[WIDTH.of(flags)],
            .gap = BLITTER_PITCH_TABLE[PITCH.of(flags)],
            .position = position,
            .increment = pixel_increment(flags),
            .step = fixed_point(step)};
}

State decode(const Registers& regs, Command command) {
    return {
        .registers = regs,
        .command = command,
        .phrase_mode = XADD.of(regs[A1_FLAGS]) == XADD_PHRASE,
        .pixels_per_line = low_word(regs[B_COUNT]),
        .lines = high_word(regs[B_COUNT]),
        .a1 = decode_window(regs[A1_BASE], regs[A1_FLAGS], fixed_point(regs[A1_PIXEL], regs[A1_FPIXEL]), regs[A1_STEP]),
        .a2 = decode_window(regs[A2_BASE], regs[A2_FLAGS], fixed_point(regs[A2_PIXEL]), regs[A2_STEP]),
        .a1_fraction_step = halves(regs[A1_FSTEP]),
        .a1_clip = fixed_point(regs[A1_CLIP] & CLIP_BITS)};
}

void blit_at_depth(int depth, State& state) {
    switch (depth) {
        case 1: return blit_1bit(state);
        case 2: return blit_2bit(state);
        case 4: return blit_4bit(state);
        case 8: return blit_8bit(state);
        case 16: return blit_16bit(state);
        case 32: return blit_32bit(state);
        default: win_fatal_error("Blitter: Invalid pixel depth: %d\n", depth);
    }
}

// Kept apart from the register write, so that the other registers do not pay for its frame.
[[gnu::noinline]] void blitter_command(Command command) {
    State blitter_state = decode(blitter_regs, command);
    if ((blitter_regs[A2_FLAGS] & MASK_A2) != 0) blitter_state.a2.mask = Mask::of_pixels(halves(blitter_regs[A2_MASK]));
    if (XADD.of(blitter_regs[A2_FLAGS]) == XADD_INCREMENT) win_fatal_error("Blitter: Invalid A2 pixel mode 3\n");
    blit_at_depth(1 << DEPTH.of(blitter_regs[A1_FLAGS]), blitter_state);

    blitter_regs[A1_PIXEL] = whole_parts(blitter_state.a1.position);
    blitter_regs[A1_FPIXEL] = fractions(blitter_state.a1.position);
    blitter_regs[A2_PIXEL] = whole_parts(blitter_state.a2.position);
}

}  // namespace

void blitter_power_on() { blitter_regs = {}; }

std::optional<uint32_t> blitter_read32(uint32_t address) {
    switch (address) {
        case B_CMD: return STATUS_IDLE;
        case A1_FLAGS: return blitter_regs[A1_PIXEL];  // Quirk: the position is read here, not at its own address.
        case A2_STEP:
        case B_PATD:
        case B_PATD + 4: return 0;
        default: return std::nullopt;
    }
}

bool blitter_write32(uint32_t address, uint32_t value) {
    if (address % 4 != 0 || !AddressRange{A1_BASE, LAST_REGISTER}.contains(address)) return false;
    if (address == B_CMD) {
        blitter_command(Command{value});
    } else {
        blitter_regs[address] = value;
    }
    return true;
}
