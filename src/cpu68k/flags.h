// The condition codes while a slice runs, in the form that is cheapest to set. They are unpacked from SR when the slice
// begins, and folded back when it ends or an instruction looks at SR.
#pragma once

#include <array>

#include "cpu68k/m68k.h"
#include "cpu68k/sizes.h"

namespace cpu68k {

// The bits of the condition codes, the low byte of SR.
inline constexpr uint32_t CCR_C = 1;
inline constexpr uint32_t CCR_V = 2;
inline constexpr uint32_t CCR_Z = 4;
inline constexpr uint32_t CCR_N = 8;
inline constexpr uint32_t CCR_X = 16;
inline constexpr uint32_t CCR_MASK = 0x1F;
inline constexpr uint32_t SR_SYSTEM_BYTE = 0xFF00;

struct FlagImage {
    int64_t nz;  // The last result, sign-extended. N is its sign but Z looks only at its low half, so both can be set.
    bool v;
    bool c;
    bool x;

    constexpr bool n() const { return nz < 0; }
    constexpr bool z() const { return static_cast<uint32_t>(nz) == 0; }

    constexpr void set_nz(bool negative, bool zero) { nz = (negative ? INT64_MIN : 0) | (zero ? 0 : 1); }

    template <class Size>
    void set_nz(Size result) {
        nz = as_signed(result);  // NOLINT(bugprone-signed-char-misuse): a byte is a number here.
    }

    // The rule of moves and of logic: N and Z from the result, V and C clear, X kept.
    template <class Size>
    void set_logical(Size result) {
        set_nz(result);
        v = false;
        c = false;
    }

    uint32_t ccr() const { return c * CCR_C + v * CCR_V + z() * CCR_Z + n() * CCR_N + x * CCR_X; }

    static constexpr FlagImage from_ccr(uint32_t ccr) {
        FlagImage image{};
        image.c = ccr & CCR_C;
        image.v = ccr & CCR_V;
        image.set_nz(ccr & CCR_N, ccr & CCR_Z);
        image.x = ccr & CCR_X;
        return image;
    }
};

inline FlagImage flags{};

inline constexpr auto FLAG_IMAGES = [] {
    std::array<FlagImage, CCR_MASK + 1> images{};
    for (uint32_t ccr = 0; ccr <= CCR_MASK; ccr++) images[ccr] = FlagImage::from_ccr(ccr);
    return images;
}();

inline void unpack_flags() { flags = FLAG_IMAGES[m68k_context.SR & CCR_MASK]; }
inline void fold_flags() { m68k_context.SR = (m68k_context.SR & SR_SYSTEM_BYTE) | flags.ccr(); }

}  // namespace cpu68k
