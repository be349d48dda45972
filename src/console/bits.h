// Taking hardware words apart and putting them together.
#pragma once

#include <bit>
#include <cstdint>

constexpr bool bit(uint64_t value, int index) { return (value >> index & 1) != 0; }

// Bits `low` to `high` of the value, both included.
constexpr uint32_t bits(uint64_t value, int low, int high) {
    return static_cast<uint32_t>(value >> low & ((uint64_t{2} << (high - low)) - 1));
}

// The low `width` bits of the value as a two's complement number.
constexpr int32_t sign_extend(uint32_t value, int width) {
    return static_cast<int32_t>(value << (32 - width)) >> (32 - width);
}

constexpr uint8_t high_byte(uint16_t value) { return static_cast<uint8_t>(value >> 8); }
constexpr uint8_t low_byte(uint32_t value) { return static_cast<uint8_t>(value); }
constexpr uint16_t make_word(uint8_t high, uint8_t low) { return static_cast<uint16_t>(high << 8 | low); }

constexpr uint16_t high_word(uint32_t value) { return static_cast<uint16_t>(value >> 16); }
constexpr uint16_t low_word(uint32_t value) { return static_cast<uint16_t>(value); }
constexpr uint32_t make_long(uint16_t high, uint16_t low) { return uint32_t{high} << 16 | low; }
constexpr uint32_t swap_words(uint32_t value) { return std::rotl(value, 16); }
