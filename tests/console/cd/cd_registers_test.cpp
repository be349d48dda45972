#include "console/risc/register_space.h"

namespace {

using CdRegisters = ConsoleTest;

constexpr uint32_t DS_DATA = 0xDFFF0A;

// Byte accesses and long reads of the window never reach the controller: bytes are read from the cartridge beneath
// it, a byte write is an error, and a long read finds an open bus.
TEST_F(CdRegisters, EachAnswersAtItsOwnWidthsOnly) {
    const Addresses window = every(1, 0xDFFF00, 0xDFFFFF);
    EXPECT_EQ(answering(window, mem_read8), window);
    EXPECT_EQ(answering(window, [](uint32_t address) { mem_write8(address, 0); }), Addresses{});
    EXPECT_EQ(answering(window, mem_read16), Addresses{DS_DATA});
    EXPECT_EQ(answering(window, [](uint32_t address) { mem_write16(address, 0); }), Addresses{DS_DATA});
    EXPECT_EQ(answering(window, mem_read32), window);
    EXPECT_EQ(answering(window, [](uint32_t address) { mem_write32(address, 0); }),
              (Addresses{0xDFFF00, 0xDFFF04, 0xDFFF10, 0xDFFF2C}));
}

TEST_F(CdRegisters, TheDriveEchoesEachCommandOnce) {
    EXPECT_EQ(mem_read16(DS_DATA), 0U);
    for (const auto& [command, echo] : {std::pair{0x1500U, 0x1700U}, {0x1434, 0x1434}, {0x0034, 0x0034}}) {
        const uint32_t word = command;
        EXPECT_EQ(printed_text([&] { mem_write16(DS_DATA, word); }), formatted("Write16 DS_DATA, %04X\n", word));
        EXPECT_EQ(mem_read16(DS_DATA), echo);
        EXPECT_EQ(mem_read16(DS_DATA), 0U);
    }
    for (const uint32_t address : {0xDFFF00, 0xDFFF04, 0xDFFF10, 0xDFFF2C}) {
        EXPECT_EQ(printed_text([&] { mem_write32(address, 1); }), "");
    }
}

}  // namespace
