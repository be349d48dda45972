// Builds the small GPU and DSP programs of tests and benchmarks.
#pragma once

#include <cstdint>

#include "console/risc/opcodes.h"
#include "support/bytes.h"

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
    RiscProgram& op(risc::Opcode opcode, int s, int d);
    RiscProgram& op(risc::Opcode opcode, int d) { return op(opcode, 0, d); }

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
