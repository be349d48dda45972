#include "console/cd/cd_bios.h"

#include <functional>
#include <vector>

#include "console/cd/disc_test.h"
#include "console/rom.h"
#include "cpu68k/m68k.h"
#include "hostservices/settings.h"

namespace {

constexpr uint32_t BOOT_ADDRESS = 0x4000;
constexpr uint32_t BUFFER = 0x10000;
constexpr uint32_t TOC = 0x2C00;
constexpr uint32_t FLAG = 0x3E00;

constexpr uint32_t entry(int function) { return 0x3000 + 6 * (function - 1); }
constexpr uint32_t READ = entry(11);
constexpr uint32_t GET_POINTER = entry(14);
constexpr uint32_t SEARCH_MODE = entry(17);
constexpr uint32_t DIRECT_MODE = entry(18);

// The data track follows five sectors in the file, and lies at 2:16:03 on the disc.
constexpr uint32_t DATA_IN_FILE = 0x000005;
constexpr uint32_t DATA_ON_DISC = 0x021003;
constexpr uint32_t DATA_SECTOR = (2 * 60 + 16) * 75 + 3;

Bytes part(const Bytes& bytes, size_t offset, size_t count) {
    return {bytes.begin() + offset, bytes.begin() + offset + count};
}

class CdBios : public DiscTest {
protected:
    void boot(int version = 3) {
        program.loop_forever();
        insert(disc_image({{{.data = Bytes(4 * SECTOR), .pregap = 2}},
                           {{.data = boot_track_data(BOOT_ADDRESS, program.bytes()), .start = 9000},
                            {.data = data, .start = DATA_SECTOR, .pregap = 1}}},
                          version));
        cdhle_boot();
    }

    M68kProgram& read(uint32_t time_code, uint32_t count) {
        program.set_register(M68K_D0, time_code).set_register(M68K_A0, BUFFER).set_register(M68K_A1, BUFFER + count);
        return program.call(READ);
    }

    // The same call from outside the program, between two frames.
    static void read_now(uint32_t time_code, uint32_t count) {
        m68k_context.regs[M68K_D0] = time_code;
        m68k_context.regs[M68K_A0] = BUFFER;
        m68k_context.regs[M68K_A1] = BUFFER + count;
        mem_write32(CDHLE_CALL_ADDRESS, 11);
    }

    static uint32_t progress() {
        m68k_context.regs[M68K_A1] = 1;
        mem_write32(CDHLE_CALL_ADDRESS, 14);
        EXPECT_EQ(m68k_context.regs[M68K_A1], 0U);
        return m68k_context.regs[M68K_A0];
    }

    M68kProgram program{BOOT_ADDRESS};
    Bytes data = counting_bytes(12 * SECTOR);
};

TEST_F(CdBios, ADirectReadTakesSeveralFramesInBothVersions) {
    program.call(DIRECT_MODE);
    read(DATA_ON_DISC, 12000);
    for (const int version : {2, 3}) {
        put_bytes(BUFFER, Bytes(13000));
        boot(version);
        for (const uint32_t arrived : {5880, 11760, 12000, 12000}) {
            system_run_frame();
            EXPECT_EQ(get_bytes(BUFFER, arrived), part(data, 0, arrived));
            EXPECT_EQ(mem_read16(BUFFER + arrived), 0U);
            EXPECT_EQ(progress(), BUFFER + arrived + 4);
        }
    }
}

TEST_F(CdBios, AProgramSeesItsReadsProgress) {
    const uint32_t poll = read(DATA_ON_DISC, 5880).here();
    program.call(GET_POINTER).words({0x23C8, 0x0000, 0x1000}).jump(poll);  // MOVE.L A0,$1000
    boot();
    system_run_frame();
    EXPECT_EQ(mem_read32(0x1000), 0U);
    system_run_frame();
    EXPECT_EQ(mem_read32(0x1000), 0x116FCU);
}

TEST_F(CdBios, ASeekMovesTheDiscAndTransfersNothing) {
    read(0x80000000 | (DATA_ON_DISC + 1), 100);
    boot();
    run_frames(2);
    EXPECT_EQ(cdimage_read_le16(), make_word(data[SECTOR], data[SECTOR + 1]));
    EXPECT_EQ(get_bytes(BUFFER, 100), Bytes(100));
}

TEST_F(CdBios, ASeekRedirectsATransferUnderWay) {
    read(DATA_ON_DISC, 20000);
    boot();
    system_run_frame();
    read_now(0x80000000 | (DATA_ON_DISC + 1), 99);
    system_run_frame();
    EXPECT_EQ(get_bytes(BUFFER, 100), part(data, SECTOR, 100));  // The odd count ends in a whole word.

    read_now(0x80000000 | DATA_ON_DISC, 99);  // The transfer is over, and stays so.
    system_run_frame();
    EXPECT_EQ(get_bytes(BUFFER, 100), part(data, SECTOR, 100));
}

TEST_F(CdBios, AReadThatEndsBeforeItStartsTransfersNothing) {
    read(DATA_ON_DISC, -100);
    boot();
    run_frames(2);
    EXPECT_EQ(get_bytes(BUFFER - 100, 200), Bytes(200));
}

TEST_F(CdBios, ASearchReadStartsBehindItsMarkerAndFoldsEachFrameByItsMask) {
    constexpr size_t MARKER = 7000;
    constexpr size_t PAYLOAD = MARKER + 64;
    std::fill_n(data.begin() + MARKER, 64, 0xFF);
    program.call(SEARCH_MODE).set_register(M68K_D1, 0xFFFFFFFF).set_register(M68K_D2, 12);
    read(DATA_IN_FILE, 5880 + 100);
    boot();

    system_run_frame();
    EXPECT_EQ(progress(), 0U);
    system_run_frame();
    EXPECT_EQ(progress(), BUFFER);
    run_frames(2);
    EXPECT_EQ(get_bytes(BUFFER, 1784), part(data, PAYLOAD + 4096, 1784));
    EXPECT_EQ(get_bytes(BUFFER + 1784, 4096 - 1784), part(data, PAYLOAD + 1784, 4096 - 1784));
    EXPECT_EQ(get_bytes(BUFFER + 4096, 1784), Bytes(1784));
    EXPECT_EQ(get_bytes(BUFFER + 5880, 100), part(data, PAYLOAD + 5880, 100));
}

TEST_F(CdBios, AReadKeepsNothingOfTheOneBefore) {
    constexpr uint32_t FIRST_LONG = 0x01020304;
    program.call(SEARCH_MODE).set_register(M68K_D1, FIRST_LONG).set_register(M68K_D2, 4);
    read(DATA_IN_FILE, 1000);
    boot();
    run_frames(2);

    m68k_context.regs[M68K_D2] = 0;
    read_now(DATA_IN_FILE, 1000);
    EXPECT_EQ(progress(), 0U);
    run_frames(2);
    EXPECT_EQ(get_bytes(BUFFER, 1000), part(data, 64, 1000));

    mem_write32(CDHLE_CALL_ADDRESS, 18);
    EXPECT_EQ(progress(), 0U);
    read_now(DATA_ON_DISC, 1000);
    system_run_frame();
    EXPECT_EQ(get_bytes(BUFFER, 1000), part(data, 0, 1000));
}

TEST_F(CdBios, ASearchThatFindsNothingEndsWithTheFile) {
    program.call(SEARCH_MODE).set_register(M68K_D1, 0xFFFFFFFE);
    read(DATA_IN_FILE, 100);
    boot();
    EXPECT_EQ(fatal_text([] { run_frames(5); }), "CD: eof in cdimage_find_dword\n");
}

TEST_F(CdBios, TheTableOfContentsListsEveryTrackAndCanBeWrittenAgain) {
    Bytes expected{
        0, 0, 1, 4, 2, 2, 16, 15,  // Three tracks in two sessions; the lead-out.
        1, 0, 0, 2, 0, 0, 0,  2,   //
        2, 0, 0, 4, 1, 0, 0,  1,   //
        3, 0, 0, 6, 1, 0, 0,  11,
    };
    expected.resize(1024);
    boot();
    EXPECT_EQ(get_bytes(TOC, 1024), expected);
    for (const int function : {17, 18, 19}) {
        put_bytes(TOC, counting_bytes(1024));
        mem_write32(CDHLE_CALL_ADDRESS, function);
        EXPECT_EQ(get_bytes(TOC, 1024), expected) << function;
    }
}

TEST_F(CdBios, TheTableOfContentsStopsShortOfTheEntryPoints) {
    DiscSession second(99);
    second[0].data = boot_track_data(BOOT_ADDRESS, {0x60, 0xFE});
    insert(disc_image({DiscSession(99), second, {}}));
    cdhle_boot();
    EXPECT_EQ(get_bytes(TOC, 8), (Bytes{0, 0, 1, 199, 3, 0, 0, 0}));
    EXPECT_EQ(mem_read8(TOC + 8 * 127), 127U);
    EXPECT_EQ(get_bytes(entry(1), 12), (Bytes{0x60, 0x76, 0x4E, 0x71, 0x04, 0x03, 0x60, 0x00, 0x00, 0x84, 0x4E, 0x71}));
}

TEST_F(CdBios, TheEntriesWithNothingToDoLeaveRegistersAndMemoryAlone) {
    for (int index = 0; index < 15; index++) program.set_register(index, 0x100 * index);
    for (const int function : {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 15}) program.call(entry(function));
    const uint32_t end = program.here();
    put_bytes(0x10080, Bytes(4, 0x55));
    boot();
    const Bytes below_stack(main_ram.span().begin(), main_ram.span().end() - 8);

    system_run_frame();
    EXPECT_EQ(m68k_get_pc(), end);
    for (uint32_t index = 0; index < 15; index++) EXPECT_EQ(m68k_context.regs[index], 0x100 * index);
    EXPECT_TRUE(std::ranges::equal(below_stack, main_ram.span().first(below_stack.size())));
}

TEST_F(CdBios, TheFunctionsThatAreNotEmulatedAreFatal) {
    for (const auto& [function, report] : {std::pair{1, "CD: cdhle_cdinit unimplemented\n"},
                                           {9, "CD: cdhle_cdpaus unimplemented\n"},
                                           {0, "CD: Unknown CD function 0\n"},
                                           {20, "CD: Unknown CD function 20\n"},
                                           {-1, "CD: Unknown CD function -1\n"}}) {
        EXPECT_EQ(fatal_text([value = function] { mem_write32(CDHLE_CALL_ADDRESS, value); }), report);
    }
    program.call(entry(16));
    boot();
    EXPECT_EQ(fatal_text(system_run_frame), "CD: cdhle_cdgetoc unimplemented\n");
}

TEST_F(CdBios, TheFlagIsClearedEachFrameButOnlyWithADiscInTheDrive) {
    program.call(entry(6)).copy32(FLAG, 0x1000);
    boot();
    system_run_frame();
    EXPECT_EQ(mem_read32(0x1000), 0x00010000U);
    EXPECT_EQ(mem_read32(FLAG), 0U);

    cdimage_close();
    mem_write32(FLAG, 0x12345678);
    system_run_frame();
    EXPECT_EQ(mem_read32(FLAG), 0x12345678U);
}

TEST_F(CdBios, OnlyAProgramBootedFromTheDiscHasItsFlagCleared) {
    settings.eeprom_folder = folder.path();
    M68kProgram game{CARTRIDGE_CODE_ADDRESS};
    game.loop_forever();
    const RomImage cartridge = rom_parse_image(folder.write("game.jag", cartridge_image(game.bytes()))).value();
    const RomImage raw{.path = "", .bytes = {0x60, 0xFE}, .load = 0x5000, .start = 0x5000};
    const RomImage beyond_ram{.path = "", .bytes = Bytes(1024), .load = 0x200000, .start = 0x4000};
    const auto open = [](const RomImage& image) { return [&image] { EXPECT_TRUE(rom_load_image(image)); }; };
    const auto refuse = [&] { EXPECT_FALSE(rom_load_image(beyond_ram)); };

    struct Case {
        const char* after;
        std::vector<std::function<void()>> steps;
        bool cleared;
    };
    const std::vector<Case> cases{
        {"the boot", {}, true},
        {"a reset", {system_reset}, true},
        {"a refused image", {refuse}, true},
        {"a cartridge", {open(cartridge)}, false},
        {"a raw program", {open(raw)}, false},
        {"a cartridge and a new boot", {open(cartridge), cdhle_boot}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        boot();
        for (const auto& step : c.steps) step();
        mem_write32(FLAG, 0x12345678);
        run_frames(3);
        EXPECT_EQ(mem_read32(FLAG), c.cleared ? 0U : 0x12345678U);
    }
}

TEST_F(CdBios, AResetEndsTheReadOrSearchUnderWay) {
    constexpr uint32_t COUNT = 20000;
    constexpr uint32_t UNREACHED = BUFFER + CD_BYTES_PER_FRAME;  // Beyond the first frame of a read.
    constexpr uint32_t WORD = UNREACHED + 120;
    std::fill_n(data.begin() + 7000, 64, 0xFF);  // A marker that a search finds on its second frame.
    for (const auto& [mode, time_code] : {std::pair{DIRECT_MODE, DATA_ON_DISC}, {SEARCH_MODE, DATA_IN_FILE}}) {
        SCOPED_TRACE(mode == DIRECT_MODE ? "read" : "search");
        program = M68kProgram{BOOT_ADDRESS};
        program.call(mode).set_register(M68K_D1, 0xFFFFFFFF).set_register(M68K_D2, 0);
        read(time_code, COUNT);
        put_bytes(BUFFER, Bytes(COUNT));
        boot();
        system_run_frame();

        M68kProgram restarted{BOOT_ADDRESS};
        restarted.write16(WORD, 0x600D).loop_forever();
        put_bytes(BOOT_ADDRESS, restarted.bytes());
        system_reset();
        run_frames(3);
        Bytes expected(BUFFER + COUNT - UNREACHED);
        expected[WORD - UNREACHED] = 0x60;
        expected[WORD - UNREACHED + 1] = 0x0D;
        EXPECT_EQ(get_bytes(UNREACHED, expected.size()), expected);
        EXPECT_TRUE(cdimage_is_open());
    }
}

TEST_F(CdBios, LoadingAnImageEndsTheTransferAndKeepsTheDisc) {
    read(DATA_ON_DISC, 20000);
    boot();
    system_run_frame();
    ASSERT_TRUE(rom_load_image({.path = "", .bytes = {0x60, 0xFE}, .load = 0x5000, .start = 0x5000}));
    system_run_frame();
    EXPECT_EQ(get_bytes(BUFFER + 5880, 5880), Bytes(5880));
    EXPECT_TRUE(cdimage_is_open());
}

TEST_F(CdBios, BootingEndsTheTransfer) {
    boot();
    read_now(DATA_ON_DISC, 20000);
    cdhle_boot();
    system_run_frame();
    EXPECT_EQ(progress(), 0U);
}

TEST_F(CdBios, BootCodeOfAnyLengthLandsByteForByte) {
    const Bytes code = counting_bytes(101);
    insert(bootable_disc_image(0x900001, code));
    cdhle_boot();
    EXPECT_EQ(get_bytes(0x900001, code.size()), code);
    EXPECT_EQ(start_address, 0x900001U);
}

}  // namespace
