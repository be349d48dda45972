// The registers as instructions see them: data and address registers, the two stacks, and the status register.
#pragma once

#include <utility>

#include "cpu68k/bus.h"
#include "cpu68k/flags.h"

namespace cpu68k {

inline constexpr uint32_t SR_MASK = 0xA71F;  // T, S, the interrupt mask and the condition codes. T does nothing.
inline constexpr uint32_t SR_SUPERVISOR = 0x2000;
inline constexpr unsigned SR_INTERRUPT_SHIFT = 8;

inline Long& data_register(size_t number) { return m68k_context.regs[M68K_D0 + number]; }
inline Long& address_register(size_t number) { return m68k_context.regs[M68K_A0 + number]; }
inline Long& stack_pointer() { return m68k_context.regs[M68K_A7]; }

// A byte or word replaces only that much of a data register.
template <class Size>
void set_low_part(Long& target, Size value) {
    std::memcpy(&target, &value, sizeof value);
}

inline void push(Long value) {
    stack_pointer() -= sizeof value;
    m68k_bus_write(stack_pointer(), value);
}

template <class Size>
Size pop() {
    const Size value = m68k_bus_read<Size>(stack_pointer());
    stack_pointer() += sizeof value;
    return value;
}

inline bool in_supervisor_mode() { return m68k_context.SR & SR_SUPERVISOR; }
inline uint32_t interrupt_mask() { return m68k_context.SR >> SR_INTERRUPT_SHIFT & 7; }

// On the way into supervisor mode, before S is set, and on the way out, after it is cleared.
inline void exchange_stacks_in_user_mode() {
    if (!in_supervisor_mode()) std::swap(stack_pointer(), m68k_context.inactive_sp);
}

inline Word read_sr() {
    fold_flags();
    return m68k_context.SR;
}

// Leaves the stack pointers to the caller.
inline void store_sr(Word value) {
    m68k_context.SR = value & SR_MASK;
    unpack_flags();
}

// Only for supervisor mode.
inline void write_sr(Word value) {
    store_sr(value);
    exchange_stacks_in_user_mode();
}

inline void write_ccr(Word value) { store_sr((m68k_context.SR & ~CCR_MASK) | (value & CCR_MASK)); }

// Sets a bit of the status word for a scope, which a bus function may also leave by throwing.
class StatusScope {
public:
    explicit StatusScope(uint32_t bit) : bit_(bit) { m68k_context.status |= bit_; }
    ~StatusScope() { m68k_context.status &= ~bit_; }
    StatusScope(const StatusScope&) = delete;
    StatusScope& operator=(const StatusScope&) = delete;

private:
    uint32_t bit_;
};

}  // namespace cpu68k
