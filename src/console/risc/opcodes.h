// The six-bit opcodes of the RISC instruction word, by their mnemonics: the decoding table's and the test programs'.
#pragma once

#include <cstdint>

namespace risc {

// In the order of their opcodes, eight to a line. A name that C++ has taken ends in an underscore; the forms of load
// and store that have no mnemonic of their own are named by their addressing.
// clang-format off
enum class Opcode : uint8_t {
    add, addc, addq, addqt, sub, subc, subq, subqt,
    neg, and_, or_, xor_, not_, btst, bset, bclr,
    mult, imult, imultn, resmac, imacn, div, abs, sh,
    shlq, shrq, sha, sharq, ror, rorq, cmp, cmpq,
    sat8, sat16, move, moveq, moveta, movefa, movei, loadb,
    loadw, load, loadp, load_r14_quick, load_r15_quick, storeb, storew, store,
    storep, store_r14_quick, store_r15_quick, move_pc, jump, jr, mmult, mtoi,
    normi, nop, load_r14_indexed, load_r15_indexed, store_r14_indexed, store_r15_indexed, sat24, pack,

    // What the DSP has in place of some of the GPU's. It has nothing in place of sat24.
    subqmod = sat8, sat16s = sat16, sat32s = loadp, mirror = storep, addqmod = pack,
};
// clang-format on

}  // namespace risc
