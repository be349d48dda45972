// What each family of instructions does to the registers, the condition codes and memory.
#include "cpu68k/machine.h"

namespace {

class Instructions : public Machine {
protected:
    // Quicker than `step`, for the tests that try every combination. Runs one word on D0 and D1.
    static void run_on(uint16_t word, uint32_t d0, uint32_t d1, uint32_t ccr) {
        load({word});
        m68k_context.regs[M68K_D0] = d0;
        m68k_context.regs[M68K_D1] = d1;
        m68k_context.SR = 0x2700 | ccr;
        m68k_context.PC = CODE;
        m68k_exec(0);
    }

    static uint32_t d0() { return m68k_context.regs[M68K_D0]; }
    static uint32_t ccr() { return m68k_context.SR & 0xFF; }
};

constexpr uint32_t X = 16, N = 8, Z = 4, V = 2, C = 1;

TEST_F(Instructions, EachAddressingModeFindsItsOperand) {
    expect_cases({
        {"MOVE.W A1,D0", {0x3009}, "d0=11111111 a1=22223333", "d0=11113333"},
        {"MOVE.W (A1),D0", {0x3011}, "a1=ff002001 @2001=1234", "d0=1234"},
        {"MOVE.L (A1)+,D0", {0x2019}, "a1=2000 @2000=12345678", "d0=12345678 a1=2004"},
        {"MOVE.B (A6)+,D0", {0x101E}, "a6=2000 @2000=12", "d0=12 a6=2001"},
        {"MOVE.B (A7)+,D0", {0x101F}, "@8000=12", "d0=12 a7=8002"},
        {"MOVE.B D0,-(A6)", {0x1D00}, "d0=12 a6=2000", "a6=1fff @1fff=12"},
        {"MOVE.B D0,-(A7)", {0x1F00}, "d0=12", "a7=7ffe @7ffe=12"},
        {"MOVE.B #,D0", {0x103C, 0xAB12}, "", "d0=12"},
        {"MOVE.L #,abs.L", {0x23FC, 0x1234, 0x5678, 0x0000, 0x2000}, "", "@2000=12345678"},
        {"LEA -4(A0),A0", {0x41E8, 0xFFFC}, "", "a0=fffffffc"},
        {"LEA -128(A0,D1.W),A2", {0x45F0, 0x1080}, "a0=2000 d1=1ffff", "a2=1f7f"},
        {"LEA 2(A0,A7.L),A2 with spare bits", {0x45F0, 0xFF02}, "a0=2000 a7=1ffff", "a2=22001"},
        {"LEA abs.W,A0", {0x41F8, 0x8000}, "", "a0=ffff8000"},
        {"LEA abs.L,A0", {0x41F9, 0x1234, 0x5678}, "", "a0=12345678"},
        {"LEA -2(PC),A0", {0x41FA, 0xFFFE}, "pc=ff001000", "a0=ff001000"},
        {"LEA 4(PC,D0.W),A0", {0x41FB, 0x0004}, "d0=10", "a0=1016"},
    });
}

TEST_F(Instructions, Moves) {
    expect_cases({
        {"MOVE.B D1,D0", {0x1001}, "d0=5678 d1=ff ccr=XZVC", "d0=56ff ccr=XN"},
        {"MOVE.W #0,D2", {0x343C, 0}, "d2=ffffffff", "d2=ffff0000 ccr=Z"},
        {"MOVE.W (A0)+,(A0)+", {0x30D8}, "a0=2000 @2000=1234", "a0=2004 @2002=1234"},
        {"MOVE.L A0,-(A0)", {0x2108}, "a0=2000", "a0=1ffc @1ffc=00002000"},
        {"MOVE.W (A1)+,0(A0,A1.L)", {0x3199, 0x9800}, "a0=100 a1=2000 @2000=1234", "a1=2002 @2102=1234"},
        {"MOVE.W 2(A0),8(A0)", {0x3168, 2, 8}, "a0=2000 @2002=1234", "@2008=1234"},
        {"MOVEA.W #,A0", {0x307C, 0x8000}, "ccr=ZC", "a0=ffff8000"},
        {"MOVEA.L (A0)+,A0", {0x2058}, "a0=2000 @2000=12345678", "a0=12345678"},
        {"MOVEQ #-1,D7", {0x7EFF}, "ccr=XVC", "d7=ffffffff ccr=XN"},
        {"PEA 8(A7)", {0x486F, 8}, "", "a7=7ffc @7ffc=00008008"},
        {"SWAP D2", {0x4842}, "d2=8000 ccr=VC", "d2=80000000 ccr=N"},
        {"EXT.W D0", {0x4880}, "d0=12340080", "d0=1234ff80 ccr=N"},
        {"EXT.L D0", {0x48C0}, "d0=12340000", "d0=0 ccr=Z"},
        {"EXG D1,D2", {0xC342}, "d1=1 d2=2", "d1=2 d2=1"},
        {"EXG A1,A2", {0xC34A}, "a1=1 a2=2", "a1=2 a2=1"},
        {"EXG D0,A7", {0xC18F}, "d0=1", "d0=8000 a7=1"},
    });
}

TEST_F(Instructions, MovesOfSeveralRegistersOrBytes) {
    expect_cases({
        {"MOVEM.W D1/A0,(A0)", {0x4890, 0x0102}, "d1=12345678 a0=2000", "@2000=56782000"},
        {"MOVEM.L D0/A7,-(A7)", {0x48E7, 0x8001}, "d0=12345678", "a7=7ff8 @7ff8=1234567800008000"},
        {"MOVEM.L nothing,-(A7)", {0x48E7, 0}, "", ""},
        {"MOVEM.W (A0)+,D1/A2", {0x4C98, 0x0402}, "a0=2000 @2000=80000004", "d1=ffff8000 a2=4 a0=2004"},
        {"MOVEM.W (A0)+,A0/A1", {0x4C98, 0x0300}, "a0=2000 @2000=11112222", "a0=2004 a1=2222"},
        {"MOVEM.W (A0),A0/A1", {0x4C90, 0x0300}, "a0=2000 @2000=11112222", "a0=1111 a1=2222"},
        {"MOVEM.L 16(PC),D0", {0x4CFA, 0x0001, 16}, "@1014=12345678", "d0=12345678"},
        {"MOVEP.W -2(A0),D0", {0x0108, 0xFFFE}, "d0=11112222 a0=2002 @2000=ab99cd", "d0=1111abcd"},
        {"MOVEP.L 0(A0),D1", {0x0348, 0}, "a0=2000 @2000=12993499569978", "d1=12345678"},
        {"MOVEP.W D1,1(A1)", {0x0389, 1}, "d1=12345678 a1=2000", "@2001=560078"},
        {"MOVEP.L D1,4(A1)", {0x03C9, 4}, "d1=12345678 a1=2000", "@2004=12003400560078"},
    });
}

TEST_F(Instructions, Logic) {
    expect_cases({
        {"OR.B D1,D0", {0x8001}, "d0=1203 d1=ff81 ccr=XVC", "d0=1283 ccr=XN"},
        {"OR.W D0,(A0)", {0x8150}, "d0=f10 a0=2000 @2000=00f0", "@2000=0ff0"},
        {"AND.L #,D1", {0xC2BC, 0xF0F0, 0xF0F0}, "d1=f0f0f0f", "d1=0 ccr=Z"},
        {"AND.W D2,-(A0)", {0xC560}, "d2=ff0 a0=2002 @2000=1234", "a0=2000 @2000=0230"},
        {"EOR.B D3,D3", {0xB703}, "d3=1234", "d3=1200 ccr=Z"},
        {"EOR.L D1,(A0)+", {0xB398}, "d1=80000003 a0=2000 @2000=00000001", "a0=2004 @2000=80000002 ccr=N"},
        {"ORI.L #,4(A0)", {0x00A8, 0x1200, 0x0035, 4}, "a0=2000 @2004=00000003", "@2004=12000037"},
        {"ANDI.B #,D0", {0x0200, 0x12F0}, "d0=ffff", "d0=fff0 ccr=N"},
        {"EORI.W #,D0", {0x0A40, 0xFFFF}, "d0=18000", "d0=17fff"},
        {"NOT.W D1", {0x4641}, "d1=1234ffff ccr=XC", "d1=12340000 ccr=XZ"},
        {"CLR.B D0", {0x4200}, "d0=1234 ccr=XNVC", "d0=1200 ccr=XZ"},
        {"TST.B D0", {0x4A00}, "d0=100 ccr=VC", "ccr=Z"},
        {"TST.L (A0)", {0x4A90}, "a0=2000 @2000=80", "ccr=N"},
        {"TAS (A0)", {0x4AD0}, "a0=2000 ccr=NVC", "@2000=80 ccr=Z"},
    });
}

TEST_F(Instructions, AdditionSubtractionAndComparison) {
    expect_cases({
        {"ADD.B D1,D0", {0xD001}, "d0=12ff d1=1", "d0=1200 ccr=XZC"},
        {"ADD.W A1,D0", {0xD049}, "d0=7fff a1=10001 ccr=X", "d0=8000 ccr=NV"},
        {"ADD.L D0,D0", {0xD080}, "d0=80000000", "d0=0 ccr=XZVC"},
        {"ADD.W D1,(A0)", {0xD350}, "d1=2 a0=2000 @2000=0003", "@2000=0005"},
        {"ADD.B D1,D0", {0xD001}, "d0=1200 d1=80 ccr=XC", "d0=1280 ccr=N"},
        {"ADD.W D1,D0", {0xD041}, "d0=8000 ccr=XC", "ccr=N"},
        {"ADD.B D0,D0", {0xD000}, "d0=ff", "d0=fe ccr=XNC"},
        {"SUB.B D1,D0", {0x9001}, "d0=7f d1=ff", "d0=80 ccr=XNVC"},
        {"SUB.W D0,(A0)", {0x9150}, "d0=7 a0=2000 @2000=0005", "@2000=fffe ccr=XNC"},
        {"SUB.L D1,D0", {0x9081}, "d0=80000001 d1=80000001 ccr=XNVC", "d0=0 ccr=Z"},
        {"SUB.W D1,D0", {0x9041}, "d0=1 ccr=XC", "ccr="},
        {"CMP.B D1,D0", {0xB001}, "d1=1", "ccr=NC"},
        {"CMP.W #1,D2", {0xB47C, 1}, "d2=8000 ccr=X", "ccr=XV"},
        {"CMP.L D1,D0", {0xB081}, "d0=ffffffff d1=ffffffff ccr=X", "ccr=XZ"},
        {"CMP.B D1,D0", {0xB001}, "d0=80 ccr=C", "ccr=N"},
        {"ADDI.W #1,D0", {0x0640, 1}, "d0=7fff", "d0=8000 ccr=NV"},
        {"SUBI.L #1,D1", {0x0481, 0, 1}, "d1=80000000 ccr=X", "d1=7fffffff ccr=V"},
        {"CMPI.B #-128,D0", {0x0C00, 0x80}, "", "ccr=NVC"},
        {"ADDQ.W #8,D0", {0x5040}, "d0=fff8", "d0=0 ccr=XZC"},
        {"SUBQ.B #1,(A7)+", {0x531F}, "@8000=80", "a7=8002 @8000=7f ccr=V"},
        {"ADDQ.W #1,A0", {0x5248}, "a0=ffff ccr=N", "a0=10000"},
        {"SUBQ.W #8,A0", {0x5148}, "a0=4", "a0=fffffffc"},
        {"NEG.B D0", {0x4400}, "d0=80", "ccr=XNVC"},
        {"NEG.L D0", {0x4480}, "ccr=XC", "ccr=Z"},
        {"ADDA.W (A0)+,A0", {0xD0D8}, "a0=2000 @2000=fff0", "a0=1ff2"},
        {"SUBA.L -(A3),A3", {0x97E3}, "a3=2004 @2000=00010000", "a3=ffff2000"},
        {"CMPA.W #,A0", {0xB0FC, 0x8000}, "a0=ffff8000", "ccr=Z"},
        {"CMPA.L D0,A0", {0xB1C0}, "a0=80000000 d0=1 ccr=X", "ccr=XV"},
        {"CMPM.B (A7)+,(A7)+", {0xBF0F}, "@8000=020001", "a7=8004 ccr=NC"},
    });
}

TEST_F(Instructions, ArithmeticWithExtend) {
    expect_cases({
        {"ADDX.B D1,D0", {0xD101}, "d0=12ff ccr=XZ", "d0=1200 ccr=XZC"},
        {"ADDX.B D1,D0", {0xD101}, "d0=ff ccr=X", "d0=0 ccr=XC"},
        {"ADDX.L D1,D0", {0xD181}, "d0=7fffffff ccr=XZ", "d0=80000000 ccr=NV"},
        {"ADDX.W -(A3),-(A3)", {0xD74B}, "a3=2004 @2000=00010010", "a3=2000 @2000=0011"},
        {"ADDX.W D1,D0", {0xD141}, "d1=8000 ccr=Z", "d0=8000 ccr=N"},
        {"ADDX.L D1,D0", {0xD181}, "d0=ffffffff ccr=ZVC", "ccr=N"},
        {"ADDX.B D1,D0", {0xD101}, "d0=5 d1=ff ccr=X", "ccr=XC"},
        {"SUBX.W D1,D0", {0x9141}, "d0=8000 ccr=X", "d0=7fff ccr=V"},
        {"SUBX.L D1,D0", {0x9181}, "d0=ffffffff d1=ffffffff ccr=X", "ccr=XNC"},
        {"SUBX.W D1,D0", {0x9141}, "d0=1234 d1=1234 ccr=NZVC", "d0=0 ccr=Z"},
        {"SUBX.B D1,D0", {0x9101}, "d0=80 ccr=C", "ccr=N"},
        {"SUBX.B -(A7),-(A0)", {0x910F}, "a0=2001 @2000=05 @7ffe=03", "a0=2000 a7=7ffe @2000=02"},
        {"NEGX.B D0", {0x4000}, "d0=80 ccr=X", "d0=7f ccr=XC"},
        {"NEGX.B D0", {0x4000}, "d0=80", "ccr=XNVC"},
        {"NEGX.L D0", {0x4080}, "", ""},
        {"ABCD D1,D0", {0xC101}, "d0=1245 d1=38", "d0=1283 ccr=NV"},
        {"ABCD D1,D0", {0xC101}, "d0=99 d1=99 ccr=X", "ccr=XNVC"},
        {"ABCD D1,D0", {0xC101}, "d0=10 d1=f", "d0=25"},
        {"ABCD -(A2),-(A2)", {0xC50A}, "a2=2002 @2000=1902", "a2=2000 @2000=21"},
        {"SBCD D1,D0", {0x8101}, "d1=21", "d0=79 ccr=XVC"},
        {"SBCD D1,D0", {0x8101}, "d0=10 d1=f", "d0=fb ccr=XNC"},
        {"SBCD D1,D0", {0x8101}, "d0=aa", "d0=44 ccr=XVC"},
        {"NBCD D0", {0x4800}, "d0=50", "ccr=XVC"},
        {"NBCD (A0)", {0x4810}, "a0=2000 ccr=XZ", "@2000=99 ccr=XNC"},
    });
}

TEST_F(Instructions, DecimalDigitsAddAndSubtractModuloAHundred) {
    const auto packed = [](int number) -> uint32_t { return number / 10 * 16 + number % 10; };
    for (int n = 0; n < 2 * 2 * 100 * 100; n++) {
        const int destination = n % 100;
        const int source = n / 100 % 100;
        const int extend = n / 10000 % 2;
        const int adding = n / 20000;
        const int result = adding ? destination + source + extend : destination - source - extend;
        run_on(adding ? 0xC101 : 0x8101, packed(destination), packed(source), extend * X | Z);
        ASSERT_EQ(d0(), packed((result + 100) % 100)) << n;
        ASSERT_EQ(ccr() & (X | Z | C), (result < 0 || result > 99 ? X | C : 0) | (result % 100 == 0 ? Z : 0)) << n;
    }
}

TEST_F(Instructions, MultiplicationAndDivision) {
    expect_cases({
        {"MULU D2,D2", {0xC4C2}, "d2=1ffff ccr=XVC", "d2=fffe0001 ccr=XN"},
        {"MULS #,D0", {0xC1FC, 0x7FFF}, "d0=12348000", "d0=c0008000 ccr=N"},
        {"MULS D1,D0", {0xC1C1}, "d0=ffff d1=ffff", "d0=1"},
        {"DIVU #7,D0", {0x80FC, 7}, "d0=64 ccr=XNZVC", "d0=2000e ccr=X"},
        {"DIVU #2,D0", {0x80FC, 2}, "d0=1ffff", "ccr=N"},
        {"DIVU #2,D0", {0x80FC, 2}, "d0=20000 ccr=XNZC", "ccr=XV"},
        {"DIVU D0,D0", {0x80C0}, "d0=ffffffff", "ccr=V"},
        {"DIVS #2,D0", {0x81FC, 2}, "d0=fffffff9", "d0=fffffffd ccr=N"},
        {"DIVS #-2,D0", {0x81FC, 0xFFFE}, "d0=7", "d0=1fffd ccr=N"},
        {"DIVS #2,D0", {0x81FC, 2}, "d0=ffffffff", "d0=ffff0000 ccr=Z"},
        {"DIVS #2,D0", {0x81FC, 2}, "d0=ffff0000", "d0=8000 ccr=N"},
        {"DIVS #1,D0", {0x81FC, 1}, "d0=8000", "ccr=V"},
        {"DIVS #-1,D0", {0x81FC, 0xFFFF}, "d0=80000000", "ccr=V"},
    });
}

TEST_F(Instructions, BitOperationsChangeOnlyZ) {
    expect_cases({
        {"BTST D0,D1", {0x0101}, "d0=3f d1=80000000 ccr=XNZVC", "ccr=XNVC"},
        {"BTST D0,(A0)", {0x0110}, "d0=9 a0=2000 @2000=fd ccr=N", "ccr=NZ"},
        {"BTST D3,#", {0x073C, 0xFFFB}, "d3=a", "ccr=Z"},
        {"BTST #0,16(PC)", {0x083A, 0x0108, 16}, "@1014=01 ccr=Z", "ccr="},
        {"BCHG D1,D1", {0x0341}, "d1=3", "d1=b ccr=Z"},
        {"BCHG #1,D1", {0x0841, 1}, "d1=3", "d1=1"},
        {"BCLR #31,D2", {0x0882, 31}, "d2=ffffffff", "d2=7fffffff"},
        {"BCLR D0,D2", {0x0182}, "", "ccr=Z"},
        {"BSET #39,(A7)+", {0x08DF, 39}, "", "a7=8002 @8000=80 ccr=Z"},
        {"BSET D0,D2", {0x01C2}, "d2=1", ""},
    });
}

TEST_F(Instructions, ShiftsByAConstantAndInMemory) {
    expect_cases({
        {"LSR.B #8,D0", {0xE008}, "d0=1280", "d0=1200 ccr=XZC"},
        {"ASL.B #2,D3", {0xE503}, "d3=e0", "d3=80 ccr=XNC"},
        {"ROL.L #4,D0", {0xE998}, "d0=12345678", "d0=23456781 ccr=C"},
        {"LSL.L D0,D0", {0xE1A8}, "d0=4", "d0=40"},
        {"ASR (A0)", {0xE0D0}, "a0=2000 @2000=8001 ccr=V", "@2000=c000 ccr=XNC"},
        {"ASL (A0)", {0xE1D0}, "a0=2000 @2000=4000", "@2000=8000 ccr=NV"},
        {"LSR (A0)", {0xE2D0}, "a0=2000 @2000=8001", "@2000=4000 ccr=XC"},
        {"LSL (A0)", {0xE3D0}, "a0=2000 @2000=4000", "@2000=8000 ccr=N"},
        {"ROXR (A0)", {0xE4D0}, "a0=2000 ccr=X", "@2000=8000 ccr=N"},
        {"ROXL (A0)", {0xE5D0}, "a0=2000 @2000=8000", "@2000=0000 ccr=XZC"},
        {"ROR (A0)", {0xE6D0}, "a0=2000 @2000=0001", "@2000=8000 ccr=NC"},
        {"ROL (A0)", {0xE7D0}, "a0=2000 @2000=8000", "@2000=0001 ccr=C"},
    });
}

// A shift or rotate as the chip does it, one bit at a time.
struct Shifter {
    enum Type { arithmetic, logical, through_extend, rotating };

    Type type;
    bool left;
    uint32_t top;
    uint32_t value;
    bool x;
    bool c = type == through_extend && x;
    bool v = false;

    uint32_t mask() const { return top | (top - 1); }
    uint32_t ccr() const { return x * X | (value & top ? N : 0) | (value & mask() ? 0 : Z) | v * V | c * C; }

    void step() {
        const bool sign = value & top;
        c = left ? sign : value & 1;
        const bool in = type == rotating ? c : type == through_extend ? x : type == arithmetic && !left && sign;
        const uint32_t moved = left ? value << 1 | in : (value & mask()) >> 1 | (in ? top : 0);
        value = (value & ~mask()) | (moved & mask());
        if (type != rotating) x = c;
        if (type == arithmetic && sign != ((value & top) != 0)) v = true;
    }
};

TEST_F(Instructions, AShiftByAnyCountEqualsThatManySingleSteps) {
    for (unsigned form = 0; form < 4 * 2 * 2 * 3; form++) {
        const unsigned type = form & 3;
        const unsigned left = form >> 2 & 1;
        const unsigned extend = form >> 3 & 1;
        const unsigned size = form >> 4;
        const uint16_t word = 0xE220 | left << 8 | size << 6 | type << 3;
        for (const uint32_t value : {0U, 1U, 0xFFFFFFFFU, 0x80008080U, 0x40004040U, 0xE234F6C9U, 0x7FFF7F7FU}) {
            Shifter model{Shifter::Type(type), left != 0, 1U << ((8 << size) - 1), value, extend != 0};
            for (int count = 0; count < 64; count++, model.step()) {
                run_on(word, value, 0xFFFFFFC0 | count, extend * X | N | Z | V | C);
                ASSERT_EQ(std::tuple(d0(), ccr(), m68k_cycles_done()),
                          std::tuple(model.value, model.ccr(), (size == 2 ? 8 : 6) + 2 * count))
                    << std::hex << word << " of " << value << " by " << count;
            }
        }
    }
}

TEST_F(Instructions, BccDbccAndSccTestTheSixteenConditions) {
    load({0x0010}, CODE + 2);
    for (uint32_t codes = 0; codes < 32; codes++) {
        const bool n = codes & N;
        const bool z = codes & Z;
        const bool v = codes & V;
        const bool c = codes & C;
        const std::array even_conditions{true, !c && !z, !c, !z, !v, !n, n == v, !z && n == v};
        for (unsigned condition = 0; condition < 16; condition++) {
            SCOPED_TRACE(testing::Message() << "condition " << condition << ", CCR " << codes);
            const bool holds = even_conditions[condition / 2] != (condition % 2 == 1);
            run_on(0x50C0 | condition << 8, 0x1234, 0, codes);
            EXPECT_EQ(d0(), holds ? 0x12FF : 0x1200);
            EXPECT_EQ(ccr(), codes);
            run_on(0x50C8 | condition << 8, 5, 0, codes);
            EXPECT_EQ(std::pair(d0(), m68k_get_pc()), holds ? std::pair(5U, 0x1004U) : std::pair(4U, 0x1012U));
            if (condition == 1) continue;
            run_on(0x6000 | condition << 8, 0, 0, codes);
            EXPECT_EQ(m68k_get_pc(), holds ? 0x1012 : 0x1004);
            run_on(0x6080 | condition << 8, 0, 0, codes);
            EXPECT_EQ(m68k_get_pc(), holds ? 0x0F82 : 0x1002);
        }
    }
}

TEST_F(Instructions, AnExpiredLoopCounterFallsThrough) {
    step({0x51C8, 0xFFFE}, "d0=10000");
    expect_state("d0=1ffff pc=1004");
    EXPECT_EQ(m68k_cycles_done(), 14);
}

TEST_F(Instructions, JumpsSubroutinesAndFrames) {
    expect_cases({
        {"BRA.S -1", {0x60FF}, "", "pc=1001"},
        {"BSR.S", {0x6110}, "", "pc=1012 a7=7ffc @7ffc=00001002"},
        {"BSR.W", {0x6100, 0xFF00}, "pc=ff001000", "pc=ff000f02 a7=7ffc @7ffc=ff001004"},
        {"JMP abs.L", {0x4EF9, 0xAB00, 0x2000}, "", "pc=ab002000"},
        {"JSR (A7)", {0x4E97}, "", "pc=8000 a7=7ffc @7ffc=00001002"},
        {"JSR 16(PC)", {0x4EBA, 16}, "", "pc=1012 a7=7ffc @7ffc=00001004"},
        {"RTS", {0x4E75}, "@8000=00002000", "pc=2000 a7=8004"},
        {"RTR", {0x4E77}, "sr=0300 @8000=ffff00002000", "sr=031f pc=2000 a7=8006"},
        {"LINK A6,#-8", {0x4E56, 0xFFF8}, "a6=2000", "a6=7ffc a7=7ff4 @7ffc=00002000"},
        {"LINK A7,#-8", {0x4E57, 0xFFF8}, "", "a7=7ff4 @7ffc=00008000"},
        {"UNLK A6", {0x4E5E}, "a6=3000 @3000=00002000", "a6=2000 a7=3004"},
        {"UNLK A7", {0x4E5F}, "@8000=00002000", "a7=8004"},
    });
}

TEST_F(Instructions, TheStatusRegisterAndTheTwoStacks) {
    expect_cases({
        {"MOVE #,SR", {0x46FC, 0xFFFF}, "", "sr=a71f"},
        {"MOVE (A7)+,SR", {0x46DF}, "@8000=0004", "sr=0004 a7=7000 sp=8002"},
        {"MOVE #,CCR", {0x44FC, 0xFFFF}, "sr=0100", "sr=011f"},
        {"MOVE SR,D0", {0x40C0}, "sr=0315 d0=12345678", "d0=12340315"},
        {"ORI #,CCR", {0x003C, 0xFFE3}, "sr=0011", "sr=0013"},
        {"ANDI #,CCR", {0x023C, 0x0009}, "ccr=XN", "ccr=N"},
        {"EORI #,CCR", {0x0A3C, 0xFFFF}, "ccr=XZ", "ccr=NVC"},
        {"ORI #,SR", {0x007C, 0x5F01}, "sr=2101", "sr=2701"},
        {"ANDI #,SR", {0x027C, 0xDFFF}, "", "sr=0700 a7=7000 sp=8000"},
        {"EORI #,SR", {0x0A7C, 0x2101}, "", "sr=0601 a7=7000 sp=8000"},
        {"MOVE A3,USP", {0x4E63}, "a3=1234", "sp=1234"},
        {"MOVE USP,A3", {0x4E6B}, "", "a3=7000"},
        {"RTE", {0x4E73}, "@8000=7fff00002000", "sr=271f pc=2000 a7=8006"},
        {"RTE to user mode", {0x4E73}, "@8000=000100002000", "sr=0001 pc=2000 a7=7000 sp=8006"},
        {"STOP in user mode", {0x4E72, 0x0004}, "", "sr=0004 a7=7000 sp=8000"},
        {"RESET", {0x4E70}, "d0=1 ccr=XC", ""},
    });
}

}  // namespace
