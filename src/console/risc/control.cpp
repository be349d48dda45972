// What acts on a core from outside its instructions: interrupts and the control registers. Either may come in the
// middle of one of the core's own stores.

#include <utility>

#include "console/bus.h"
#include "console/risc/core.h"
#include "console/risc/risc.h"
#include "console/video/video_registers.h"
#include "hostservices/fatal_error.h"

namespace risc {
namespace {

// Offsets from a core's first control register.
enum Register : uint32_t {
    FLAGS = 0x00,
    MTXC = 0x04,
    MTXA = 0x08,
    END = 0x0C,
    PC = 0x10,
    CTRL = 0x14,
    HIDATA_OR_MOD = 0x18,
    REMAIN = 0x1C,
    DIVCTRL = REMAIN,
};

// Bits of the flags register, and the first bits of its two fields.
enum FlagsBit : uint8_t { ZERO = 0, CARRY = 1, NEGATIVE = 2, IMASK = 3, ENABLES = 4, CLEAR_LATCHES = 9, REGPAGE = 14 };

// The same for the control register.
enum ControlBit : uint8_t {
    GO = 0,
    INTERRUPT_CPU = 1,
    INTERRUPT_CORE = 2,
    SINGLE_STEP = 3,
    SINGLE_GO = 4,
    LATCHES = 6
};

constexpr uint32_t CONTROL_BITS_ALWAYS_SET = 0x2008;

// Bits of the END register, each of which makes one kind of access big-endian.
constexpr uint32_t BIG_IO = 1;
constexpr uint32_t BIG_PIXELS = 2;
constexpr uint32_t BIG_INSTRUCTIONS = 4;

constexpr int INTERRUPT_COUNT = 5;
constexpr uint32_t VECTOR_SPACING = 16;
constexpr size_t VECTOR_REGISTER = 30;
constexpr size_t STACK_POINTER = 31;

void set_bank(Core& core, bool bank) {
    if (bank == core.active_bank) return;
    core.pc_at_swap = core.pc;
    std::swap(core.regs, core.alt);
    core.active_bank = bank;
    if (!core.imask) core.regpage_flag = bank;
}

// Quirk: handlers add 2 to the address that is pushed. And when a core interrupts itself, its store still ends as
// usual: it goes on one word past the vector, or at the target of a pending jump.
template <class Chip>
void interrupt(int number) {
    Core& core = Chip::core;
    if (core.imask || !bit(core.enable, number)) return;
    if (!Chip::INTERRUPTIBLE_IN_JUMP && core.jump_pending != JumpPending::none) return;
    core.imask = true;
    core.latch |= 1U << number;
    set_bank(core, false);
    core.regs[STACK_POINTER] -= 4;
    mem_write32(core.regs[STACK_POINTER], core.pc - 2);
    core.pc = Chip::LOCAL_RANGE.first + VECTOR_SPACING * number;
    if (Chip::VECTOR_IN_R30) core.regs[VECTOR_REGISTER] = core.pc;
}

uint32_t read_flags(const Core& core) {
    return core.flags.zero() << ZERO | core.flags.carry() << CARRY | core.flags.negative() << NEGATIVE |
           core.imask << IMASK | core.enable << ENABLES | core.regpage_flag << REGPAGE;
}

// Software can clear the mask but not set it, and cannot switch banks while it is set.
void write_flags(Core& core, uint32_t value) {
    const auto per_interrupt = [value](int first) { return bits(value, first, first + INTERRUPT_COUNT - 1); };
    core.flags.set_zero_and_negative(bit(value, ZERO), bit(value, NEGATIVE));
    core.flags.set_carry(bit(value, CARRY));
    if (!bit(value, IMASK)) core.imask = false;
    core.enable = per_interrupt(ENABLES);
    core.latch &= ~per_interrupt(CLEAR_LATCHES);
    if (!core.imask) set_bank(core, bit(value, REGPAGE));
}

void interrupt_cpu(Gpu) { video_raise_interrupt(VideoInterrupt::gpu); }
void interrupt_cpu(Dsp) { win_fatal_error("DSP CPU Interrupt not implemented.\n"); }

// If the GPU asks for this itself, the instruction that asks is the step.
void single_step(Gpu) {
    gpu_state.run = true;
    if (!gpu_state.executing) gpu_exec(1);
    gpu_state.run = false;
}

void single_step(Dsp) { win_fatal_error("DSP Single stepping not implemented.\n"); }

template <class Chip>
void write_control(uint32_t value) {
    Chip::core.run = bit(value, GO);
    if (bit(value, INTERRUPT_CPU)) interrupt_cpu(Chip{});
    if (bit(value, INTERRUPT_CORE)) interrupt<Chip>(0);
    if (bit(value, SINGLE_STEP) && bit(value, SINGLE_GO)) single_step(Chip{});
}

bool is_big_endian(Gpu, uint32_t end) { return (end & (BIG_IO | BIG_PIXELS | BIG_INSTRUCTIONS)) != 0; }
bool is_big_endian(Dsp, uint32_t end) { return (end & BIG_IO) != 0 && (end & BIG_INSTRUCTIONS) != 0; }

template <class Chip>
std::optional<uint32_t> read_register(uint32_t address) {
    const Core& core = Chip::core;
    switch (Chip::CONTROL_RANGE.offset(address)) {
        case FLAGS: return read_flags(core);
        case CTRL: return CONTROL_BITS_ALWAYS_SET | core.run << GO | core.latch << LATCHES;
        case REMAIN: return core.remain;
        default: return std::nullopt;
    }
}

// The GPU shows three registers more than the DSP.
std::optional<uint32_t> read_gpu_register(uint32_t address) {
    switch (Gpu::CONTROL_RANGE.offset(address)) {
        case MTXC: return gpu_state.mtxc;
        case PC: return gpu_state.pc;
        case HIDATA_OR_MOD: return gpu_state.hidata;
        default: return read_register<Gpu>(address);
    }
}

template <class Chip>
bool write_register(uint32_t address, uint32_t value) {
    Core& core = Chip::core;
    switch (Chip::CONTROL_RANGE.offset(address)) {
        case FLAGS: write_flags(core, value); break;
        case MTXC: core.mtxc = value; break;
        case MTXA: core.mtxa = value; break;
        case END:
            if (!is_big_endian(Chip{}, value)) win_fatal_error(Chip::LITTLE_ENDIAN_REPORT);
            break;
        case PC: core.pc = value; break;
        case CTRL: write_control<Chip>(value); break;
        case HIDATA_OR_MOD: core.*Chip::HIDATA_OR_MOD = value; break;
        case DIVCTRL: core.divctrl = value; break;
        default: return false;
    }
    return true;
}

}  // namespace
}  // namespace risc

void gpu_interrupt(GpuInterrupt source) { risc::interrupt<risc::Gpu>(static_cast<int>(source)); }
void dsp_interrupt(DspInterrupt source) { risc::interrupt<risc::Dsp>(static_cast<int>(source)); }

std::optional<uint32_t> gpu_control_read32(uint32_t address) { return risc::read_gpu_register(address); }
std::optional<uint32_t> dsp_control_read32(uint32_t address) { return risc::read_register<risc::Dsp>(address); }

bool gpu_control_write32(uint32_t address, uint32_t value) { return risc::write_register<risc::Gpu>(address, value); }
bool dsp_control_write32(uint32_t address, uint32_t value) { return risc::write_register<risc::Dsp>(address, value); }
