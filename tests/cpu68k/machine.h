// A 68000 on 64 KB of mirrored memory, whose bus keeps a record of every operand access.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "cpu68k/m68k.h"

using Words = std::vector<uint16_t>;

class Machine : public testing::Test {
protected:
    static constexpr uint32_t CODE = 0x1000;
    static constexpr uint16_t NOP = 0x4E71;

    // One instruction at CODE. `before` and `changes` are settings; all that `changes` leaves out must stay as it was,
    // except that the PC moves to the end of the code.
    struct Case {
        const char* name;
        Words code;
        const char* before;
        const char* changes;
    };

    Machine() { power_on(); }

    // SR is 2700, A7 8000 and the other stack pointer 7000, the PC is CODE, and all else is zero, except that the
    // vector at address V leads to a NOP at 4000 + V.
    static void power_on();

    // Applies settings, in hexadecimal: "d0=1 a7=2000 sp=3000 sr=2700 pc=1000 ccr=XNZVC @2000=12ab". `sp` is the
    // inactive stack pointer; memory takes as many bytes as are given.
    static void set(const std::string& settings);

    static void load(const Words& code, uint32_t address = CODE);

    // Powers on and runs one instruction.
    static void step(const Words& code, const std::string& settings = "");

    static void expect_state(const std::string& settings);
    static void expect_cases(const std::vector<Case>& cases);

    static inline std::vector<uint8_t> memory;
    static inline std::vector<std::string> accesses;  // "r16 2000", "w8 2001=ff"
    static inline std::function<void()> on_access;

private:
    static uint8_t& byte(uint32_t address) { return memory[(address & 0xFFFF) ^ 1]; }

    template <int bytes>
    static uint32_t read(uint32_t address);

    template <int bytes>
    static void write(uint32_t address, uint32_t value);

    static void expect_same(const M68kContext& context, const std::vector<uint8_t>& bytes);
};
