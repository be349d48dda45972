// The moves that make a series of accesses: MOVEM for a list of registers, MOVEP for every second byte of memory.
#include <bit>

#include "cpu68k/handlers/operand.h"

namespace cpu68k {
namespace {

// Calls `transfer` with the number of each set bit, lowest first.
// Quirk: every one of the sixteen bits is charged for as it is passed, set or not.
template <class Size, class Transfer>
void walk_register_list(unsigned list, Transfer transfer) {
    constexpr int BIT_TIME = by_size<Size>(4, 8);
    int passed = 0;
    for (; list != 0; list &= list - 1) {
        const int bit = std::countr_zero(list);
        charge((bit - std::exchange(passed, bit)) * BIT_TIME);
        transfer(bit);
    }
    charge((16 - passed) * BIT_TIME);
}

template <class Size, Mode mode>
int m68k_op_movem_store(uint32_t word) {
    const Word list = fetch<Word>();
    Long address = effective_address<mode>(low_register(word));
    walk_register_list<Size>(list, [&](unsigned reg) {
        m68k_bus_write<Size>(address, m68k_context.regs[reg]);
        address += sizeof(Size);
    });
    return 4 + ADDRESS_TIME<Word, mode>;
}

// To -(An) the list is written backwards. An changes only at the end, so its old value is the one stored.
template <class Size>
int m68k_op_movem_push(uint32_t word) {
    const Word list = fetch<Word>();
    Long address = address_register(low_register(word));
    walk_register_list<Size>(list, [&](unsigned bit) {
        address -= sizeof(Size);
        m68k_bus_write<Size>(address, m68k_context.regs[M68K_A7 - bit]);
    });
    address_register(low_register(word)) = address;
    return 8;
}

// Words are sign-extended, into data registers too. From (An)+, the running address replaces a value loaded into An.
template <class Size, Mode mode>
int m68k_op_movem_load(uint32_t word) {
    constexpr bool STEPS = mode == Mode::postincrement;
    const Word list = fetch<Word>();
    Long address = effective_address<(STEPS ? Mode::indirect : mode)>(low_register(word));
    walk_register_list<Size>(list, [&](unsigned reg) {
        m68k_context.regs[reg] = sign_extend(m68k_bus_read<Size>(address));
        address += sizeof(Size);
        if constexpr (STEPS) address_register(low_register(word)) = address;
    });
    return 8 + ADDRESS_TIME<Word, mode>;
}

template <class Size>
int m68k_op_movep_load(uint32_t word) {
    const Long address = effective_address<Mode::displacement>(low_register(word));
    Size value = 0;
    for (Long byte = 0; byte < sizeof(Size); byte++) value = value << 8 | m68k_bus_read<Byte>(address + 2 * byte);
    set_low_part(data_register(high_register(word)), value);
    return by_size<Size>(16, 24);
}

template <class Size>
int m68k_op_movep_store(uint32_t word) {
    const Long address = effective_address<Mode::displacement>(low_register(word));
    Size value = data_register(high_register(word));
    for (Long byte = 0; byte < sizeof(Size); byte++) {
        value = std::rotl(value, 8);
        m68k_bus_write<Byte>(address + 2 * byte, value);
    }
    return by_size<Size>(16, 24);
}

template <class Size>
void define_for_size() {
    define_modes<(CONTROL_MODES & ALTERABLE_MODES)>(word_or_long<Size>("0100 1000 1s mmm rrr"),
                                                    []<Mode mode>() { return m68k_op_movem_store<Size, mode>; });
    define(word_or_long<Size>("0100 1000 1s 100 aaa"), m68k_op_movem_push<Size>);
    define_modes<CONTROL_MODES | only(Mode::postincrement)>(word_or_long<Size>("0100 1100 1s mmm rrr"),
                                                            []<Mode mode>() { return m68k_op_movem_load<Size, mode>; });
    define(word_or_long<Size>("0000 ddd 10s 001 aaa"), m68k_op_movep_load<Size>);
    define(word_or_long<Size>("0000 ddd 11s 001 aaa"), m68k_op_movep_store<Size>);
}

}  // namespace

void define_multiple_moves() {
    define_for_size<Word>();
    define_for_size<Long>();
}

}  // namespace cpu68k
