// What a RISC core consists of, and how the GPU and the DSP differ. The rest of the console sees only risc.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/address_map.h"
#include "console/bits.h"
#include "console/memory.h"

namespace risc {

// Most instructions set Z and N and few look at them, so what is kept is the result that they describe.
class Flags {
public:
    bool zero() const { return static_cast<uint32_t>(result_) == 0; }
    bool negative() const { return result_ >> 31 != 0; }
    bool carry() const { return carry_ != 0; }

    void describe(uint32_t result) { result_ = result; }
    void set_carry(bool carry) { carry_ = carry; }

    // No long is both zero and negative, so here N goes above the long.
    void set_zero_and_negative(bool zero, bool negative) { result_ = uint64_t{negative} << 32 | uint64_t{!zero}; }

private:
    uint64_t result_ = 0;
    uint8_t carry_ = 0;
};

inline constexpr size_t REGISTER_COUNT = 32;
using RegisterBank = std::array<uint32_t, REGISTER_COUNT>;

// A taken jump takes effect after the one instruction that follows it, its delay slot.
enum class JumpPending : uint8_t { none, just_taken, in_delay_slot };

// All that a reset clears.
struct CoreState {
    RegisterBank regs{};  // The active bank. A switch exchanges the contents of the two.
    RegisterBank alt{};
    bool active_bank = false;
    bool regpage_flag = false;  // The bank that the flags register shows: in a handler, that of the interrupted code.
    Flags flags;

    bool imask = false;
    uint32_t enable = 0;  // One bit for each interrupt.
    uint32_t latch = 0;

    bool run = false;
    uint32_t pc = 0;
    JumpPending jump_pending = JumpPending::none;
    uint32_t jump_target = 0;

    uint64_t acc = 0;  // The GPU has no way to see the high half.
    uint32_t mtxc = 0;
    uint32_t mtxa = 0;
    uint32_t remain = 0;
    uint32_t divctrl = 0;
    uint32_t hidata = 0;  // GPU: the high long of a phrase.
    uint32_t mod = 0;     // DSP: the bits that addqmod leaves alone.
};

// The memory that the core is fetching its instructions from.
struct FetchRegion {
    uint32_t first = 0;
    size_t size = 0;
    const uint8_t* fetch_base = nullptr;
    const uint8_t* movei_limit = nullptr;  // The last place where the bus finds a whole long of this memory.

    size_t offset(uint32_t address) const { return address - first; }
    bool holds(uint32_t address, size_t bytes_after) const { return offset(address) + bytes_after < size; }
};

struct Core;

// Carries out an instruction word and goes on to the next. stretch.h explains `end` and `index`.
using Handler = void (*)(Core& core, const uint8_t* end, ptrdiff_t index, size_t word);

// What the two fields of an instruction word stand for: register numbers, a quick value, a count or a condition.
struct Operands {
    int8_t s;
    uint8_t d;
};

// Every instruction word, decoded once and for all. Nothing is remembered about addresses, so code may change freely.
struct DecodedWords {
    static constexpr size_t COUNT = 0x10000;

    std::array<Handler, COUNT> handler;
    std::array<Operands, COUNT> operands;
    std::array<bool, COUNT> uses_pc;  // What it does depends on where it stands.
};

// The last delay slot that a jump has moved; see Stretch::move_before. No instruction has the index 0.
struct MovedSlot {
    ptrdiff_t index = 0;
    uint32_t old_pc = 0;  // Where the stretch ended before the move.
};

// One record, so that a handler reaches all it needs from one host register.
struct Core : CoreState {
    uint32_t pc_at_swap = 0;          // Where the banks were last switched.
    bool executing = false;           // The execution loop is running, further up the stack.
    ptrdiff_t instructions_left = 0;  // Of the budget.
    FetchRegion region;
    MovedSlot moved_slot;
    DecodedWords decoded{};

    const Operands& operands(size_t word) const { return decoded.operands[word]; }
};

// Not inline: MinGW would then put all their zeros into the program file.
extern Core gpu_state;
extern Core dsp_state;

struct Gpu {
    static constexpr Core& core = gpu_state;
    static constexpr auto& local_ram = gpu_local_ram;
    static constexpr AddressRange LOCAL_RANGE = GPU_RAM_RANGE;
    static constexpr AddressRange CONTROL_RANGE = GPU_CONTROL_RANGE;
    static constexpr auto HIDATA_OR_MOD = &CoreState::hidata;

    static constexpr bool INTERRUPTIBLE_IN_JUMP = true;
    static constexpr bool VECTOR_IN_R30 = true;
    static constexpr bool JUMP_LAGS_BANK_SWITCH = false;

    static constexpr const char* INVALID_PC_REPORT = "GPU_change_pc: Invalid address %08X, %08X\n";
    static constexpr const char* LITTLE_ENDIAN_REPORT = "GPU: Little-endian mode unhandled.\n";
};

struct Dsp {
    static constexpr Core& core = dsp_state;
    static constexpr auto& local_ram = dsp_local_ram;
    static constexpr AddressRange LOCAL_RANGE = DSP_RAM_RANGE;
    static constexpr AddressRange CONTROL_RANGE = DSP_CONTROL_RANGE;
    static constexpr auto HIDATA_OR_MOD = &CoreState::mod;

    static constexpr bool INTERRUPTIBLE_IN_JUMP = false;
    static constexpr bool VECTOR_IN_R30 = false;
    static constexpr bool JUMP_LAGS_BANK_SWITCH = true;

    static constexpr const char* INVALID_PC_REPORT = "DSP_change_pc: Invalid address %08X, %08X\n";
    static constexpr const char* LITTLE_ENDIAN_REPORT = "DSP: Little-endian mode unhandled.\n";
};

}  // namespace risc
