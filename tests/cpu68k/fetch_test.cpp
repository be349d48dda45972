#include <cstring>
#include <deque>

#include "cpu68k/machine.h"

namespace {

class Fetch : public Machine {
protected:
    // Adds a region to an otherwise empty map. Its memory is exactly as large as its code, for the sanitizer to guard.
    const uint8_t* add_region(uint32_t address, const Words& code) {
        std::vector<uint8_t>& host = hosts_.emplace_back(2 * code.size());
        std::memcpy(host.data(), code.data(), host.size());
        map_.insert(map_.end() - 1, {address, static_cast<uint32_t>(address + host.size() - 1), host.data()});
        m68k_set_fetch_map(map_.data());
        return host.data();
    }

private:
    std::deque<std::vector<uint8_t>> hosts_;
    std::vector<m68k_fetch_region> map_{1};
};

TEST_F(Fetch, APointerIsFoundByTheLow24Bits) {
    const uint8_t* host = add_region(0xE00000, Words(8));
    EXPECT_EQ(m68k_fetch_pointer(0xE00000), host);
    EXPECT_EQ(m68k_fetch_pointer(0xFFE0000F), host + 15);
    EXPECT_EQ(m68k_fetch_pointer(0xE00010), nullptr);
    EXPECT_EQ(m68k_fetch_pointer(0xDFFFFF), nullptr);
}

TEST_F(Fetch, AJumpThatLeadsNowhereEndsTheSliceUnchargedAndEveryLaterOne) {
    const std::vector<std::tuple<const char*, uint16_t, const char*>> cases{
        {"JMP (A0)", 0x4ED0, "a7=8000"},
        {"JSR (A0)", 0x4E90, "a7=8000 @7ffc=00000000"},
        {"RTS", 0x4E75, "a7=8004"},
        {"RTR", 0x4E77, "a7=8006 ccr=V"},
        {"RTE", 0x4E73, "a7=8006 sr=0002"},
        {"TRAP #0", 0x4E40, "a7=7ffa"},
        {"ILLEGAL", 0x4AFC, "@7ffa=270000001000"},
    };
    for (const auto& [name, word, state] : cases) {
        for (const int budget : {60, -1}) {
            SCOPED_TRACE(name);
            power_on();
            load({word});
            set("a0=ff020002 @8000=000200020002 @10=ff020002 @80=ff020002");
            for (int slice = 0; slice < 2; slice++) {
                EXPECT_EQ(m68k_exec(budget), M68K_UNMAPPED_PC);
                EXPECT_EQ(m68k_cycles_done(), 0);
                EXPECT_EQ(m68k_context.status, 0);
                expect_state(std::string{"pc=20002 "} + state);
            }
        }
    }
}

TEST_F(Fetch, CodeRunsToTheLastWordOfItsRegionAndNoFurther) {
    add_region(CODE, Words(20, 0x5280));  // ADDQ.L #1,D0
    EXPECT_EQ(m68k_exec(1000), M68K_UNMAPPED_PC);
    EXPECT_EQ(m68k_cycles_done(), 20 * 8);
    expect_state("d0=14 pc=1028");
}

TEST_F(Fetch, ExtensionWordsThatNoRegionHoldsReadAsOnes) {
    add_region(CODE, {NOP, NOP, NOP, 0x23FC, 0x1234, 0x5678, 0x0080});  // MOVE.L #,abs.L without its last word
    EXPECT_EQ(m68k_exec(1000), M68K_UNMAPPED_PC);
    EXPECT_THAT(accesses, testing::ElementsAre("w32 80ffff=12345678"));
}

TEST_F(Fetch, AnInstructionMayReachIntoTheNextRegion) {
    add_region(0x1004, {0x5678, 0x7201});  // MOVEQ #1,D1
    add_region(0x1000, {0x203C, 0x1234});  // MOVE.L #,D0
    EXPECT_EQ(m68k_exec(12), M68K_OK);
    expect_state("d0=12345678 d1=1 pc=1008");
}

TEST_F(Fetch, ABranchOutOfItsRegionIsMappedAgain) {
    add_region(0x1000, {0x6000, 0xF7FE, NOP, NOP, NOP, NOP});  // BRA.W $800
    add_region(0x0800, {0x7001, 0x60FA, NOP, NOP, NOP, NOP});  // MOVEQ #1,D0; BRA.S $7FE
    EXPECT_EQ(m68k_exec(1000), M68K_UNMAPPED_PC);
    expect_state("d0=1 pc=7fe");
}

TEST_F(Fetch, ThePcRunsOnFromTheTopOfTheAddressSpaceToItsBottom) {
    add_region(0xFFFFF0, Words(8, NOP));
    add_region(0, Words(8, NOP));
    set("pc=fffff0");
    EXPECT_EQ(m68k_exec(36), M68K_OK);
    expect_state("pc=1000004");
}

TEST_F(Fetch, AnEarlierRegionShadowsALaterOneFromEitherSide) {
    add_region(0x1020, Words(2, 0x5281));  // ADDQ.L #1,D1
    Words code(32, 0x5280);                // ADDQ.L #1,D0
    code.front() = 0x5281;                 // So that code from the wrong place shows.
    code.back() = 0x60E0;                  // BRA.S $1020
    add_region(0x1000, code);
    m68k_exec(31 * 8 + 10 + 8);
    expect_state("d0=1c d1=5 pc=1024");
}

TEST_F(Fetch, AnOddPcNeverReadsBeyondItsRegion) {
    add_region(CODE, Words(8, 0x2323));  // MOVE.L -(A3),-(A1), whichever way its bytes are paired
    set("pc=1001");
    EXPECT_EQ(m68k_exec(1000), M68K_UNMAPPED_PC);
    expect_state("a3=ffffffe4 @7ffc=0000100f pc=402c");  // The last, half missing word is of line F.
}

}  // namespace
