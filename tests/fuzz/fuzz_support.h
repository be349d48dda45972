// What the console's fuzzers share. A fatal report is a fine end for any input; only a sanitizer's finding, a crash or
// a hang is not.
#pragma once

#include <cstdint>
#include <span>

#include "console/bus.h"
#include "fuzz/fuzz_input.h"
#include "support/fake_host.h"

// Gives a console as if just switched on, far more quickly than system_init.
void fuzz_power_on();

// Mostly one near the start or the end of a memory or a group of registers, where chance alone would seldom arrive.
uint32_t fuzz_address(FuzzInput& input);

// Does nothing where no memory lies.
void fuzz_put_bytes(uint32_t address, std::span<const uint8_t> bytes);

// False if the action ends in a fatal report.
template <class Action>
bool survives(Action action) {
    try {
        action();
        return true;
    } catch (const FatalError&) {
        return false;
    }
}
