// The twelve addressing modes, and the classes into which the instruction set sorts them.
#pragma once

#include <cstddef>

namespace cpu68k {

// In the order of their encoding: mode fields 0 to 6, then mode field 7 with register fields 0 to 4.
enum class Mode {
    data_register,     // Dn
    address_register,  // An
    indirect,          // (An)
    postincrement,     // (An)+
    predecrement,      // -(An)
    displacement,      // d16(An)
    indexed,           // d8(An,Xn)
    absolute_word,     // abs.W
    absolute_long,     // abs.L
    pc_displacement,   // d16(PC)
    pc_indexed,        // d8(PC,Xn)
    immediate,         // #imm
};

inline constexpr size_t MODE_COUNT = 12;

using ModeSet = unsigned;

constexpr ModeSet only(Mode mode) { return 1U << static_cast<unsigned>(mode); }
constexpr bool contains(ModeSet modes, Mode mode) { return modes & only(mode); }

inline constexpr ModeSet ALL_MODES = (1U << MODE_COUNT) - 1;
inline constexpr ModeSet DATA_MODES = ALL_MODES & ~only(Mode::address_register);
inline constexpr ModeSet MEMORY_MODES = DATA_MODES & ~only(Mode::data_register);
inline constexpr ModeSet CONTROL_MODES =
    MEMORY_MODES & ~(only(Mode::postincrement) | only(Mode::predecrement) | only(Mode::immediate));
inline constexpr ModeSet ALTERABLE_MODES =
    ALL_MODES & ~(only(Mode::pc_displacement) | only(Mode::pc_indexed) | only(Mode::immediate));
inline constexpr ModeSet DATA_ALTERABLE_MODES = DATA_MODES & ALTERABLE_MODES;
inline constexpr ModeSet MEMORY_ALTERABLE_MODES = MEMORY_MODES & ALTERABLE_MODES;

constexpr bool is_register(Mode mode) { return !contains(MEMORY_MODES, mode); }

}  // namespace cpu68k
