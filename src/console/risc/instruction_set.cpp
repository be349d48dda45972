#include "console/risc/instruction_set.h"

#include "console/risc/jumps.h"
#include "console/risc/operations.h"
#include "console/risc/stretch.h"
#include "console/risc/transfers.h"
#include "hostservices/fatal_error.h"

namespace risc {
namespace {

// An instruction word has six bits of opcode and two fields of five.
constexpr uint32_t opcode(size_t word) { return bits(word, 10, 15); }
constexpr int field_s(size_t word) { return static_cast<int>(bits(word, 5, 9)); }
constexpr uint8_t field_d(size_t word) { return bits(word, 0, 4); }

// What field s stands for.
enum Source : uint8_t {
    RS,            // A register of the active bank.
    AS,            // A register of the inactive bank.
    NUMBER,        // 0 to 31.
    QUICK,         // 1 to 32.
    SIGNED_QUICK,  // -16 to 15.
    COMPLEMENT,    // 32 less the field.
};

// The register that an operation works on.
enum class Target : uint8_t { rd, ad, rs };

struct Instruction {
    Handler handler;
    Source source = NUMBER;
    bool uses_pc = false;
};

constexpr Instruction using_pc(Handler handler, Source source = NUMBER) { return {handler, source, true}; }

int source_number(Source source, int field) {
    switch (source) {
        case QUICK: return field == 0 ? 32 : field;
        case SIGNED_QUICK: return sign_extend(field, 5);
        case COMPLEMENT: return 32 - field;
        default: return field;
    }
}

template <Operation operation, Source SOURCE, Target TARGET>
void compute(Core& core, const uint8_t* end, ptrdiff_t index, size_t word) {
    const auto& [s, d] = core.operands(word);
    uint32_t& target = (TARGET == Target::ad ? core.alt : core.regs)[TARGET == Target::rs ? s : d];
    operation(core, SOURCE == RS ? core.regs[s] : SOURCE == AS ? core.alt[s] : s, target);
    Stretch{core, end, index}.go_on();
}

void move_pc(Core& core, const uint8_t* end, ptrdiff_t index, size_t word) {
    Stretch stretch{core, end, index};
    core.regs[core.operands(word).d] = stretch.address();
    stretch.go_on();
}

void invalid_dsp_opcode(Core& core, const uint8_t* end, ptrdiff_t index, size_t word) {
    win_fatal_error("DSP: Invalid opcode %04X at %08X\n", low_word(word), Stretch{core, end, index}.address());
}

template <Operation operation, Source SOURCE = NUMBER, Target TARGET = Target::rd>
constexpr Instruction COMPUTE{compute<operation, SOURCE, TARGET>, SOURCE};

template <class Chip, template <Width> class Direction, Width WIDTH>
constexpr Instruction INDIRECT{transfer<Chip, Direction, WIDTH, at_rs>, RS};

template <class Chip, template <Width> class Direction, size_t BASE>
constexpr Instruction OFFSET{transfer<Chip, Direction, LONG, plus_longs<BASE>>, QUICK};

template <class Chip, template <Width> class Direction, size_t BASE>
constexpr Instruction INDEXED{transfer<Chip, Direction, LONG, plus_rs<BASE>>, RS};

// The six opcodes in which the cores differ.
Instruction decode_own(Gpu, size_t word) {
    switch (opcode(word)) {
        case 32: return COMPUTE<saturate<0, 0xFF>>;
        case 33: return COMPUTE<saturate<0, 0xFFFF>>;
        case 42: return INDIRECT<Gpu, Load, PHRASE>;
        case 48: return INDIRECT<Gpu, Store, PHRASE>;
        case 62: return COMPUTE<saturate<0, 0xFFFFFF>>;
        default: return field_s(word) == 0 ? COMPUTE<pack> : COMPUTE<unpack>;
    }
}

// Of the DSP's, subqmod (32) and mirror (48) are not emulated, and 62 has no meaning.
Instruction decode_own(Dsp, size_t word) {
    switch (opcode(word)) {
        case 33: return COMPUTE<saturate<-0x8000, 0x7FFF>>;
        case 42: return COMPUTE<sat32s>;
        case 63: return COMPUTE<addqmod, QUICK>;
        default: return using_pc(invalid_dsp_opcode);
    }
}

template <class Chip>
Instruction decode(size_t word) {
    switch (opcode(word)) {
        case 0: return COMPUTE<add, RS>;
        case 1: return COMPUTE<addc, RS>;
        case 2: return COMPUTE<add, QUICK>;  // addq
        case 3: return COMPUTE<addqt, QUICK>;
        case 4: return COMPUTE<sub, RS>;
        case 5: return COMPUTE<subc, RS>;
        case 6: return COMPUTE<sub, QUICK>;  // subq
        case 7: return COMPUTE<subqt, QUICK>;
        case 8: return COMPUTE<neg>;
        case 9: return COMPUTE<bitwise_and, RS>;
        case 10: return COMPUTE<bitwise_or, RS>;
        case 11: return COMPUTE<bitwise_xor, RS>;
        case 12: return COMPUTE<bitwise_not>;
        case 13: return COMPUTE<btst, NUMBER>;
        case 14: return COMPUTE<bset, NUMBER>;
        case 15: return COMPUTE<bclr, NUMBER>;
        case 16: return COMPUTE<mult, RS>;
        case 17: return COMPUTE<imult, RS>;
        case 18: return COMPUTE<imultn, RS>;
        case 19: return COMPUTE<resmac>;
        case 20: return COMPUTE<imacn, RS>;
        case 21: return COMPUTE<div, RS>;
        case 22: return COMPUTE<abs>;
        case 23: return COMPUTE<shift<uint32_t>, RS>;           // sh
        case 24: return COMPUTE<shift_left, COMPLEMENT>;        // shlq
        case 25: return COMPUTE<shift_right<uint32_t>, QUICK>;  // shrq
        case 26: return COMPUTE<shift<int32_t>, RS>;            // sha
        case 27: return COMPUTE<shift_right<int32_t>, QUICK>;   // sharq
        case 28: return COMPUTE<ror, RS>;
        case 29: return COMPUTE<ror, QUICK>;  // rorq
        case 30: return COMPUTE<cmp, RS>;
        case 31: return COMPUTE<cmp, SIGNED_QUICK>;  // cmpq
        case 34: return COMPUTE<move, RS>;
        case 35: return COMPUTE<move, NUMBER>;          // moveq
        case 36: return COMPUTE<move, RS, Target::ad>;  // moveta
        case 37: return COMPUTE<move, AS>;              // movefa
        case 38: return using_pc(movei);
        case 39: return INDIRECT<Chip, Load, BYTE>;
        case 40: return INDIRECT<Chip, Load, WORD>;
        case 41: return INDIRECT<Chip, Load, LONG>;
        case 43: return OFFSET<Chip, Load, 14>;
        case 44: return OFFSET<Chip, Load, 15>;
        case 45: return INDIRECT<Chip, Store, BYTE>;
        case 46: return INDIRECT<Chip, Store, WORD>;
        case 47: return INDIRECT<Chip, Store, LONG>;
        case 49: return OFFSET<Chip, Store, 14>;
        case 50: return OFFSET<Chip, Store, 15>;
        case 51: return using_pc(move_pc);
        case 52: return using_pc(JUMP_CONDITION_TABLE<to_rs<Chip>>[field_d(word)], RS);         // jump
        case 53: return using_pc(JUMP_CONDITION_TABLE<relative>[field_d(word)], SIGNED_QUICK);  // jr
        case 54: return COMPUTE<mmult, NUMBER>;
        case 55: return COMPUTE<mtoi, RS, Target::rs>;  // Quirk: the result replaces the source.
        case 56: return COMPUTE<normi, RS>;
        case 57: return COMPUTE<nop>;
        case 58: return INDEXED<Chip, Load, 14>;
        case 59: return INDEXED<Chip, Load, 15>;
        case 60: return INDEXED<Chip, Store, 14>;
        case 61: return INDEXED<Chip, Store, 15>;
        default: return decode_own(Chip{}, word);
    }
}

}  // namespace

template <class Chip>
void decode_all_words(DecodedWords& decoded) {
    for (size_t word = 0; word < DecodedWords::COUNT; word++) {
        const Instruction instruction = decode<Chip>(word);
        decoded.handler[word] = instruction.handler;
        decoded.operands[word] = {static_cast<int8_t>(source_number(instruction.source, field_s(word))), field_d(word)};
        decoded.uses_pc[word] = instruction.uses_pc;
    }
}

template void decode_all_words<Gpu>(DecodedWords& decoded);
template void decode_all_words<Dsp>(DecodedWords& decoded);

}  // namespace risc
