// The MC68000: an interpreter that runs timed slices of machine code against the memory maps that its host installs.
// It knows nothing of the console. There are no address errors, bus errors or trace exceptions.
//
// A bus function may read and write the registers, request and cancel interrupts, end the slice, and throw. If it moves
// the PC, the rest of the instruction is read from there.
#pragma once

#include <array>
#include <cstdint>

// A map is a list of regions closed by one whose `low` is this. The first region that holds an address answers for it.
// The host keeps a list alive and unchanged for as long as it is installed.
inline constexpr uint32_t M68K_END_OF_MAP = 0xFFFFFFFF;

// Memory that instructions are read from. `low` and `high` are inclusive 24-bit addresses, and `host` points to the
// region's first byte. Host memory holds 16-bit words in the host's byte order.
struct m68k_fetch_region {
    uint32_t low = M68K_END_OF_MAP;
    uint32_t high = M68K_END_OF_MAP;
    const uint8_t* host = nullptr;
};

// Where operands are read or written: in host memory as above or, where `host` is null, by a bus function.
template <class BusFunction>
struct m68k_data_region {
    uint32_t low = M68K_END_OF_MAP;
    uint32_t high = M68K_END_OF_MAP;
    uint8_t* host = nullptr;
    BusFunction handler = nullptr;
};

using M68kReadFunction = uint32_t (*)(uint32_t address);
using M68kWriteFunction = void (*)(uint32_t address, uint32_t value);
using M68kReadRegion = m68k_data_region<M68kReadFunction>;
using M68kWriteRegion = m68k_data_region<M68kWriteFunction>;

// Indices into M68kContext::regs.
inline constexpr unsigned M68K_D0 = 0;
inline constexpr unsigned M68K_D1 = 1;
inline constexpr unsigned M68K_D2 = 2;
inline constexpr unsigned M68K_D3 = 3;
inline constexpr unsigned M68K_D4 = 4;
inline constexpr unsigned M68K_D5 = 5;
inline constexpr unsigned M68K_D6 = 6;
inline constexpr unsigned M68K_D7 = 7;
inline constexpr unsigned M68K_A0 = 8;
inline constexpr unsigned M68K_A1 = 9;
inline constexpr unsigned M68K_A2 = 10;
inline constexpr unsigned M68K_A3 = 11;
inline constexpr unsigned M68K_A4 = 12;
inline constexpr unsigned M68K_A5 = 13;
inline constexpr unsigned M68K_A6 = 14;
inline constexpr unsigned M68K_A7 = 15;

// Bits of M68kContext::status.
inline constexpr uint32_t M68K_RUNNING = 1 << 0;
inline constexpr uint32_t M68K_STOPPED = 1 << 1;    // By STOP, until an interrupt is taken.
inline constexpr uint32_t M68K_SERVICING = 1 << 2;  // Interrupts are being taken.

// Results.
inline constexpr int M68K_OK = 0;
inline constexpr int M68K_UNMAPPED_PC = 1;
inline constexpr int M68K_BAD_LEVEL = 3;
inline constexpr int M68K_BAD_VECTOR = 4;
inline constexpr int M68K_ALREADY_PENDING = 5;

// Asks m68k_interrupt for the level's own vector, whose handler address is the long at 0xF8 + 4 * level.
inline constexpr uint32_t M68K_AUTO_VECTOR = 256;

struct M68kContext {
    // The maps are changed only through their setters or m68k_set_context. The spare ones are merely carried along.
    const m68k_fetch_region* fetch_map = nullptr;
    const m68k_fetch_region* spare_fetch_map = nullptr;
    const M68kReadRegion* read8_map = nullptr;
    const M68kReadRegion* read16_map = nullptr;
    const M68kReadRegion* read32_map = nullptr;
    const M68kWriteRegion* write8_map = nullptr;
    const M68kWriteRegion* write16_map = nullptr;
    const M68kWriteRegion* write32_map = nullptr;
    std::array<const void*, 16> spare_maps{};

    std::array<uint32_t, 7> pending_vector{};  // For levels 1 to 7: the vector number requested, or 0.
    uint32_t pending_count = 0;

    int32_t cycles_requested = 0;
    int32_t cycles_remaining = 0;  // Below zero once the last instruction has overshot the budget.

    std::array<uint32_t, 16> regs{};
    uint32_t inactive_sp = 0;  // The user's stack pointer in supervisor mode, and the supervisor's in user mode.
    uint32_t SR = 0;           // Its condition codes are current only between slices.
    uint32_t PC = 0;           // All 32 bits are kept; the low 24 address memory.
    uint32_t status = 0;

    void (*irq_ack_callback)(uint32_t vector) = nullptr;  // Called for each interrupt taken.
    void (*reset_callback)() = nullptr;                   // Called by the RESET instruction.
};

inline M68kContext m68k_context;

// To be called before anything else, and again after clearing the context. Only the first call builds the opcode table.
int m68k_init();

// The addresses of the reset vectors.
inline constexpr uint32_t M68K_RESET_SP_VECTOR = 0;
inline constexpr uint32_t M68K_RESET_PC_VECTOR = 4;

// Takes the stack pointer from address 0 and the PC from address 4, through the fetch map.
int m68k_reset();

// Takes the pending interrupts that the mask admits, then runs instructions until more than `cycles` are spent: at
// least one, unless the processor is stopped. An overshoot is not carried into the next slice.
int m68k_exec(int32_t cycles);

// From a bus function: makes the current instruction the last of its slice.
void m68k_end_exec();

int32_t m68k_cycles_done();
void m68k_clear_cycles();
uint32_t m68k_get_pc();

void m68k_get_context(M68kContext* destination);
void m68k_set_context(const M68kContext* source);
uint32_t m68k_get_context_size();

// Requests an interrupt of level 1 to 7, with a vector number from 2 to 255 or M68K_AUTO_VECTOR.
int m68k_interrupt(uint32_t level, uint32_t vector);
int m68k_cancel_interrupt(uint32_t level);

// Between slices: takes the pending interrupts that the mask admits, and runs no instruction.
int m68k_check_interrupts();

void m68k_set_fetch_map(const m68k_fetch_region* map);
void m68k_set_read8_map(const M68kReadRegion* map);
void m68k_set_read16_map(const M68kReadRegion* map);
void m68k_set_read32_map(const M68kReadRegion* map);
void m68k_set_write8_map(const M68kWriteRegion* map);
void m68k_set_write16_map(const M68kWriteRegion* map);
void m68k_set_write32_map(const M68kWriteRegion* map);

const m68k_fetch_region* m68k_get_fetch_map();
const M68kReadRegion* m68k_get_read8_map();
const M68kReadRegion* m68k_get_read16_map();
const M68kReadRegion* m68k_get_read32_map();
const M68kWriteRegion* m68k_get_write8_map();
const M68kWriteRegion* m68k_get_write16_map();
const M68kWriteRegion* m68k_get_write32_map();

// Null for an address that no fetch region holds.
const uint8_t* m68k_fetch_pointer(uint32_t address);

// Accesses through the data maps. An address that no region holds reads as all ones and ignores writes. A write
// function is handed the whole value, and uses only as many low bits as it writes.
uint32_t m68k_read8(uint32_t address);
uint32_t m68k_read16(uint32_t address);
uint32_t m68k_read32(uint32_t address);
void m68k_write8(uint32_t address, uint32_t value);
void m68k_write16(uint32_t address, uint32_t value);
void m68k_write32(uint32_t address, uint32_t value);
