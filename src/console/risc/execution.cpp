// The cores' power-on and reset, and the loop that runs them.

#include <algorithm>

#include "console/risc/core.h"
#include "console/risc/instruction_set.h"
#include "console/risc/risc.h"
#include "console/risc/stretch.h"
#include "hostservices/fatal_error.h"

namespace risc {
namespace {

// An unoptimised build goes one call deeper with each instruction of a stretch.
constexpr ptrdiff_t LONGEST_STRETCH = 512;

// The bus sees something else in the last `hidden` bytes.
FetchRegion region_of(AddressRange range, std::span<uint8_t> memory, size_t hidden = 0) {
    return {range.first, memory.size(), memory.data(), &memory[memory.size() - hidden - LONG_BYTES]};
}

template <class Chip>
[[noreturn]] void report_invalid_address(uint32_t address) {
    win_fatal_error("%s_change_pc: Invalid address %08X, %08X\n", Chip::NAME, address, Chip::core.pc);
}

// Quirk: unlike the bus, instruction fetch looks at all 32 bits of an address and knows no mirrors.
template <class Chip>
[[gnu::noinline]] FetchRegion find_region(uint32_t address) {
    if (RAM_RANGE.contains(address)) return region_of(RAM_RANGE, main_ram.span());
    if (CARTRIDGE_RANGE.contains(address)) return region_of(CARTRIDGE_RANGE, cartridge_rom.span(), CDROM_RANGE.size());
    if (Chip::LOCAL_RANGE.contains(address)) return region_of(Chip::LOCAL_RANGE, Chip::local_ram.span());
    report_invalid_address<Chip>(address);
}

template <class Chip>
void change_pc(uint32_t address) {
    Core& core = Chip::core;
    if (core.region.offset(address) >= core.region.size) core.region = find_region<Chip>(address);
    core.pc = address;
}

template <class Chip>
void run_stretch(ptrdiff_t most_instructions) {
    Core& core = Chip::core;
    change_pc<Chip>(core.pc);
    const size_t offset = core.region.offset(core.pc);
    const ptrdiff_t room = (core.region.size - offset) / WORD_BYTES;
    if (room == 0) report_invalid_address<Chip>(core.pc);  // An odd pc, with half its word outside.

    const ptrdiff_t length = std::min({most_instructions, room, LONGEST_STRETCH});
    core.instructions_left -= length;
    core.pc += length * WORD_BYTES;
    const Stretch stretch{core, core.region.fetch_base + offset + length * WORD_BYTES, -length};
    stretch.execute(stretch.word());
}

// Quirk: a taken jump in a delay slot replaces the one before it, and has a delay slot of its own.
template <class Chip>
[[gnu::noinline]] void complete_jump() {
    Core& core = Chip::core;
    while (core.jump_pending == JumpPending::just_taken) {
        core.jump_pending = JumpPending::in_delay_slot;
        run_stretch<Chip>(1);
    }
    change_pc<Chip>(core.jump_target);
    core.jump_pending = JumpPending::none;
}

template <class Chip>
void exec(int budget) {
    Core& core = Chip::core;
    // Quirk: even a stopped core must have a valid pc.
    if (!core.run || budget <= 0) return change_pc<Chip>(core.pc);

    core.instructions_left = (static_cast<unsigned>(budget) + CYCLES_PER_INSTRUCTION - 1) / CYCLES_PER_INSTRUCTION;
    core.executing = true;
    do {
        run_stretch<Chip>(core.instructions_left);
        if (core.jump_pending != JumpPending::none) complete_jump<Chip>();
    } while (core.instructions_left > 0 && core.run);
    core.executing = false;
}

void reset(CoreState& state) {
    state = {};
    state.flags.set_zero_and_negative(false, false);
}

template <class Chip>
void power_on() {
    Core& core = Chip::core;
    reset(core);
    core.pc_at_swap = 0;
    core.executing = false;
    core.region = {};
    if (core.decoded.handler.front() == nullptr) decode_all_words<Chip>(core.decoded);
}

}  // namespace
}  // namespace risc

void risc_power_on() {
    risc::power_on<risc::Gpu>();
    risc::power_on<risc::Dsp>();
}

void gpu_reset() { risc::reset(risc::gpu_state); }
void dsp_reset() { risc::reset(risc::dsp_state); }

void gpu_exec(int budget) { risc::exec<risc::Gpu>(budget); }
void dsp_exec(int budget) { risc::exec<risc::Dsp>(budget); }
