#include <algorithm>

#include "cpu68k/exceptions.h"
#include "cpu68k/fetch.h"
#include "cpu68k/registers.h"

namespace cpu68k {
namespace {

constexpr uint32_t HIGHEST_LEVEL = 7;  // It cannot be masked.
constexpr uint32_t LOWEST_VECTOR = 2;
constexpr uint32_t AUTO_VECTOR_BASE = 24;
constexpr int INTERRUPT_CYCLES = 44;

// Quirk: interrupt vectors are counted from here, not from address 0, which puts that of level 2 at 0x100.
constexpr uint32_t INTERRUPT_VECTOR_TABLE = 0x98;

bool is_level(uint32_t level) { return level >= 1 && level <= HIGHEST_LEVEL; }

uint32_t& request(uint32_t level) { return m68k_context.pending_vector[level - 1]; }

void withdraw_request(uint32_t level) {
    if (std::exchange(request(level), 0) != 0) m68k_context.pending_count--;
}

void take_interrupt(uint32_t level) {
    const uint32_t vector = request(level);
    push_exception_frame(SR_SUPERVISOR | level << SR_INTERRUPT_SHIFT | (m68k_context.SR & CCR_MASK));
    if (m68k_context.irq_ack_callback != nullptr) m68k_context.irq_ack_callback(vector);
    m68k_context.PC = m68k_bus_read<Long>(INTERRUPT_VECTOR_TABLE + 4 * vector);
    withdraw_request(level);
    m68k_context.cycles_remaining -= INTERRUPT_CYCLES;
    m68k_context.status &= ~M68K_STOPPED;
}

}  // namespace

// Lowest level first: each interrupts the routine of the one before at its first instruction.
bool m68k_service_interrupts() {
    if (!m68k_remap_pc(m68k_context.PC)) return false;
    const StatusScope servicing{M68K_SERVICING};
    if (m68k_context.pending_count == 0) return true;
    for (uint32_t level = std::min(interrupt_mask() + 1, HIGHEST_LEVEL); level <= HIGHEST_LEVEL; level++)
        if (request(level) != 0) take_interrupt(level);
    return m68k_remap_pc(m68k_context.PC);
}

}  // namespace cpu68k

using namespace cpu68k;

int m68k_interrupt(uint32_t level, uint32_t vector) {
    if (!is_level(level)) return M68K_BAD_LEVEL;
    if (vector < LOWEST_VECTOR || vector > M68K_AUTO_VECTOR) return M68K_BAD_VECTOR;
    if (request(level) != 0) return M68K_ALREADY_PENDING;
    request(level) = vector == M68K_AUTO_VECTOR ? AUTO_VECTOR_BASE + level : vector;
    m68k_context.pending_count++;
    return M68K_OK;
}

int m68k_cancel_interrupt(uint32_t level) {
    if (!is_level(level)) return M68K_BAD_LEVEL;
    if (!(m68k_context.status & M68K_SERVICING)) withdraw_request(level);
    return M68K_OK;
}
