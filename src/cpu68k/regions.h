// What the fetch map and the data maps have in common: finding a region, and reaching its host memory.
#pragma once

#include <bit>
#include <cstring>

#include "cpu68k/m68k.h"
#include "cpu68k/sizes.h"

namespace cpu68k {

// The 68000 has 24 address lines.
inline constexpr uint32_t ADDRESS_MASK = 0xFFFFFF;

// What is read where nothing answers.
inline constexpr Long OPEN_BUS = 0xFFFFFFFF;

template <class Region>
bool holds(const Region& region, uint32_t address, uint32_t bytes = 1) {
    return region.low <= address && address + bytes - 1 <= region.high;
}

template <class Region>
const Region* find_region(const Region* map, uint32_t address) {
    if (map == nullptr) return nullptr;
    for (const Region* region = map; region->low != M68K_END_OF_MAP; region++)
        if (holds(*region, address)) return region;
    return nullptr;
}

// The high word of a long comes first.
template <class Size>
Size load(const uint8_t* host) {
    Size value;
    std::memcpy(&value, host, sizeof value);
    return std::is_same_v<Size, Long> ? std::rotl(value, 16) : value;
}

// Host memory is made of words in the host's byte order, so the two bytes of each have changed places.
template <class Size>
constexpr uint32_t host_position(uint32_t address) {
    return sizeof(Size) == 1 ? address ^ 1 : address;
}

// A byte or word that is not wholly inside the region reads as open bus.
template <class Size, class Region>
Size read_host(const Region& region, uint32_t address) {
    if constexpr (std::is_same_v<Size, Long>) {
        return Long{read_host<Word>(region, address)} << 16 | read_host<Word>(region, address + 2);
    } else {
        const uint32_t position = host_position<Size>(address);
        if (!holds(region, position, sizeof(Size))) return static_cast<Size>(OPEN_BUS);
        return load<Size>(region.host + (position - region.low));
    }
}

template <class Size>
void write_host(const M68kWriteRegion& region, uint32_t address, Size value) {
    if constexpr (std::is_same_v<Size, Long>) {
        write_host<Word>(region, address, value >> 16);
        write_host<Word>(region, address + 2, value);
    } else {
        const uint32_t position = host_position<Size>(address);
        if (!holds(region, position, sizeof(Size))) return;
        std::memcpy(region.host + (position - region.low), &value, sizeof value);
    }
}

}  // namespace cpu68k
