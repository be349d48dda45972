// Builds the small GPU and DSP programs of tests and benchmarks.
#pragma once

#include <cstdint>

#include "support/bytes.h"

// In the order of their opcodes, eight to a line. A name that C++ has taken ends in an underscore.
// clang-format off
enum class RiscOp : uint8_t {
    add, addc, addq, addqt, sub, subc, subq, subqt,
    neg, and_, or_, xor_, not_, btst, bset, bclr,
    mult, imult, imultn, resmac, imacn, div, abs, sh,
    shlq, shrq, sha, sharq, ror, rorq, cmp, cmpq,
    sat8, sat16, move, moveq, moveta, movefa, movei, loadb,
    loadw, load, loadp, load_r14_quick, load_r15_quick, storeb, storew, store,
    storep, store_r14_quick, store_r15_quick, move_pc, jump, jr, mmult, mtoi,
    normi, nop, load_r14_indexed, load_r15_indexed, store_r14_indexed, store_r15_indexed, sat24, pack,

    // What the DSP has in place of some of the GPU's.
    subqmod = sat8, sat16s = sat16, sat32s = loadp, mirror = storep, addqmod = pack,
};
// clang-format on

enum class RiscCondition : uint8_t {
    always = 0x00,
    not_zero = 0x01,
    zero = 0x02,
    no_carry = 0x04,
    carry = 0x08,
    not_negative = 0x14,
    negative = 0x18,
    never = 0x1F,
};

class RiscProgram {
public:
    explicit RiscProgram(uint32_t origin) : origin_(origin) {}

    uint32_t origin() const { return origin_; }
    uint32_t here() const { return origin_ + bytes_.size(); }
    const Bytes& bytes() const { return bytes_; }  // In console order.

    // The fields are cut to five bits, so a quick value may be 32 or negative. A load or store has its address in
    // `s` and its data in `d`; shlq shifts by 32 - `s`.
    RiscProgram& op(RiscOp opcode, int s, int d);
    RiscProgram& op(RiscOp opcode, int d) { return op(opcode, 0, d); }

    RiscProgram& movei(uint32_t value, int d);
    RiscProgram& nop(int count = 1);
    RiscProgram& nops_until(uint32_t address);

    // The instruction that follows either is its delay slot. A jr throws if its target is out of reach.
    RiscProgram& jump(RiscCondition condition, int s);
    RiscProgram& jr(RiscCondition condition, uint32_t target);

    // These use R28 and R29.
    RiscProgram& write32(uint32_t address, uint32_t value);
    RiscProgram& store_at(uint32_t address, int d);
    RiscProgram& load_from(uint32_t address, int d);

    RiscProgram& loop_forever();

    // Clears the mask and every latch through the flags register at that address. Uses R28 to R30.
    RiscProgram& return_from_interrupt(uint32_t flags_address);

private:
    uint32_t origin_;
    Bytes bytes_;
};
