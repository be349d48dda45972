// Builds the small 68000 programs that drive the console in tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "support/bytes.h"

class M68kProgram {
public:
    explicit M68kProgram(uint32_t origin) : origin_(origin) {}

    uint32_t origin() const { return origin_; }
    uint32_t here() const { return origin_ + bytes_.size(); }
    const Bytes& bytes() const { return bytes_; }

    M68kProgram& words(std::initializer_list<uint16_t> words);

    M68kProgram& write16(uint32_t address, uint16_t value);
    M68kProgram& write32(uint32_t address, uint32_t value);
    M68kProgram& write_block(uint32_t address, std::span<const uint8_t> bytes);  // As longs, padded with zeros.
    M68kProgram& copy16(uint32_t from, uint32_t to);
    M68kProgram& copy32(uint32_t from, uint32_t to);
    M68kProgram& increment32(uint32_t address);

    // Registers 0 to 7 are D0-D7, and 8 to 15 are A0-A7.
    M68kProgram& set_register(int index, uint32_t value);

    M68kProgram& call(uint32_t address);
    M68kProgram& jump(uint32_t address);
    M68kProgram& loop_forever();
    M68kProgram& enable_interrupts();
    M68kProgram& return_from_interrupt();

private:
    M68kProgram& with_longs(uint16_t instruction, std::initializer_list<uint32_t> longs);

    uint32_t origin_;
    Bytes bytes_;
};
