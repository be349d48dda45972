#include "e2e/test_game.h"

#include <array>
#include <bit>

#include "console/bits.h"
#include "hostservices/frame_rate.h"
#include "support/m68k_program.h"
#include "support/object_list.h"

namespace {

constexpr uint32_t VC = 0xF00006;
constexpr uint32_t OLP = 0xF00020;
constexpr uint32_t VMODE = 0xF00028;
constexpr uint32_t HDB = 0xF00038;
constexpr uint32_t HDE = 0xF0003C;
constexpr uint32_t VDB = 0xF00046;
constexpr uint32_t VDE = 0xF00048;
constexpr uint32_t BG = 0xF00058;
constexpr uint32_t JOYSTICK = 0xF14000;
constexpr uint32_t JOYBUTS = 0xF14002;
constexpr uint32_t EEPROM_CLOCK = 0xF14800;
constexpr uint32_t D_END = 0xF1A10C;
constexpr uint32_t LTXD = 0xF1A148;
constexpr uint32_t RTXD = 0xF1A14C;

constexpr uint32_t LIST = 0x10000;
constexpr uint32_t MARK_PIXELS = 0x11000;
constexpr uint32_t FRAMES = 0x11008;
constexpr uint32_t STARTS = 0x1100C;

constexpr int FIRST_HALF_LINE = 40;

// One phrase of pixels on one line, so placed that every edge of the picture has one.
constexpr std::array<Rgb16, 4> MARK = {0xFFFF, 0x0001, 0x8410, 0x1234};
constexpr std::array<Spot, 3> MARKS = {{{0, 101}, {151, 0}, {316, 239}}};

struct Button {
    uint32_t port;
    uint16_t bit;
};

constexpr uint16_t FIRST_ROW = 0x81FE;
constexpr Button UP{JOYSTICK, 8};
constexpr Button PAUSE{JOYBUTS, 0};
constexpr Button A{JOYBUTS, 1};

// With no data width the Object Processor leaves the object as it is, so the list needs no refreshing.
BitmapObject one_phrase(uint32_t data, Spot spot) {
    return {.data = data, .xpos = spot.x, .ypos = FIRST_HALF_LINE + 2 * spot.y, .dwidth = 0};
}

void set_up_picture(M68kProgram& program) {
    ObjectList list(LIST);
    for (const Spot spot : MARKS) list.bitmap(one_phrase(MARK_PIXELS, spot));
    list.bitmap(one_phrase(FRAMES, {FRAME_COUNTER.x - 1, FRAME_COUNTER.y})).stop();
    program.write_block(LIST, list.bytes()).write32(OLP, std::rotl(LIST, 16));
    for (size_t x = 0; x < MARK.size(); ++x) program.write16(MARK_PIXELS + 2 * x, MARK[x]);

    program.write16(VMODE, 0x06C7);  // RGB, four clocks to a pixel, with a background.
    program.write16(HDB, 200).write16(HDE, 200 + 4 * 320);
    program.write16(VDB, FIRST_HALF_LINE).write16(VDE, FIRST_HALF_LINE + 2 * 240);
}

void wait_for_next_frame(M68kProgram& program) {
    constexpr uint16_t BCS_BACK = 0x65F6;
    constexpr uint16_t BCC_BACK = 0x64F6;
    for (const uint16_t branch : {BCS_BACK, BCC_BACK}) {
        program.words({0x0C79, FIRST_HALF_LINE, high_word(VC), low_word(VC), branch});  // CMPI.W #line,VC
    }
}

void play_square_wave(M68kProgram& program, uint32_t channel, int hertz) {
    for (int cycle = 0; cycle < hertz / FRAMES_PER_SECOND; ++cycle) {
        program.write32(channel, 0x2000).write32(channel, 0xE000);
    }
}

void if_held(M68kProgram& program, Button button, const M68kProgram& action) {
    const Bytes& code = action.bytes();
    program.words({0x3039, high_word(button.port), low_word(button.port)});  // MOVE.W port,D0
    program.words({0x0800, button.bit});                                     // BTST #bit,D0
    program.words({0x6600, static_cast<uint16_t>(code.size() + 2)});         // BNE past the action
    for (size_t at = 0; at < code.size(); at += 2) program.words({static_cast<uint16_t>(code[at] << 8 | code[at + 1])});
}

// The write-disable command: a start bit and eight zeros.
M68kProgram save_eeprom() {
    M68kProgram action(0);
    for (int bit = 0; bit < 9; ++bit) action.write16(EEPROM_CLOCK, bit == 0);
    return action;
}

}  // namespace

Bytes test_game(uint32_t origin, Rgb16 background) {
    M68kProgram program(origin);
    set_up_picture(program);
    program.write16(JOYSTICK, FIRST_ROW).write32(FRAMES, 0).increment32(STARTS);

    const uint32_t frame_loop = program.here();
    program.increment32(FRAMES).write16(BG, background);
    play_square_wave(program, LTXD, LEFT_HERTZ);
    play_square_wave(program, RTXD, RIGHT_HERTZ);
    if_held(program, A, M68kProgram(0).write16(BG, ANSWER));
    if_held(program, PAUSE, save_eeprom());
    if_held(program, UP, M68kProgram(0).write32(D_END, 0));
    wait_for_next_frame(program);
    return program.jump(frame_loop).bytes();
}

Rgb16 test_card_colour(Spot spot, Rgb16 background) {
    for (const Spot mark : MARKS) {
        const size_t x = spot.x - mark.x;
        if (spot.y == mark.y && x < MARK.size()) return MARK[x];
    }
    return background;
}
