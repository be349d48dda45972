// The Blitter's registers as a program sees them: their addresses, and the fields of the command and of the two
// windows' flags. A register that holds a pair has X, the width or the pixels per line in its low half.
#pragma once

#include <cstdint>

namespace blitter {

inline constexpr uint32_t A1_BASE = 0xF02200;
inline constexpr uint32_t A1_FLAGS = 0xF02204;
inline constexpr uint32_t A1_CLIP = 0xF02208;
inline constexpr uint32_t A1_PIXEL = 0xF0220C;
inline constexpr uint32_t A1_STEP = 0xF02210;
inline constexpr uint32_t A1_FSTEP = 0xF02214;
inline constexpr uint32_t A1_FPIXEL = 0xF02218;
inline constexpr uint32_t A1_INC = 0xF0221C;
inline constexpr uint32_t A1_FINC = 0xF02220;
inline constexpr uint32_t A2_BASE = 0xF02224;
inline constexpr uint32_t A2_FLAGS = 0xF02228;
inline constexpr uint32_t A2_MASK = 0xF0222C;
inline constexpr uint32_t A2_PIXEL = 0xF02230;
inline constexpr uint32_t A2_STEP = 0xF02234;
inline constexpr uint32_t B_CMD = 0xF02238;
inline constexpr uint32_t B_COUNT = 0xF0223C;
inline constexpr uint32_t B_SRCD = 0xF02240;  // The data registers hold a phrase each, the high long first.
inline constexpr uint32_t B_DSTD = 0xF02248;
inline constexpr uint32_t B_PATD = 0xF02268;
inline constexpr uint32_t B_IINC = 0xF02270;
inline constexpr uint32_t B_I3 = 0xF0227C;
inline constexpr uint32_t B_I2 = 0xF02280;
inline constexpr uint32_t B_I1 = 0xF02284;
inline constexpr uint32_t B_I0 = 0xF02288;
inline constexpr uint32_t LAST_REGISTER = 0xF02298;

// A number in a register. Calling it gives the bits that set it.
struct Field {
    int low;
    int width;

    constexpr uint32_t operator()(uint32_t value) const { return value << low; }
    constexpr uint32_t of(uint32_t word) const { return word >> low & ((1U << width) - 1); }
};

// B_CMD. S stands for the source pixel and D for the destination pixel.
inline constexpr uint32_t SRCEN = 1 << 0;      // S comes from memory, not from B_SRCD.
inline constexpr uint32_t DSTEN = 1 << 3;      // D comes from memory, not from B_DSTD.
inline constexpr uint32_t CLIP_A1 = 1 << 6;    // Nothing is written while A1 is outside A1_CLIP.
inline constexpr uint32_t UPDA1F = 1 << 8;     // A1_FSTEP is added after each line.
inline constexpr uint32_t UPDA1 = 1 << 9;      // A1_STEP is.
inline constexpr uint32_t UPDA2 = 1 << 10;     // A2_STEP is.
inline constexpr uint32_t DSTA2 = 1 << 11;     // A2 is the destination and A1 the source.
inline constexpr uint32_t GOURD = 1 << 12;     // Gouraud shading.
inline constexpr uint32_t TOPBEN = 1 << 14;    // The add carries into a pixel's top byte.
inline constexpr uint32_t TOPNEN = 1 << 15;    // The add carries into its top nibble.
inline constexpr uint32_t PATDSEL = 1 << 16;   // S is written as it is, and B_PATD stands in for B_SRCD.
inline constexpr uint32_t ADDDSEL = 1 << 17;   // S is added to D.
inline constexpr Field LFU{21, 4};             // The logic function: a sum of the terms below.
inline constexpr uint32_t CMPDST = 1 << 25;    // DCOMPEN looks at D.
inline constexpr uint32_t DCOMPEN = 1 << 27;   // A pixel that equals the pattern is not written.
inline constexpr uint32_t SRCSHADE = 1 << 30;  // B_IINC is added to the intensity of S.

inline constexpr uint32_t LFU_NEITHER = 1;
inline constexpr uint32_t LFU_ONLY_D = 2;
inline constexpr uint32_t LFU_ONLY_S = 4;
inline constexpr uint32_t LFU_BOTH = 8;
inline constexpr uint32_t LFU_S = LFU_ONLY_S | LFU_BOTH;
inline constexpr uint32_t LFU_D = LFU_ONLY_D | LFU_BOTH;

// A1_FLAGS and A2_FLAGS.
inline constexpr Field PITCH{0, 2};
inline constexpr Field DEPTH{3, 3};  // The logarithm of a pixel's bits. A1's holds for both windows.
inline constexpr Field WIDTH{9, 6};
inline constexpr uint32_t MASK_A2 = 1 << 15;
inline constexpr Field XADD{16, 2};
inline constexpr uint32_t YADD = 1 << 18;
inline constexpr uint32_t XSIGN = 1 << 19;
inline constexpr uint32_t YSIGN = 1 << 20;

inline constexpr uint32_t XADD_PHRASE = 0;
inline constexpr uint32_t XADD_PIXEL = 1;
inline constexpr uint32_t XADD_NONE = 2;
inline constexpr uint32_t XADD_INCREMENT = 3;  // A1 moves by A1_INC and A1_FINC. A2 has no such mode.

}  // namespace blitter
