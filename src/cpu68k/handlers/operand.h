// How every handler finds, reads and writes its operands, and what that costs.
#pragma once

#include "cpu68k/fetch.h"
#include "cpu68k/opcode_table.h"
#include "cpu68k/registers.h"

namespace cpu68k {

// The register fields of an instruction word.
constexpr unsigned low_register(uint32_t word) { return word & 7; }
constexpr unsigned high_register(uint32_t word) { return word >> 9 & 7; }

// The amount of a quick addition or of a shift, 1 to 8, which stands in place of the high register.
constexpr unsigned quick_value(uint32_t word) { return (((word >> 9) - 1) & 7) + 1; }

// Takes the extension word of an indexed mode: a register, whole or its low word, plus a signed byte.
inline Long fetch_index() {
    constexpr Word WHOLE_REGISTER = 0x0800;
    const Word extension = fetch<Word>();
    const Long index = m68k_context.regs[extension >> 12];
    return (extension & WHOLE_REGISTER ? index : sign_extend<Word>(index)) + sign_extend<Byte>(extension);
}

// A byte takes a whole word of the stack, so that A7 stays even.
template <class Size>
constexpr Long step_of(unsigned reg) {
    return sizeof(Size) == 1 && M68K_A0 + reg == M68K_A7 ? 2 : sizeof(Size);
}

// Takes the mode's extension words and steps its register. The PC counts from the extension word.
template <Mode mode, class Size = Long>
Long effective_address(unsigned reg) {
    Long& an = address_register(reg);
    const Long base = mode == Mode::pc_displacement || mode == Mode::pc_indexed ? m68k_context.PC : an;
    if constexpr (mode == Mode::indirect) return an;
    if constexpr (mode == Mode::postincrement) return std::exchange(an, an + step_of<Size>(reg));
    if constexpr (mode == Mode::predecrement) return an -= step_of<Size>(reg);
    if constexpr (mode == Mode::displacement || mode == Mode::pc_displacement) return base + sign_extend(fetch<Word>());
    if constexpr (mode == Mode::indexed || mode == Mode::pc_indexed) return base + fetch_index();
    if constexpr (mode == Mode::absolute_word) return sign_extend(fetch<Word>());
    if constexpr (mode == Mode::absolute_long) return fetch<Long>();
}

// An operand in memory. Its address is formed once, so a write goes where the read went.
template <class Size, Mode mode>
class Operand {
public:
    explicit Operand(unsigned reg) : address_(effective_address<mode, Size>(reg)) {}
    Size read() const { return m68k_bus_read<Size>(address_); }
    void write(Size value) const { m68k_bus_write(address_, value); }

private:
    Long address_;
};

template <class Size>
class Operand<Size, Mode::data_register> {
public:
    explicit Operand(unsigned reg) : register_(data_register(reg)) {}
    Size read() const { return static_cast<Size>(register_); }
    void write(Size value) const { set_low_part(register_, value); }

private:
    Long& register_;
};

template <class Size>
using DataRegister = Operand<Size, Mode::data_register>;

// An operand that is only read: of any mode, named by the low six bits of the instruction word.
template <class Size, Mode mode>
Size read_source(uint32_t word) {
    if constexpr (mode == Mode::immediate)
        return fetch<Size>();
    else if constexpr (mode == Mode::address_register)
        return static_cast<Size>(address_register(low_register(word)));
    else
        return Operand<Size, mode>{low_register(word)}.read();
}

// Chooses between the charge for a byte or word and that for a long.
template <class Size>
constexpr int by_size(int byte_or_word, int long_word) {
    return std::is_same_v<Size, Long> ? long_word : byte_or_word;
}

// The cycles that it takes to form an operand's address and to access it once.
template <class Size, Mode mode>
inline constexpr int ADDRESS_TIME = [] {
    constexpr std::array<int, MODE_COUNT> WORD_TIMES{0, 0, 4, 4, 6, 8, 10, 8, 12, 8, 10, 4};
    return is_register(mode) ? 0 : WORD_TIMES[static_cast<size_t>(mode)] + by_size<Size>(0, 4);
}();

// The charge of an instruction with one figure for a register and another, plus the address time, for memory.
template <class Size, Mode mode>
constexpr int by_place(int in_register, int in_memory) {
    return is_register(mode) ? in_register : in_memory + ADDRESS_TIME<Size, mode>;
}

}  // namespace cpu68k
