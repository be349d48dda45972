// The bus routines, through which instructions, exceptions and interrupts reach the six data maps.
#pragma once

#include "cpu68k/regions.h"

namespace cpu68k {

// Who performs the accesses of one size: a routine that walks the map or, where the map leaves every address to one bus
// function, that function itself.
struct BusPort {
    M68kReadFunction read;
    M68kWriteFunction write;
};

template <class Size>
inline BusPort bus_port{};

// Sets the ports from the context's data maps.
void connect_bus();

template <class Size>
Size m68k_bus_read(uint32_t address) {
    return static_cast<Size>(bus_port<Size>.read(address & ADDRESS_MASK));
}

template <class Size>
void m68k_bus_write(uint32_t address, Size value) {
    bus_port<Size>.write(address & ADDRESS_MASK, value);
}

}  // namespace cpu68k
