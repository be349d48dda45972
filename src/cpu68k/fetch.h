// The instruction stream, read straight from the host memory of the fetch map. There is no prefetch.
//
// The PC lives in the context, where bus functions see it. It is tested once per instruction against a window of
// addresses at which even the longest instruction lies inside one region, so extension words need no test of their own.
#pragma once

#include "cpu68k/regions.h"

namespace cpu68k {

struct InstructionStream {
    const uint8_t* pc_host = nullptr;  // The next word of the instruction being run.
    const uint8_t* window = nullptr;
    uint32_t pc_bias = 0;  // The PC, top byte included, at the window's first byte.
    uint32_t window_size = 0;
    bool faulted = false;  // The PC was found in no region, and the host has yet to be told.
};

inline InstructionStream stream;

inline uint32_t window_offset() { return m68k_context.PC - stream.pc_bias; }
inline bool pc_in_window() { return window_offset() < stream.window_size; }

// Has the next instruction looked up in the fetch map.
inline void close_window() { stream.window_size = 0; }

// Moves the window to the region that holds the PC. Without one, notes the fault and returns false.
bool move_window();

// The host bytes of an instruction that lies outside the window. Null as above.
const uint8_t* locate_instruction();

// A copy of the instruction at the PC, read word by word through the fetch map, open bus where no region holds a word.
const uint8_t* gather_instruction();

// A bus function may have moved the PC: what is left of the instruction is read from where the PC now points.
inline void resume_at_pc() { stream.pc_host = pc_in_window() ? stream.window + window_offset() : gather_instruction(); }

// Loads the PC. False if no fetch region holds it, which ends the slice before another instruction runs.
inline bool m68k_remap_pc(uint32_t pc) {
    m68k_context.PC = pc;
    return pc_in_window() || move_window();
}

// Ends an instruction that loads the PC, and returns its charge: a jump that leads nowhere costs nothing.
inline int jump(uint32_t target, int cycles) { return m68k_remap_pc(target) ? cycles : 0; }

// Takes the next word of the instruction, or two for a long. A byte is the low half of its word.
// `from` is given only for the first word.
template <class Size>
Size fetch(const uint8_t* from = stream.pc_host) {
    using Whole = std::conditional_t<std::is_same_v<Size, Long>, Long, Word>;
    const auto value = load<Whole>(from);
    stream.pc_host = from + sizeof value;
    m68k_context.PC += sizeof value;
    return static_cast<Size>(value);
}

// A word by way of the fetch map: open bus where no region holds all of it.
Word read_program_word(uint32_t address);

}  // namespace cpu68k
