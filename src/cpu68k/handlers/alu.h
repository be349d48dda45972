// The arithmetic and logic that several families share. Each operation sets the condition codes and returns its result.
#pragma once

#include <functional>

#include "cpu68k/flags.h"

namespace cpu68k {

template <class Function>
struct Logic {
    template <class Size>
    static Size apply(Size destination, Size source) {
        const Size result = Function{}(destination, source);
        flags.set_logical(result);
        return result;
    }
};

using And = Logic<std::bit_and<>>;
using Or = Logic<std::bit_or<>>;
using Eor = Logic<std::bit_xor<>>;

struct Add {
    template <class Size>
    static Size apply(Size destination, Size source) {
        std::make_signed_t<Size> sum;
        flags.v = __builtin_add_overflow(as_signed(destination), as_signed(source), &sum);
        const auto result = static_cast<Size>(sum);
        flags.x = flags.c = result < source;
        flags.set_nz(result);
        return result;
    }
};

// A subtraction that keeps X. Its result is not stored.
struct Compare {
    template <class Size>
    static Size apply(Size destination, Size source) {
        std::make_signed_t<Size> difference;
        flags.v = __builtin_sub_overflow(as_signed(destination), as_signed(source), &difference);
        const auto result = static_cast<Size>(difference);
        flags.c = destination < source;
        flags.set_nz(result);
        return result;
    }
};

struct Subtract {
    template <class Size>
    static Size apply(Size destination, Size source) {
        const Size result = Compare::apply(destination, source);
        flags.x = flags.c;
        return result;
    }
};

// Reads the destination, combines it with the source and, unless that was a comparison, writes it back.
template <class Operation, class Destination, class Size>
void combine(Destination destination, Size source) {
    const Size result = Operation::apply(destination.read(), source);
    if constexpr (!std::is_same_v<Operation, Compare>) destination.write(result);
}

}  // namespace cpu68k
