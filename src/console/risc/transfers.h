// The handlers of the instructions that reach memory: loads, stores and movei.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/bus.h"
#include "console/risc/core.h"
#include "console/risc/stretch.h"

namespace risc {

// In bytes. An access ignores the address bits below its width.
enum Width : uint32_t { BYTE = 1, WORD = 2, LONG = 4, PHRASE = 8 };

constexpr uint32_t aligned(uint32_t address, Width width) { return address & ~(width - 1); }

template <Width WIDTH>
struct Load {
    static void local(const auto& memory, uint32_t offset, uint32_t& rd) { rd = memory.read32(offset); }

    static void external(Core& core, uint32_t address, uint32_t& rd) {
        if constexpr (WIDTH == BYTE) rd = mem_read8(address);
        if constexpr (WIDTH == WORD) rd = mem_read16(address);
        if constexpr (WIDTH == LONG) rd = mem_read32(address);
        if constexpr (WIDTH == PHRASE) {
            rd = mem_read32(address + LONG);
            core.hidata = mem_read32(address);
        }
    }
};

template <Width WIDTH>
struct Store {
    static void local(const auto& memory, uint32_t offset, uint32_t rd) { memory.write32(offset, rd); }

    static void external(const Core& core, uint32_t address, uint32_t rd) {
        if constexpr (WIDTH == BYTE) mem_write8(address, rd);
        if constexpr (WIDTH == WORD) mem_write16(address, rd);
        if constexpr (WIDTH == LONG) mem_write32(address, rd);
        if constexpr (WIDTH == PHRASE) {
            mem_write32(address + LONG, rd);
            mem_write32(address, core.hidata);
        }
    }
};

// The addressing modes. They are given the number that field s stands for.
using Addressing = uint32_t (*)(const Core& core, ptrdiff_t s);

inline uint32_t at_rs(const Core& core, ptrdiff_t s) { return core.regs[s]; }

template <size_t BASE>
uint32_t plus_longs(const Core& core, ptrdiff_t s) {
    return core.regs[BASE] + s * LONG;
}

template <size_t BASE>
uint32_t plus_rs(const Core& core, ptrdiff_t s) {
    return core.regs[BASE] + core.regs[s];
}

// Out of line, so that the two direct roads need no stack frame.
template <template <Width> class Direction, Width WIDTH, Addressing addressing>
[[gnu::noinline]] void transfer_over_bus(Core& core, const uint8_t* end, ptrdiff_t index, size_t word) {
    const Operands& operands = core.operands(word);
    const uint32_t address = aligned(addressing(core, operands.s), WIDTH);
    Stretch{core, end, index}.end_with([&] { Direction<WIDTH>::external(core, address, core.regs[operands.d]); });
}

// Quirk: a core's own RAM is a long wide, so there every width moves the whole long.
template <class Chip, template <Width> class Direction, Width WIDTH, Addressing addressing>
void transfer(Core& core, const uint8_t* end, ptrdiff_t index, size_t word) {
    const Operands& operands = core.operands(word);
    const uint32_t address = addressing(core, operands.s);
    if (bus::is_ram(aligned(address, WIDTH))) {
        Direction<WIDTH>::external(core, aligned(address, WIDTH), core.regs[operands.d]);
    } else if (Chip::LOCAL_RANGE.contains(address)) {
        const uint32_t offset = aligned(Chip::LOCAL_RANGE.offset(address), LONG);
        Direction<WIDTH>::local(Chip::local_ram.view().checked(), offset, core.regs[operands.d]);
    } else [[unlikely]] {
        return transfer_over_bus<Direction, WIDTH, addressing>(core, end, index, word);
    }
    Stretch{core, end, index}.go_on();
}

// The value comes over the bus, which at the end of a memory may see something else than instruction fetch does.
[[gnu::noinline]] inline void movei_over_bus(Core& core, const uint8_t* end, ptrdiff_t index, size_t word) {
    Stretch{core, end, index}.end_with([&] {
        core.regs[core.operands(word).d] = swap_words(mem_read32(core.pc + WORD_BYTES));
        core.pc += LONG_BYTES;
    });
}

// The value follows the instruction, low word first, and makes the stretch longer by as much.
inline void movei(Core& core, const uint8_t* end, ptrdiff_t index, size_t word) {
    if (end > core.region.movei_limit) return movei_over_bus(core, end, index, word);
    core.regs[core.operands(word).d] = swap_words(Stretch{core, end, index}.code().read32(WORD_BYTES));
    core.pc += LONG_BYTES;
    Stretch{core, end + LONG_BYTES, index}.go_on();
}

}  // namespace risc
