#include "bench/mixed_code.h"

#include "console/bus.h"
#include "cpu68k/m68k.h"
#include "support/fake_host.h"

namespace {

constexpr uint32_t M68K_DATA = 0x10000;
constexpr uint32_t DATA_SIZE = 0x400;
constexpr uint64_t M68K_LOOP_LENGTH = 16;
constexpr uint64_t RISC_LOOP_LENGTH = 32;

}  // namespace

void append_mixed_code(M68kProgram& program) {
    put_bytes(M68K_DATA, counting_bytes(DATA_SIZE));
    const uint32_t start = program.set_register(M68K_A2, M68K_DATA + 2 * DATA_SIZE).here();
    program.set_register(M68K_A0, M68K_DATA).set_register(M68K_A1, M68K_DATA + DATA_SIZE);
    const uint32_t loop = program.set_register(M68K_D6, DATA_SIZE / 4 - 1).here();
    program.words({
        0x2018,          // MOVE.L (A0)+,D0
        0xD280,          // ADD.L D0,D1
        0x3401,          // MOVE.W D1,D2
        0xE64A,          // LSR.W #3,D2
        0x0242, 0x7FFF,  // ANDI.W #$7FFF,D2
        0x32C2,          // MOVE.W D2,(A1)+
        0xB383,          // EOR.L D1,D3
        0xB642,          // CMP.W D2,D3
        0x6500, 0x0002,  // BCS.W to the next instruction
        0x7800,          // MOVEQ #0,D4
        0x1828, 0xFFFF,  // MOVE.B -1(A0),D4
        0x4843,          // SWAP D3
        0x9A44,          // SUB.W D4,D5
        0xDB6A, 0x0002,  // ADD.W D5,2(A2)
        0x5287,          // ADDQ.L #1,D7
        0x51CE,          // DBRA D6,loop
    });
    program.words({low_word(loop - program.here())}).jump(start);
}

void append_mixed_code(RiscProgram& program, const RiscCore& core) {
    using enum risc::Opcode;
    constexpr int INDEX = 2;
    constexpr int MASK = 10;
    constexpr int MAIN_WORD = 11;
    constexpr int COUNTER = 12;
    constexpr int PASSES = 13;
    constexpr int LOOP = 20;
    put_bytes(core.main_ram_data, counting_bytes(DATA_SIZE));
    program.movei(core.main_ram_data, 14).movei(core.local_data(), 15).movei(core.local_data(), COUNTER);
    program.movei(DATA_SIZE - 4, MASK).movei(core.main_ram_data + DATA_SIZE, MAIN_WORD);
    program.movei(program.here() + 6, LOOP);

    program.op(load_r14_indexed, INDEX, 3).op(addq, 4, INDEX).op(and_, MASK, INDEX).op(add, 3, 4);
    program.op(load_r15_quick, 1, 5).op(move, 4, 6).op(shrq, 3, 6).op(xor_, 6, 5);
    program.op(store_r15_quick, 1, 5).movei(0x9E3779B9, 7).op(add, 7, 4).op(imult, 5, 6);
    program.op(loadw, MAIN_WORD, 8).op(sub, 8, 6).op(cmp, 4, 6);
    program.jr(RiscCondition::carry, program.here() + 4);
    program.op(store_r14_indexed, INDEX, 6).op(shlq, 28, 8).op(or_, 6, 8).op(moveq, 7, 9);
    program.op(load, COUNTER, PASSES).op(addqt, 1, PASSES).op(btst, 3, 4).op(store, COUNTER, PASSES);
    program.op(subq, 1, 9).op(rorq, 5, 4).op(mult, 4, 9).op(sharq, 2, 9);
    program.op(storeb, MAIN_WORD, 9).op(neg, 8).jump(RiscCondition::always, LOOP).op(add, 9, 4);
}

void start_core(const RiscCore& core, const RiscProgram& program, uint32_t entry) {
    put_bytes(program.origin(), program.bytes());
    mem_write32(core.pc(), entry);
    mem_write32(core.control(), 1);
}

uint64_t m68k_instructions_run() { return m68k_context.regs[M68K_D7] * M68K_LOOP_LENGTH; }

uint64_t risc_instructions_run(const RiscCore& core) { return mem_read32(core.local_data()) * RISC_LOOP_LENGTH; }
