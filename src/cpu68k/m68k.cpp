#include "cpu68k/m68k.h"

#include "cpu68k/exceptions.h"
#include "cpu68k/fetch.h"
#include "cpu68k/opcode_table.h"
#include "cpu68k/registers.h"

using namespace cpu68k;

namespace {

constexpr uint32_t RESET_SR = 0x2700;

bool stopped() { return m68k_context.status & M68K_STOPPED; }

void adopt_maps() {
    connect_bus();
    close_window();
}

Long read_reset_vector(uint32_t address) {
    return Long{read_program_word(address)} << 16 | read_program_word(address + 2);
}

void run_instruction(const uint8_t* host) {
    const Word word = fetch<Word>(host);
    charge(m68k_opcode_table[word](word));
}

// Runs instructions until the budget is overspent. STOP and a jump that leads nowhere both leave the PC outside the
// window, so the one test of the PC notices them too.
void m68k_dispatch() {
    do {
        if (pc_in_window()) [[likely]]
            run_instruction(stream.window + window_offset());
        else if (const uint8_t* instruction = stopped() ? nullptr : locate_instruction())
            run_instruction(instruction);
        else
            return;
    } while (m68k_context.cycles_remaining >= 0);
}

int m68k_exec_exit() {
    fold_flags();
    return M68K_OK;
}

// SR keeps the condition codes of the last fold.
int m68k_exec_fault_exit() {
    stream.faulted = false;
    m68k_context.PC &= ADDRESS_MASK;
    return M68K_UNMAPPED_PC;
}

}  // namespace

int m68k_init() {
    if (m68k_opcode_table.front() == nullptr) build_opcode_table();
    adopt_maps();
    return M68K_OK;
}

int m68k_reset() {
    m68k_context.status &= ~(M68K_RUNNING | M68K_STOPPED);
    if (m68k_fetch_pointer(M68K_RESET_PC_VECTOR) == nullptr) return M68K_UNMAPPED_PC;
    m68k_context.SR = RESET_SR;
    m68k_context.regs = {};
    m68k_context.pending_vector = {};
    m68k_context.pending_count = 0;
    m68k_clear_cycles();
    if (!m68k_remap_pc(read_reset_vector(M68K_RESET_PC_VECTOR))) return m68k_exec_fault_exit();
    if (m68k_fetch_pointer(M68K_RESET_SP_VECTOR) == nullptr) return M68K_UNMAPPED_PC;
    stack_pointer() = m68k_context.inactive_sp = read_reset_vector(M68K_RESET_SP_VECTOR);
    return M68K_OK;
}

int m68k_exec(int32_t cycles) {
    m68k_context.cycles_requested = m68k_context.cycles_remaining = cycles;
    const StatusScope running{M68K_RUNNING};
    if (m68k_context.pending_count != 0 || stopped()) [[unlikely]] {
        if (!m68k_service_interrupts()) return m68k_exec_fault_exit();
        if (stopped()) {
            m68k_context.cycles_remaining = 0;
            return M68K_OK;
        }
    }
    unpack_flags();
    m68k_dispatch();
    return stream.faulted ? m68k_exec_fault_exit() : m68k_exec_exit();
}

int m68k_check_interrupts() {
    if (m68k_context.status & M68K_RUNNING) return M68K_OK;
    const StatusScope running{M68K_RUNNING};
    return m68k_service_interrupts() ? M68K_OK : m68k_exec_fault_exit();
}

void m68k_end_exec() {
    m68k_context.cycles_requested = m68k_cycles_done();
    m68k_context.cycles_remaining = 0;
}

int32_t m68k_cycles_done() { return m68k_context.cycles_requested - m68k_context.cycles_remaining; }

void m68k_clear_cycles() { m68k_context.cycles_requested = m68k_context.cycles_remaining = 0; }

uint32_t m68k_get_pc() { return m68k_context.PC; }

void m68k_get_context(M68kContext* destination) { *destination = m68k_context; }

void m68k_set_context(const M68kContext* source) {
    m68k_context = *source;
    adopt_maps();
}

uint32_t m68k_get_context_size() { return sizeof m68k_context; }
