#include "support/m68k_program.h"

#include "console/bits.h"

M68kProgram& M68kProgram::words(std::initializer_list<uint16_t> words) {
    for (const uint16_t word : words) append_be16(bytes_, word);
    return *this;
}

M68kProgram& M68kProgram::with_longs(uint16_t instruction, std::initializer_list<uint32_t> longs) {
    append_be16(bytes_, instruction);
    for (const uint32_t value : longs) append_be32(bytes_, value);
    return *this;
}

M68kProgram& M68kProgram::write16(uint32_t address, uint16_t value) {
    return words({0x33FC, value, high_word(address), low_word(address)});  // MOVE.W #value,address
}

M68kProgram& M68kProgram::write32(uint32_t address, uint32_t value) {
    return with_longs(0x23FC, {value, address});  // MOVE.L #value,address
}

M68kProgram& M68kProgram::write_block(uint32_t address, std::span<const uint8_t> bytes) {
    for (size_t offset = 0; offset < bytes.size(); offset += 4) {
        uint32_t value = 0;
        for (size_t i = offset; i < offset + 4; i++) value = value << 8 | (i < bytes.size() ? bytes[i] : 0);
        write32(address + offset, value);
    }
    return *this;
}

M68kProgram& M68kProgram::copy16(uint32_t from, uint32_t to) {
    return with_longs(0x33F9, {from, to});  // MOVE.W from,to
}

M68kProgram& M68kProgram::copy32(uint32_t from, uint32_t to) {
    return with_longs(0x23F9, {from, to});  // MOVE.L from,to
}

M68kProgram& M68kProgram::increment32(uint32_t address) {
    return with_longs(0x52B9, {address});  // ADDQ.L #1,address
}

M68kProgram& M68kProgram::set_register(int index, uint32_t value) {
    return with_longs(0x203C | (index % 8) << 9 | (index / 8) << 6, {value});  // MOVE.L or MOVEA.L #value,Rn
}

M68kProgram& M68kProgram::call(uint32_t address) {
    return with_longs(0x4EB9, {address});  // JSR address
}

M68kProgram& M68kProgram::jump(uint32_t address) {
    return with_longs(0x4EF9, {address});  // JMP address
}

M68kProgram& M68kProgram::loop_forever() {
    return words({0x60FE});  // BRA.S to itself
}

M68kProgram& M68kProgram::enable_interrupts() {
    return words({0x46FC, 0x2000});  // MOVE #$2000,SR
}

M68kProgram& M68kProgram::return_from_interrupt() {
    return words({0x4E73});  // RTE
}
