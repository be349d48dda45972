#include <array>
#include <map>

#include "support/console_test.h"

namespace {

using Joypad = ConsoleTest;
using enum joypad_button;

constexpr uint32_t JOYSTICK = 0xF14000;

uint32_t read_ports(uint16_t select) {
    mem_write16(JOYSTICK, select);
    return mem_read32(JOYSTICK);
}

TEST_F(Joypad, EachButtonPullsOneBitLowInOneRow) {
    struct Wire {
        joypad_button button;
        uint16_t select;  // The first joypad's nibble.
        int bit;          // In JOYSTICK and JOYBUTS read as one long.
    };
    constexpr auto WIRES = std::to_array<Wire>({
        {up, 0xE, 24},    {down, 0xE, 25},     {left, 0xE, 26},     {right, 0xE, 27},    {joypad_button::pause, 0xE, 0},
        {a, 0xE, 1},      {star, 0xD, 24},     {keypad_7, 0xD, 25}, {keypad_4, 0xD, 26}, {keypad_1, 0xD, 27},
        {b, 0xD, 1},      {keypad_0, 0xB, 24}, {keypad_8, 0xB, 25}, {keypad_5, 0xB, 26}, {keypad_2, 0xB, 27},
        {c, 0xB, 1},      {hash, 0x7, 24},     {keypad_9, 0x7, 25}, {keypad_6, 0x7, 26}, {keypad_3, 0x7, 27},
        {option, 0x7, 1},
    });
    const std::map<int, int> second_joypad_nibble{{0xE, 0x7}, {0xD, 0xB}, {0xB, 0xD}, {0x7, 0xE}};

    for (const Wire& wire : WIRES) {
        for (int select = 0; select < 0x100; select++) {
            fake_host.polled = {{0, wire.button}};
            ASSERT_EQ(~read_ports(select), (select & 0xF) == wire.select ? 1U << wire.bit : 0) << select;

            fake_host.polled = {{1, wire.button}};
            const int bit = wire.bit + (wire.bit < 16 ? 2 : 4);
            ASSERT_EQ(~read_ports(select), select >> 4 == second_joypad_nibble.at(wire.select) ? 1U << bit : 0)
                << select;
        }
    }
}

TEST_F(Joypad, ThePortsAnswerAtEveryWidthAndSelectNoRowAtFirst) {
    fake_host.polled = {{0, up}, {0, a}};
    EXPECT_EQ(mem_read32(JOYSTICK), 0xFFFFFFFF);
    mem_write32(JOYSTICK, 0xFFF700FE);
    EXPECT_EQ(mem_read16(JOYSTICK), 0xFEFFU);
    EXPECT_EQ(mem_read16(JOYSTICK + 2), 0xFFFDU);
    EXPECT_EQ(mem_read8(JOYSTICK), 0xFEU);
    EXPECT_EQ(mem_read8(JOYSTICK + 3), 0xFDU);
}

TEST_F(Joypad, AProgramSeesBothJoypadsAsPolledForTheFrame) {
    M68kProgram program{0x4000};
    start_program(program.write16(JOYSTICK, 0x817E).copy32(JOYSTICK, 0x1000).jump(0x4000));
    fake_host.held = {{0, right}, {1, down}, {1, joypad_button::pause}};
    system_run_frame();
    EXPECT_EQ(mem_read32(0x1000), 0xD7FFFFFB);
    fake_host.held = {};
    system_run_frame();
    EXPECT_EQ(mem_read32(0x1000), 0xFFFFFFFF);
}

}  // namespace
