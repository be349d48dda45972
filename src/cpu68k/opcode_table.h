// The table that leads from an instruction's first word to its handler, and the means by which each family of
// instructions in handlers/ enters itself: a bit pattern, the legal addressing modes, and a handler for each.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "cpu68k/m68k.h"
#include "cpu68k/modes.h"
#include "cpu68k/sizes.h"

namespace cpu68k {

// Carries out one instruction, with the PC just past its first word, and returns its charge in clock cycles.
using Handler = int (*)(uint32_t word);

inline std::array<Handler, 0x10000> m68k_opcode_table{};

void build_opcode_table();

// A handler calls this itself only for the part of its charge that is due before its work is done.
inline void charge(int cycles) { m68k_context.cycles_remaining -= cycles; }

// A set of instruction words, written as sixteen bits with the highest first. Spaces are ignored, and a run of one
// letter is a field that may hold anything. By custom `ss` is the size and `mmm rrr` an addressing mode.
class Pattern {
public:
    Pattern(const char* text);  // Implicit, so that a definition reads like a line of the opcode map.

    // The words in which a field has the given value.
    Pattern with(char field, unsigned value) const;
    Pattern with(Mode mode, char mode_field = 'm', char register_field = 'r') const;

    unsigned ones() const { return ones_; }
    unsigned open_bits() const { return open_bits_; }

private:
    unsigned bits_marked(char mark) const;

    std::string_view text_;
    unsigned ones_;
    unsigned open_bits_;
};

// Narrows a size field of one bit.
template <class Size>
Pattern word_or_long(Pattern pattern) {
    return pattern.with('s', std::is_same_v<Size, Long> ? 1 : 0);
}

// A later definition of a word replaces an earlier one.
void define(Pattern pattern, Handler handler);

using HandlersByMode = std::array<Handler, MODE_COUNT>;  // Null where a mode is not legal.

void define(Pattern pattern, const HandlersByMode& handlers);

// Calls `visit<0>()` to `visit<count - 1>()`.
template <unsigned count, class Visitor>
constexpr void for_each_constant(Visitor visit) {
    [&]<unsigned... values>(std::integer_sequence<unsigned, values...>) { (visit.template operator()<values>(), ...); }
    (std::make_integer_sequence<unsigned, count>{});
}

template <ModeSet modes, class Selector, class... Size>
constexpr HandlersByMode handlers_by_mode() {
    HandlersByMode handlers{};
    for_each_constant<MODE_COUNT>([&]<unsigned index>() {
        constexpr auto MODE = static_cast<Mode>(index);
        if constexpr (contains(modes, MODE)) handlers[index] = Selector{}.template operator()<Size..., MODE>();
    });
    return handlers;
}

// An address register is never a byte operand.
template <class Size>
constexpr ModeSet legal_for(ModeSet modes) {
    return sizeof(Size) == 1 ? modes & DATA_MODES : modes;
}

// The selector is a lambda `[]<Mode mode>()` that returns the handler for a mode.
template <ModeSet modes, class Selector>
void define_modes(Pattern pattern, Selector) {
    static constexpr HandlersByMode HANDLERS = handlers_by_mode<modes, Selector>();
    define(pattern, HANDLERS);
}

// The selector is a lambda `[]<class Size>()`.
template <class Selector>
void define_sizes(Pattern pattern, Selector select) {
    define(pattern.with('s', 0), select.template operator()<Byte>());
    define(pattern.with('s', 1), select.template operator()<Word>());
    define(pattern.with('s', 2), select.template operator()<Long>());
}

// The selector is a lambda `[]<class Size, Mode mode>()`.
template <ModeSet modes, class Selector>
void define_sizes_and_modes(Pattern pattern, Selector) {
    define_sizes(pattern, []<class Size>() {
        constexpr HandlersByMode HANDLERS = handlers_by_mode<legal_for<Size>(modes), Selector, Size>();
        return HANDLERS;
    });
}

// The families, one to each file of handlers/.
void define_address_arithmetic();
void define_bit_operations();
void define_branches();
void define_extended_arithmetic();
void define_immediate_operations();
void define_moves();
void define_multiple_moves();
void define_multiply_and_divide();
void define_register_operations();
void define_shifts();
void define_single_operand_operations();
void define_system_control();
void define_traps();
void define_two_operand_operations();

}  // namespace cpu68k
