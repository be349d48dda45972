#include "console/risc/instruction_set.h"

#include "console/risc/jumps.h"
#include "console/risc/opcodes.h"
#include "console/risc/operations.h"
#include "console/risc/stretch.h"
#include "console/risc/transfers.h"
#include "hostservices/fatal_error.h"

namespace risc {
namespace {

// An instruction word has six bits of opcode and two fields of five.
constexpr Opcode opcode(size_t word) { return static_cast<Opcode>(bits(word, 10, 15)); }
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
        case Opcode::sat8: return COMPUTE<saturate<0, 0xFF>>;
        case Opcode::sat16: return COMPUTE<saturate<0, 0xFFFF>>;
        case Opcode::loadp: return INDIRECT<Gpu, Load, PHRASE>;
        case Opcode::storep: return INDIRECT<Gpu, Store, PHRASE>;
        case Opcode::sat24: return COMPUTE<saturate<0, 0xFFFFFF>>;
        default: return field_s(word) == 0 ? COMPUTE<pack> : COMPUTE<unpack>;
    }
}

// Of the DSP's, subqmod and mirror are not emulated, and the opcode of the GPU's sat24 has no meaning.
Instruction decode_own(Dsp, size_t word) {
    switch (opcode(word)) {
        case Opcode::sat16s: return COMPUTE<saturate<-0x8000, 0x7FFF>>;
        case Opcode::sat32s: return COMPUTE<sat32s>;
        case Opcode::addqmod: return COMPUTE<addqmod, QUICK>;
        default: return using_pc(invalid_dsp_opcode);
    }
}

template <class Chip>
Instruction decode(size_t word) {
    switch (opcode(word)) {
        case Opcode::add: return COMPUTE<add, RS>;
        case Opcode::addc: return COMPUTE<addc, RS>;
        case Opcode::addq: return COMPUTE<add, QUICK>;
        case Opcode::addqt: return COMPUTE<addqt, QUICK>;
        case Opcode::sub: return COMPUTE<sub, RS>;
        case Opcode::subc: return COMPUTE<subc, RS>;
        case Opcode::subq: return COMPUTE<sub, QUICK>;
        case Opcode::subqt: return COMPUTE<subqt, QUICK>;
        case Opcode::neg: return COMPUTE<neg>;
        case Opcode::and_: return COMPUTE<bitwise_and, RS>;
        case Opcode::or_: return COMPUTE<bitwise_or, RS>;
        case Opcode::xor_: return COMPUTE<bitwise_xor, RS>;
        case Opcode::not_: return COMPUTE<bitwise_not>;
        case Opcode::btst: return COMPUTE<btst, NUMBER>;
        case Opcode::bset: return COMPUTE<bset, NUMBER>;
        case Opcode::bclr: return COMPUTE<bclr, NUMBER>;
        case Opcode::mult: return COMPUTE<mult, RS>;
        case Opcode::imult: return COMPUTE<imult, RS>;
        case Opcode::imultn: return COMPUTE<imultn, RS>;
        case Opcode::resmac: return COMPUTE<resmac>;
        case Opcode::imacn: return COMPUTE<imacn, RS>;
        case Opcode::div: return COMPUTE<div, RS>;
        case Opcode::abs: return COMPUTE<abs>;
        case Opcode::sh: return COMPUTE<shift<uint32_t>, RS>;
        case Opcode::shlq: return COMPUTE<shift_left, COMPLEMENT>;
        case Opcode::shrq: return COMPUTE<shift_right<uint32_t>, QUICK>;
        case Opcode::sha: return COMPUTE<shift<int32_t>, RS>;
        case Opcode::sharq: return COMPUTE<shift_right<int32_t>, QUICK>;
        case Opcode::ror: return COMPUTE<ror, RS>;
        case Opcode::rorq: return COMPUTE<ror, QUICK>;
        case Opcode::cmp: return COMPUTE<cmp, RS>;
        case Opcode::cmpq: return COMPUTE<cmp, SIGNED_QUICK>;
        case Opcode::move: return COMPUTE<move, RS>;
        case Opcode::moveq: return COMPUTE<move, NUMBER>;
        case Opcode::moveta: return COMPUTE<move, RS, Target::ad>;
        case Opcode::movefa: return COMPUTE<move, AS>;
        case Opcode::movei: return using_pc(movei);
        case Opcode::loadb: return INDIRECT<Chip, Load, BYTE>;
        case Opcode::loadw: return INDIRECT<Chip, Load, WORD>;
        case Opcode::load: return INDIRECT<Chip, Load, LONG>;
        case Opcode::load_r14_quick: return OFFSET<Chip, Load, 14>;
        case Opcode::load_r15_quick: return OFFSET<Chip, Load, 15>;
        case Opcode::storeb: return INDIRECT<Chip, Store, BYTE>;
        case Opcode::storew: return INDIRECT<Chip, Store, WORD>;
        case Opcode::store: return INDIRECT<Chip, Store, LONG>;
        case Opcode::store_r14_quick: return OFFSET<Chip, Store, 14>;
        case Opcode::store_r15_quick: return OFFSET<Chip, Store, 15>;
        case Opcode::move_pc: return using_pc(move_pc);
        case Opcode::jump: return using_pc(JUMP_CONDITION_TABLE<to_rs<Chip>>[field_d(word)], RS);
        case Opcode::jr: return using_pc(JUMP_CONDITION_TABLE<relative>[field_d(word)], SIGNED_QUICK);
        case Opcode::mmult: return COMPUTE<mmult, NUMBER>;
        case Opcode::mtoi: return COMPUTE<mtoi, RS, Target::rs>;  // Quirk: the result replaces the source.
        case Opcode::normi: return COMPUTE<normi, RS>;
        case Opcode::nop: return COMPUTE<nop>;
        case Opcode::load_r14_indexed: return INDEXED<Chip, Load, 14>;
        case Opcode::load_r15_indexed: return INDEXED<Chip, Load, 15>;
        case Opcode::store_r14_indexed: return INDEXED<Chip, Store, 14>;
        case Opcode::store_r15_indexed: return INDEXED<Chip, Store, 15>;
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
