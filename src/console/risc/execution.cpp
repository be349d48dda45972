// The cores' power-on and reset, and the loop that runs them.

#include <algorithm>
#include <span>

#include "console/risc/core.h"
#include "console/risc/instruction_set.h"
#include "console/risc/risc.h"
#include "console/risc/stretch.h"
#include "hostservices/fatal_error.h"

namespace risc {

Core gpu_state;
Core dsp_state;

namespace {

// An unoptimised build goes one call deeper with each instruction of a stretch.
constexpr ptrdiff_t LONGEST_STRETCH = 512;

// The bus sees something else in the last `hidden` bytes.
FetchRegion region_of(AddressRange range, std::span<const uint8_t> memory, size_t hidden = 0) {
    return {range.first, memory.size(), memory.data(), &memory[memory.size() - hidden - LONG_BYTES]};
}

// Quirk: unlike the bus, instruction fetch looks at all 32 bits of an address and knows no mirrors.
template <class Chip>
FetchRegion find_region(uint32_t address) {
    if (RAM_RANGE.contains(address)) return region_of(RAM_RANGE, main_ram.span());
    if (CARTRIDGE_RANGE.contains(address)) return region_of(CARTRIDGE_RANGE, cartridge_rom.span(), CDROM_RANGE.size());
    if (Chip::LOCAL_RANGE.contains(address)) return region_of(Chip::LOCAL_RANGE, Chip::local_ram.span());
    return {};
}

template <class Chip>
[[gnu::noinline]] void select_region(uint32_t address, size_t bytes_after) {
    Core& core = Chip::core;
    core.region = find_region<Chip>(address);
    if (core.region.holds(address, bytes_after)) return;
    win_fatal_error(Chip::INVALID_PC_REPORT, address, core.pc);
}

// Goes to an address. It must lie in a fetch region, and so many bytes after it too.
template <class Chip>
void change_pc(uint32_t address, size_t bytes_after = 0) {
    if (!Chip::core.region.holds(address, bytes_after)) [[unlikely]]
        select_region<Chip>(address, bytes_after);
    Chip::core.pc = address;
}

template <class Chip>
void run_stretch(ptrdiff_t most_instructions) {
    Core& core = Chip::core;
    change_pc<Chip>(core.pc, WORD_BYTES - 1);  // An odd pc may have half its word outside.
    const size_t offset = core.region.offset(core.pc);
    const ptrdiff_t room = (core.region.size - offset) / WORD_BYTES;
    const ptrdiff_t length = std::min({most_instructions, room, LONGEST_STRETCH});
    core.instructions_left -= length;
    core.pc += length * WORD_BYTES;
    core.moved_slot.index = 0;
    const Stretch stretch{core, core.region.fetch_base + offset + length * WORD_BYTES, -length};
    stretch.execute(stretch.word());
}

// Takes a pending jump a step further, and says how many instructions may run next. A delay slot runs whatever the
// budget. Quirk: a taken jump in it replaces the one before, and has a delay slot of its own.
template <class Chip>
ptrdiff_t after_stretch() {
    Core& core = Chip::core;
    if (core.jump_pending != JumpPending::none) {
        if (core.jump_pending == JumpPending::just_taken) {
            core.jump_pending = JumpPending::in_delay_slot;
            return 1;
        }
        change_pc<Chip>(core.jump_target);
        core.jump_pending = JumpPending::none;
    }
    return core.run ? core.instructions_left : 0;
}

template <class Chip>
void exec(int budget) {
    Core& core = Chip::core;
    // Quirk: even a stopped core must have a valid pc.
    if (!core.run || budget <= 0) return change_pc<Chip>(core.pc);

    core.instructions_left = (static_cast<unsigned>(budget) + CYCLES_PER_INSTRUCTION - 1) / CYCLES_PER_INSTRUCTION;
    core.executing = true;
    for (ptrdiff_t next = core.instructions_left; next > 0; next = after_stretch<Chip>()) run_stretch<Chip>(next);
    core.executing = false;
}

void reset(CoreState& state) {
    state = {};
    state.flags.set_zero_and_negative(false, false);  // A result of 0 would mean that Z is set.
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
