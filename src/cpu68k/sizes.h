// The three operand sizes. The core's templates take one of these types as their `Size`.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace cpu68k {

static_assert(std::endian::native == std::endian::little, "Parts of words and longs are found by their position.");

using Byte = uint8_t;
using Word = uint16_t;
using Long = uint32_t;

template <class Size>
inline constexpr unsigned BITS = 8 * sizeof(Size);

template <class Size>
constexpr std::make_signed_t<Size> as_signed(Size value) {
    return static_cast<std::make_signed_t<Size>>(value);
}

template <class Size>
constexpr Long sign_extend(Size value) {
    return static_cast<Long>(as_signed(value));
}

template <class Size>
constexpr bool top_bit(Size value) {
    return as_signed(value) < 0;
}

}  // namespace cpu68k
