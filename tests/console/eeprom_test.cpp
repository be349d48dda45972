#include "console/eeprom.h"

#include <filesystem>

#include "console/cd/cd_bios.h"
#include "console/cd/cd_image.h"
#include "console/rom.h"
#include "hostservices/settings.h"
#include "support/console_test.h"
#include "support/images.h"

namespace {

constexpr uint32_t DATA_OUT = 0xF14000;
constexpr uint32_t CLOCK = 0xF14800;
constexpr uint32_t CHIP_SELECT = 0xF15000;

constexpr uint32_t READ = 0b110'000000;
constexpr uint32_t WRITE = 0b101'000000;
constexpr uint32_t EWEN = 0b100'110000;
constexpr uint32_t EWDS = 0b100'000000;

void send(uint32_t value, int count) {
    while (count-- > 0) mem_write16(CLOCK, 0xFFFE | bit(value, count));
}

void command(uint32_t bits) {
    EXPECT_EQ(mem_read16(CHIP_SELECT), 1U);
    send(bits, 9);
}

uint16_t read_word(uint32_t address) {
    command(READ | address);
    uint16_t word = 0;
    for (int i = 0; i < 16; i++) word = word << 1 | (mem_read16(DATA_OUT) & 1);
    return word;
}

void save_word(uint32_t address, uint16_t word) {
    command(WRITE | address);
    send(word, 16);
    command(EWDS);
}

Bytes save_file_starting(const Bytes& start) {
    Bytes file = start;
    file.resize(128, 0xFF);
    return file;
}

class Eeprom : public ConsoleTest {
protected:
    Eeprom() { settings.eeprom_folder = folder.path(); }
    ~Eeprom() override { cdimage_close(); }

    void load(const std::string& name, const Bytes& file = cartridge_image({})) const {
        ASSERT_TRUE(rom_load_image(rom_parse_image(folder.write(name, file)).value()));
    }

    TemporaryFolder folder;
};

TEST_F(Eeprom, AGamesSaveSurvivesARestart) {
    M68kProgram game{CARTRIDGE_CODE_ADDRESS};
    const auto clock_in = [&](uint32_t value, int count) {
        game.copy16(CHIP_SELECT, 0x2000);
        while (count-- > 0) game.write16(CLOCK, bit(value, count));
    };
    clock_in(READ | 1, 9);
    for (int i = 0; i < 16; i++) game.copy16(DATA_OUT, 0x1000 + 2 * i);
    clock_in(EWEN, 9);
    clock_in((WRITE | 1) << 16 | 0x8421, 25);
    clock_in(EWDS, 9);
    game.loop_forever();

    const auto play = [&] {
        load("game.v1.jag", cartridge_image(game.bytes()));
        system_run_frame();
        uint16_t found = 0;
        for (int i = 0; i < 16; i++) found = found << 1 | (mem_read16(0x1000 + 2 * i) & 1);
        return found;
    };
    EXPECT_EQ(play(), 0xFFFF);
    EXPECT_EQ(read_file(folder.path("game.v1.epr")), save_file_starting({0xFF, 0xFF, 0x21, 0x84}));
    system_init();
    EXPECT_EQ(play(), 0x8421);
}

TEST_F(Eeprom, OnlyTheWriteDisableCommandSaves) {
    load("game.jag");
    command(EWEN);
    send(WRITE | 2, 9);  // EWEN leaves no bits behind, so this needs no chip select.
    send(0x1234, 16);
    command(EWEN);
    system_reset();
    EXPECT_EQ(read_word(2), 0x1234);
    EXPECT_FALSE(std::filesystem::exists(folder.path("game.epr")));
}

TEST_F(Eeprom, WordAndLongReadsClockDataOutButByteReadsDoNot) {
    eeprom_words[5] = 0x4000;
    command(READ | 5);
    mem_read8(DATA_OUT);
    EXPECT_EQ(mem_read32(DATA_OUT), 0xFFFEFFFF);
    EXPECT_EQ(mem_read16(DATA_OUT), 0xFFFFU);
    for (int i = 0; i < 14; i++) EXPECT_EQ(mem_read16(DATA_OUT), 0xFFFEU);
    EXPECT_EQ(mem_read16(DATA_OUT), 0xFFFFU);
}

TEST_F(Eeprom, AChipSelectAbandonsAWrite) {
    eeprom_words[2] = 0xFFFF;
    command(WRITE | 2);
    send(0b101, 3);
    EXPECT_EQ(read_word(2), 0xA000);
}

TEST_F(Eeprom, WhatItDoesNotUnderstandIsFatal) {
    for (const uint32_t bits : {0b011'000001, 0b111'000000, 0b100'010000, 0b100'100000}) {
        EXPECT_EQ(fatal_text([&] { command(bits); }), formatted("Unknown eeprom command %04X\n", bits));
    }
    read_word(0);
    EXPECT_EQ(fatal_text([] { send(WRITE, 9); }), "Unknown eeprom command 01C0\n");
    command(READ);
    EXPECT_EQ(fatal_text([] { send(0, 1); }), "Unknown eeprom mode: 1 !\n");
}

TEST_F(Eeprom, OneGamesSaveDoesNotLeakIntoAnother) {
    folder.write("long.epr", Bytes(200, 0x11));
    folder.write("short.epr", Bytes{0x34, 0x12, 0x56});
    load("long.jag");
    EXPECT_EQ(read_word(63), 0x1111);
    load("short.jag");
    EXPECT_THAT((std::array{read_word(0), read_word(1), read_word(2)}), testing::ElementsAre(0x1234, 0xFF56, 0xFFFF));
    load("new.jag");
    EXPECT_EQ(read_word(0), 0xFFFF);
}

TEST_F(Eeprom, AProgramOrADiscCannotOverwriteTheLastCartridgesFile) {
    const Bytes saved = save_file_starting({0x34, 0x12});
    folder.write("game.epr", saved);

    load("game.jag");
    load("program.bin", jagr_image(0x4000, 0x4000, {}));
    save_word(0, 1);
    EXPECT_EQ(read_file(folder.path("game.epr")), saved);

    load("game.jag");
    ASSERT_TRUE(cdimage_open(folder.write("disc.cdi", bootable_disc_image(0x4000, {0x60, 0xFE}))));
    cdhle_boot();
    save_word(0, 1);
    EXPECT_EQ(read_file(folder.path("game.epr")), saved);
    EXPECT_EQ(eeprom_take_save_failure(), std::nullopt);
}

TEST_F(Eeprom, AFolderAppliedWhileACartridgeRunsTakesItsNextSave) {
    const TemporaryFolder other;
    load("game.jag");
    save_word(0, 0x1234);
    settings.eeprom_folder = other.path();
    eeprom_apply_folder();
    save_word(1, 0x5678);
    EXPECT_EQ(read_file(other.path("game.epr")), save_file_starting({0x34, 0x12, 0x78, 0x56}));
    EXPECT_EQ(read_file(folder.path("game.epr")), save_file_starting({0x34, 0x12}));

    load("program.bin", jagr_image(0x4000, 0x4000, {}));
    settings.eeprom_folder = folder.path("program");
    std::filesystem::create_directory(settings.eeprom_folder);
    eeprom_apply_folder();
    save_word(0, 1);
    EXPECT_TRUE(std::filesystem::is_empty(settings.eeprom_folder));
}

TEST_F(Eeprom, AFailedSaveIsReportedAgainInEachFolderApplied) {
    load("game.jag");
    for (const char* missing : {"missing", "also missing"}) {
        settings.eeprom_folder = folder.path(missing);
        eeprom_apply_folder();
        save_word(0, 1);
        EXPECT_EQ(eeprom_take_save_failure(), folder.path(missing) + "/game.epr");
    }
    eeprom_apply_folder();
    save_word(0, 2);
    EXPECT_EQ(eeprom_take_save_failure(), std::nullopt);

    settings.eeprom_folder = folder.path();
    eeprom_apply_folder();
    save_word(1, 3);
    EXPECT_EQ(eeprom_take_save_failure(), std::nullopt);
    EXPECT_EQ(read_file(folder.path("game.epr")), save_file_starting({2, 0, 3, 0}));
}

TEST_F(Eeprom, AFailedSaveLeavesTheOldOneWholeAndIsReportedOnceForEachLoad) {
    const Bytes saved = save_file_starting({0x34, 0x12});
    folder.write("game.epr", saved);
    std::filesystem::create_directory(folder.path("game.epr.tmp"));

    for (int loads = 0; loads < 2; loads++) {
        load("game.jag");
        EXPECT_EQ(eeprom_take_save_failure(), std::nullopt);
        save_word(0, 1);
        EXPECT_EQ(eeprom_take_save_failure(), folder.path() + "/game.epr");
        save_word(0, 2);
        EXPECT_EQ(eeprom_take_save_failure(), std::nullopt);
        EXPECT_EQ(read_word(0), 2);
        EXPECT_EQ(read_file(folder.path("game.epr")), saved);
    }

    std::filesystem::remove(folder.path("game.epr.tmp"));
    save_word(0, 3);
    EXPECT_EQ(read_file(folder.path("game.epr")), save_file_starting({3, 0}));
    EXPECT_FALSE(std::filesystem::exists(folder.path("game.epr.tmp")));
}

}  // namespace
