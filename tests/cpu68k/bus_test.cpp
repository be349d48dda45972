#include "cpu68k/machine.h"

namespace {

using testing::ElementsAre;

class Bus : public Machine {
protected:
    // Eight bytes of host memory at 2000, ahead of a bus function for 1000-2FFF that remembers its last address.
    // Without the host memory, the maps hold the bus function alone.
    void install_small_maps(bool with_host_memory = true) {
        const M68kReadRegion* read_map = &reads[with_host_memory ? 0 : 1];
        const M68kWriteRegion* write_map = &writes[with_host_memory ? 0 : 1];
        m68k_set_read8_map(read_map);
        m68k_set_read16_map(read_map);
        m68k_set_read32_map(read_map);
        m68k_set_write8_map(write_map);
        m68k_set_write16_map(write_map);
        m68k_set_write32_map(write_map);
        called = 0;
    }

    static inline uint32_t called;
    std::vector<uint8_t> host = std::vector<uint8_t>(8);
    const std::array<M68kReadRegion, 3> reads{
        {{0x2000, 0x2007, host.data()}, {0x1000, 0x2FFF, nullptr, [](uint32_t address) { return called = address; }}}};
    const std::array<M68kWriteRegion, 3> writes{
        {{0x2000, 0x2007, host.data()},
         {0x1000, 0x2FFF, nullptr, [](uint32_t address, uint32_t) { called = address; }}}};
};

TEST_F(Bus, InstructionsMakeTheirAccessesInOrder) {
    const std::vector<std::tuple<const char*, Words, std::vector<std::string>>> cases{
        {"MOVE.L (A0),(A1)", {0x2290}, {"r32 2000", "w32 3001=0"}},
        {"MOVE.B D0,abs.W", {0x11C0, 0x8000}, {"w8 ff8000=78"}},
        {"AND.W D0,(A0)+", {0xC158}, {"r16 2000", "w16 2000=0"}},
        {"CMPI.L #,(A0)", {0x0C90, 1, 2}, {"r32 2000"}},
        {"CLR.L -(A0)", {0x42A0}, {"r32 1ffc", "w32 1ffc=0"}},
        {"ST (A0)", {0x50D0}, {"r8 2000", "w8 2000=ff"}},
        {"MOVE SR,(A0)", {0x40D0}, {"r16 2000", "w16 2000=2700"}},
        {"TAS (A0)", {0x4AD0}, {"r8 2000", "w8 2000=80"}},
        {"BCLR #0,(A0)", {0x0890, 0}, {"r8 2000", "w8 2000=0"}},
        {"BTST #0,(A0)", {0x0810, 0}, {"r8 2000"}},
        {"ADDX.W -(A0),-(A1)", {0xD348}, {"r16 1ffe", "r16 2fff", "w16 2fff=0"}},
        {"SBCD -(A0),-(A0)", {0x8108}, {"r8 1fff", "r8 1ffe", "w8 1ffe=0"}},
        {"CMPM.W (A0)+,(A1)+", {0xB348}, {"r16 2000", "r16 3001"}},
        {"MOVEM.W D0/A0,-(A0)", {0x48A0, 0x8080}, {"w16 1ffe=2000", "w16 1ffc=5678"}},
        {"MOVEM.L (A0)+,D0/A0", {0x4CD8, 0x0101}, {"r32 2000", "r32 2004"}},
        {"MOVEP.L D0,0(A0)", {0x01C8, 0}, {"w8 2000=12", "w8 2002=34", "w8 2004=56", "w8 2006=78"}},
        {"PEA (A1)", {0x4851}, {"w32 7ffc=ff003001"}},
        {"RTE", {0x4E73}, {"r16 8000", "r32 8002"}},
    };
    for (const auto& [name, code, expected] : cases) {
        step(code, "d0=12345678 a0=2000 a1=ff003001");
        EXPECT_EQ(accesses, expected) << name;
    }
}

TEST_F(Bus, HostMemoryHoldsWordsInTheHostsByteOrder) {
    install_small_maps();
    m68k_write32(0xFF002000, 0x12345678);
    m68k_write16(0x2004, 0xFFFF9ABC);
    m68k_write8(0x2007, 0xFFFFFFDE);
    EXPECT_THAT(host, ElementsAre(0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A, 0xDE, 0x00));
    EXPECT_EQ(m68k_read8(0x2001), 0x34);
    EXPECT_EQ(m68k_read16(0x2002), 0x5678);
    EXPECT_EQ(m68k_read32(0x2002), 0x56789ABC);
    EXPECT_EQ(called, 0);
}

TEST_F(Bus, AWriteFunctionIsHandedTheWholeValue) {
    m68k_write8(0x2000, 0x12345678);
    m68k_write16(0x2000, 0x9ABCDEF0);
    EXPECT_THAT(accesses, ElementsAre("w8 2000=12345678", "w16 2000=9abcdef0"));
}

TEST_F(Bus, TheFirstRegionThatHoldsAnAddressAnswers) {
    install_small_maps();
    for (const uint32_t address : {0x1000, 0x1FFF, 0x2008, 0x2FFF}) {
        EXPECT_EQ(m68k_read32(0xFF000000 | address), address);
        called = 0;
        m68k_write8(0xFF000000 | address, 0);
        EXPECT_EQ(called, address);
    }
}

TEST_F(Bus, AnAddressInNoRegionReadsAsOnesAndIgnoresWrites) {
    for (const bool with_host_memory : {true, false}) {
        power_on();
        install_small_maps(with_host_memory);
        m68k_write32(0x3000, 0);
        EXPECT_EQ(m68k_read8(0x0FFF), 0xFF);
        EXPECT_EQ(m68k_read32(0x3000), 0xFFFFFFFF);
        load({0x3050});  // MOVEA.W (A0),A0
        m68k_exec(0);
        expect_state("a0=ffffffff");
        EXPECT_EQ(called, 0) << with_host_memory;
    }
}

TEST_F(Bus, AnAccessNeverReachesBeyondItsRegionsHostMemory) {
    install_small_maps();
    m68k_write32(0x2006, 0x12345678);
    m68k_write16(0x2007, 0x9999);
    EXPECT_THAT(host, ElementsAre(0, 0, 0, 0, 0, 0, 0x34, 0x12));
    EXPECT_EQ(m68k_read32(0x2006), 0x1234FFFF);
    EXPECT_EQ(m68k_read16(0x2007), 0xFFFF);
}

TEST_F(Bus, EachKindOfAccessHasItsOwnMap) {
    const std::array before{m68k_get_read8_map(), m68k_get_read32_map()};
    m68k_set_read16_map(reads.data());
    m68k_set_write32_map(writes.data());
    EXPECT_EQ(before, (std::array{m68k_get_read8_map(), m68k_get_read32_map()}));
    EXPECT_EQ(m68k_get_read16_map(), reads.data());
    EXPECT_EQ(m68k_get_write32_map(), writes.data());
    for (const auto read : {m68k_read8, m68k_read16, m68k_read32}) read(0x2000);
    for (const auto write : {m68k_write8, m68k_write16, m68k_write32}) write(0x2000, 1);
    EXPECT_THAT(accesses, ElementsAre("r8 2000", "r32 2000", "w8 2000=1", "w16 2000=1"));
}

}  // namespace
