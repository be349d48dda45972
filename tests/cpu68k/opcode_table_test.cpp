// Runs every one of the 65,536 instruction words, and knows its instruction by what it is charged.
#include <array>

#include "cpu68k/machine.h"

namespace {

// For Dn, An, (An), (An)+, -(An), d16(An), d8(An,Xn), abs.W, abs.L, d16(PC), d8(PC,Xn) and #imm; 0 where not legal.
using Charges = std::array<int, 12>;

// Bits that may hold anything.
constexpr unsigned HIGH_REGISTER = 0x0E00;
constexpr unsigned BYTE_OR_WORD = 0x0040;
constexpr unsigned EITHER_WAY = 0x0100;

constexpr Charges WORD_MOVE{4, 4, 8, 8, 10, 12, 14, 12, 16, 12, 14, 8};
constexpr Charges LONG_MOVE{4, 4, 12, 12, 14, 16, 18, 16, 20, 16, 18, 12};

struct Family {
    std::vector<unsigned> words;
    unsigned open_bits;
    Charges charges;
};

// With all condition codes clear, a shift count of 0 in every register, and no trap.
const std::vector<Family> FAMILIES{
    // ORI, ANDI, SUBI, ADDI, EORI, CMPI
    {{0x0000, 0x0200, 0x0400, 0x0600, 0x0A00}, BYTE_OR_WORD, {8, 0, 12, 12, 14, 16, 18, 16, 20}},
    {{0x0080, 0x0480, 0x0680, 0x0A80}, 0, {16, 0, 24, 24, 26, 28, 30, 28, 32}},
    {{0x0280}, 0, {8, 0, 16, 16, 18, 20, 22, 20, 24}},
    {{0x0C00}, BYTE_OR_WORD, {14, 0, 18, 18, 20, 22, 24, 22, 26}},
    {{0x0C80}, 0, {14, 0, 22, 22, 24, 26, 28, 26, 30}},
    // BTST, BCHG, BCLR, BSET, with MOVEP in the place of An
    {{0x0100}, HIGH_REGISTER, {6, 16, 4, 4, 4, 4, 4, 4, 16, 12, 14, 8}},
    {{0x0140, 0x01C0}, HIGH_REGISTER, {8, 24, 8, 8, 8, 8, 8, 8, 20}},
    {{0x0180}, HIGH_REGISTER, {10, 16, 8, 8, 8, 8, 8, 8, 20}},
    {{0x0800}, 0, {10, 0, 8, 8, 8, 8, 8, 8, 20, 16, 18}},
    {{0x0840, 0x08C0}, 0, {12, 0, 12, 12, 12, 12, 12, 12, 24}},
    {{0x0880}, 0, {14, 0, 12, 12, 12, 12, 12, 12, 24}},
    // NEGX, CLR, NEG, NOT; TST; TAS; NBCD and MOVE from SR; MOVE to CCR and SR; CHK
    {{0x4000, 0x4200, 0x4400, 0x4600}, BYTE_OR_WORD, {4, 0, 12, 12, 14, 16, 18, 16, 20}},
    {{0x4080, 0x4280, 0x4480, 0x4680}, 0, {6, 0, 20, 20, 22, 24, 26, 24, 28}},
    {{0x4A00}, BYTE_OR_WORD, {4, 0, 8, 8, 10, 12, 14, 12, 16}},
    {{0x4A80}, 0, {4, 0, 12, 12, 14, 16, 18, 16, 20}},
    {{0x4AC0}, 0, {4, 0, 18, 18, 20, 22, 24, 22, 26}},
    {{0x4800, 0x40C0}, 0, {6, 0, 12, 12, 14, 16, 18, 16, 20}},
    {{0x44C0, 0x46C0}, 0, {12, 0, 16, 16, 18, 20, 22, 20, 24, 20, 22, 16}},
    {{0x4180}, HIGH_REGISTER, {10, 0, 14, 14, 16, 18, 20, 18, 22, 18, 20, 14}},
    // LEA; SWAP and PEA; JSR; JMP
    {{0x41C0}, HIGH_REGISTER, {0, 0, 4, 0, 0, 8, 12, 8, 12, 8, 12}},
    {{0x4840}, 0, {4, 0, 12, 0, 0, 16, 20, 16, 20, 16, 20}},
    {{0x4E80}, 0, {0, 0, 16, 0, 0, 18, 22, 18, 20, 18, 22}},
    {{0x4EC0}, 0, {0, 0, 8, 0, 0, 10, 14, 10, 12, 10, 14}},
    // MOVEM, with EXT in the place of Dn
    {{0x4880}, 0, {4, 0, 72, 0, 72, 76, 78, 76, 80}},
    {{0x48C0}, 0, {4, 0, 136, 0, 136, 140, 142, 140, 144}},
    {{0x4C80}, 0, {0, 0, 76, 76, 0, 80, 82, 80, 84, 80, 82}},
    {{0x4CC0}, 0, {0, 0, 140, 140, 0, 144, 146, 144, 148, 144, 146}},
    // ADDQ, SUBQ; Scc with DBcc in the place of An, for the true conditions and the false
    {{0x5000}, HIGH_REGISTER | EITHER_WAY, {4, 0, 12, 12, 14, 16, 18, 16, 20}},
    {{0x5040}, HIGH_REGISTER | EITHER_WAY, {4, 4, 12, 12, 14, 16, 18, 16, 20}},
    {{0x5080}, HIGH_REGISTER | EITHER_WAY, {8, 8, 20, 20, 22, 24, 26, 24, 28}},
    {{0x50C0}, HIGH_REGISTER, {6, 12, 12, 12, 14, 16, 18, 16, 20}},
    {{0x51C0}, HIGH_REGISTER, {4, 10, 12, 12, 14, 16, 18, 16, 20}},
    // OR, SUB, CMP, AND, ADD into a register
    {{0x8000, 0x8040, 0x9000, 0xB000, 0xC000, 0xC040, 0xD000}, HIGH_REGISTER, {4, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}},
    {{0x9040, 0xB040, 0xD040}, HIGH_REGISTER, {4, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}},
    {{0x8080, 0xC080}, HIGH_REGISTER, {8, 0, 12, 12, 12, 12, 12, 12, 12, 12, 12, 14}},
    {{0x9080, 0xD080}, HIGH_REGISTER, {8, 8, 12, 12, 12, 12, 12, 12, 12, 12, 12, 14}},
    {{0xB080}, HIGH_REGISTER, {8, 14, 12, 12, 12, 12, 12, 12, 12, 12, 12, 14}},
    // OR and AND from a register, with SBCD, ABCD and EXG in the places of Dn and An
    {{0x8100, 0xC100}, HIGH_REGISTER, {6, 18, 8, 8, 8, 8, 8, 8, 8}},
    {{0x8140}, HIGH_REGISTER, {0, 0, 8, 8, 8, 8, 8, 8, 8}},
    {{0xC140}, HIGH_REGISTER, {6, 6, 8, 8, 8, 8, 8, 8, 8}},
    {{0x8180}, HIGH_REGISTER, {0, 0, 12, 12, 12, 12, 12, 12, 12}},
    {{0xC180}, HIGH_REGISTER, {0, 6, 12, 12, 12, 12, 12, 12, 12}},
    // SUB and ADD from a register, with SUBX and ADDX; EOR, with CMPM
    {{0x9100, 0xD100}, HIGH_REGISTER | BYTE_OR_WORD, {4, 18, 8, 8, 8, 8, 8, 8, 8}},
    {{0x9180, 0xD180}, HIGH_REGISTER, {8, 30, 12, 12, 12, 12, 12, 12, 12}},
    {{0xB100}, HIGH_REGISTER | BYTE_OR_WORD, {4, 12, 8, 8, 8, 8, 8, 8, 8}},
    {{0xB180}, HIGH_REGISTER, {8, 20, 12, 12, 12, 12, 12, 12, 12}},
    // SUBA, ADDA; CMPA
    {{0x90C0, 0xD0C0}, HIGH_REGISTER, {8, 8, 12, 12, 14, 16, 18, 16, 20, 16, 18, 12}},
    {{0x91C0, 0xD1C0}, HIGH_REGISTER, {8, 8, 14, 14, 16, 18, 20, 18, 22, 18, 20, 16}},
    {{0xB0C0}, HIGH_REGISTER, {6, 6, 10, 10, 12, 14, 16, 14, 18, 14, 16, 10}},
    {{0xB1C0}, HIGH_REGISTER, {6, 6, 14, 14, 16, 18, 20, 18, 22, 18, 20, 14}},
    // DIVU, DIVS, MULU and MULS; shifts in memory
    {{0x80C0}, HIGH_REGISTER, {144, 0, 148, 148, 150, 152, 154, 152, 156, 152, 154, 148}},
    {{0x81C0}, HIGH_REGISTER, {158, 0, 162, 162, 164, 166, 168, 166, 170, 166, 168, 162}},
    {{0xC0C0}, HIGH_REGISTER | EITHER_WAY, {70, 0, 74, 74, 76, 78, 80, 78, 82, 78, 80, 74}},
    {{0xE0C0}, 0x0700, {0, 0, 12, 12, 14, 16, 18, 16, 20}},
};

struct Stretch {
    unsigned first;
    unsigned last;
    int charge;
};

// The instructions without an addressing mode that the families leave out.
const std::vector<Stretch> STRETCHES{
    {0x003C, 0x003C, 20}, {0x007C, 0x007C, 20}, {0x023C, 0x023C, 20},  {0x027C, 0x027C, 20},  // ORI, ANDI to CCR, SR
    {0x0A3C, 0x0A3C, 20}, {0x0A7C, 0x0A7C, 20}, {0x4E40, 0x4E4F, 34},  {0x4E50, 0x4E57, 16},  // EORI; TRAP, LINK
    {0x4E58, 0x4E5F, 12}, {0x4E60, 0x4E6F, 4},  {0x4E70, 0x4E70, 132}, {0x4E71, 0x4E72, 4},   // UNLK to STOP
    {0x4E73, 0x4E73, 20}, {0x4E75, 0x4E75, 16}, {0x4E76, 0x4E76, 4},   {0x4E77, 0x4E77, 20},  // RTE, RTS, TRAPV, RTR
    {0x50C8, 0x50CF, 10}, {0x6100, 0x61FF, 18},                                               // DBT, BSR
};

int charge_for_mode(const Charges& charges, unsigned mode, unsigned reg) {
    const unsigned index = mode < 7 ? mode : 7 + reg;
    return index < charges.size() ? charges[index] : 0;
}

int move_charge(unsigned word) {
    const unsigned source = word >> 3 & 7;
    const unsigned destination = word >> 6 & 7;
    const Charges& charges = word >> 12 == 2 ? LONG_MOVE : WORD_MOVE;
    const int from = charge_for_mode(charges, source, word & 7);
    if (word >> 12 == 1 && (source == 1 || destination == 1)) return 0;
    if (from == 0 || (destination == 7 && (word >> 9 & 7) > 1)) return 0;
    return from + charge_for_mode(charges, destination, word >> 9 & 7) - 4;
}

int shift_charge(unsigned word) {
    const int count = word & 0x20 ? 0 : word & HIGH_REGISTER ? word >> 9 & 7 : 8;
    return (word & 0x80 ? 8 : 6) + 2 * count;
}

// 0 for a word that is no instruction.
int expected_charge(unsigned word) {
    const unsigned line = word >> 12;
    for (const Stretch& stretch : STRETCHES)
        if (word >= stretch.first && word <= stretch.last) return stretch.charge;
    if (line >= 1 && line <= 3) return move_charge(word);
    if (line == 6) return !(word & 0x100) ? 10 : word & 0xFF ? 8 : 12;
    if (line == 7) return word & 0x100 ? 0 : 4;
    if (line == 0xE && (word & 0xC0) != 0xC0) return shift_charge(word);
    for (const Family& family : FAMILIES)
        for (const unsigned base : family.words)
            if ((word & 0xFFC0 & ~family.open_bits) == base)
                return charge_for_mode(family.charges, word >> 3 & 7, word & 7);
    return 0;
}

// Every register, extension word and word of data is 1000, which is a good divisor, bound and address.
class OpcodeTable : public Machine {
protected:
    OpcodeTable() {
        static constexpr auto READ = [](uint32_t address) -> uint32_t { return last_read = address, 0x10001000; };
        static constexpr std::array<M68kReadRegion, 2> READS{{{0, 0xFFFFFF, nullptr, READ}, {}}};
        for (const auto set_map : {m68k_set_read8_map, m68k_set_read16_map, m68k_set_read32_map}) set_map(READS.data());
        for (const auto set_map : {m68k_set_write8_map, m68k_set_write16_map, m68k_set_write32_map}) set_map(nullptr);
        load(Words(5, 0x1000));
    }

    static void run(unsigned word, uint32_t sr) {
        load({static_cast<uint16_t>(word)});
        m68k_context.regs.fill(0x1000);
        m68k_context.inactive_sp = 0x1000;
        m68k_context.PC = CODE;
        m68k_context.SR = sr;
        m68k_context.status = 0;
        last_read = 0;
        ASSERT_EQ(m68k_exec(0), M68K_OK);
    }

    static inline uint32_t last_read;
};

TEST_F(OpcodeTable, EveryWordIsChargedAsItsInstructionOrTakesItsException) {
    std::array<int, 16> illegal_words{};
    for (unsigned word = 0; word <= 0xFFFF; word++) {
        run(word, 0x2700);
        const int charge = expected_charge(word);
        ASSERT_EQ(m68k_cycles_done(), charge != 0 ? charge : 40) << std::hex << word;
        if (charge == 0) {
            ASSERT_EQ(last_read, word >> 12 == 0xA ? 0x28 : word >> 12 == 0xF ? 0x2C : 0x10) << std::hex << word;
        }
        if (last_read == 0x10 && word != 0x4AFC) illegal_words[word >> 12]++;
    }
    EXPECT_THAT(illegal_words,
                testing::ElementsAre(1108, 1446, 558, 558, 2138, 512, 0, 2048, 840, 328, 0, 328, 648, 328, 688, 0));
}

TEST_F(OpcodeTable, OnlyThePrivilegedWordsAreRefusedInUserMode) {
    for (unsigned word = 0; word <= 0xFFFF; word++) {
        const bool to_sr = word == 0x007C || word == 0x027C || word == 0x0A7C ||
                           ((word & 0xFFC0) == 0x46C0 && expected_charge(word) != 0);
        const bool control = (word >= 0x4E60 && word <= 0x4E70) || word == 0x4E72 || word == 0x4E73;
        run(word, 0x0000);
        ASSERT_EQ(last_read == 0x20, to_sr || control) << std::hex << word;
    }
}

}  // namespace
