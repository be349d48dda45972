#include "console/rom.h"

#include <algorithm>
#include <filesystem>

#include "console/eeprom.h"
#include "console/risc/dsp_registers.h"
#include "console/video/video_registers.h"
#include "hostservices/settings.h"
#include "support/console_test.h"
#include "support/images.h"

namespace {

class Rom : public ConsoleTest {
protected:
    std::optional<RomImage> parse(const Bytes& file) const { return rom_parse_image(folder.write("image.jag", file)); }

    TemporaryFolder folder;
};

Bytes patched(Bytes file, size_t offset, const Bytes& patch) {
    std::ranges::copy(patch, file.begin() + offset);
    return file;
}

Bytes cut(Bytes file, size_t size) {
    file.resize(size);
    return file;
}

TEST_F(Rom, TheHeaderDecidesWhereAnImageGoes) {
    const Bytes game = cartridge_image({});
    struct Case {
        const char* name;
        Bytes file;
        ImageForm form;
        uint32_t load = 0;
        uint32_t start = 0;
    };
    using enum ImageForm;
    const std::vector<Case> cases{
        {"cartridge", game, cartridge, 0x800000, 0x802000},
        {"cartridge with JAGR", patched(game, 8, {'J', 'A', 'G', 'R'}), cartridge, 0x800000, 0x802000},
        {"shortest cartridge", cut(game, 1032), cartridge, 0x800000, 0x802000},
        {"header cut short", cut(game, 1031), raw},
        {"any first byte", patched(game, 0, {0xFC}), cartridge, 0x800000, 0x802000},
        {"any flags", patched(game, 0x408, {0xFF, 0xFF, 0xFF, 0xFF}), cartridge, 0x800000, 0x802000},
        {"other bus set-up", patched(game, 0x403, {0}), raw},
        {"other start", patched(game, 0x406, {0x40}), raw},
        {"JAGR", jagr_image(0x4000, 0x4010, {}, 0x10), jagr, 0x3FDE, 0x4010},
        {"last JAGR offset", jagr_image(0x4000, 0x4000, {}, 1023), jagr, 0x4000 - 1023 - 18, 0x4000},
        {"JAGR too late", jagr_image(0x4000, 0x4000, {}, 1024), raw},
        {"JAGR cut short", cut(jagr_image(0x4000, 0x4000, {}, 1007), 1024), raw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RomImage image = parse(c.file).value();
        EXPECT_EQ(image.form, c.form);
        EXPECT_EQ(image.load, c.load);
        EXPECT_EQ(image.start, c.start);
    }
}

TEST_F(Rom, AFileThatIsMissingTinyOrHugeIsNotRead) {
    EXPECT_FALSE(rom_parse_image(folder.path("missing.jag")));
    EXPECT_FALSE(rom_parse_image(folder.path()));
    EXPECT_FALSE(parse(Bytes(1023)));
    EXPECT_TRUE(parse(Bytes(1024)));
    std::filesystem::resize_file(folder.path("image.jag"), 0x600000);
    EXPECT_TRUE(rom_parse_image(folder.path("image.jag")));
    std::filesystem::resize_file(folder.path("image.jag"), 0x600001);
    EXPECT_FALSE(rom_parse_image(folder.path("image.jag")));
}

TEST_F(Rom, EveryByteLandsAtItsOwnAddressAndNoOtherIsTouched) {
    const Bytes file = counting_bytes(1025);
    for (const uint32_t load : {0x4000, 0x4001, 0x200000 - 1025, 0x900001, 0xE00000 - 1025}) {
        SCOPED_TRACE(formatted("%06X", load));
        put_bytes(load - 1, Bytes(file.size() + 2));
        rom_copy_to_memory(load, 0x4000, file);
        EXPECT_EQ(get_bytes(load, file.size()), file);
        EXPECT_EQ(get_bytes(load - 1, 1).front(), 0);
        EXPECT_EQ(get_bytes(load, file.size() + 1).back(), 0);
    }
}

TEST_F(Rom, AnImageThatIsRefusedOrOnlyLookedAtChangesNothing) {
    settings.eeprom_folder = "saves";
    ASSERT_TRUE(rom_load_image(rom_parse_image(folder.write("first.rom", cartridge_image({}))).value()));
    eeprom_words[0] = 0x1234;
    const Bytes ram_before(main_ram.span().begin(), main_ram.span().end());

    ASSERT_TRUE(parse(cartridge_image({})));
    RomImage image = parse(counting_bytes(1024)).value();
    for (const uint32_t load : {0x1FFC01U, 0x200000U, 0x7FFFFFU, 0xDFFC01U, 0xE00000U, 0xFFFFFFF0U}) {
        image.load = image.start = load;
        EXPECT_FALSE(rom_load_image(image)) << load;
    }
    EXPECT_FALSE(rom_load_image(parse(jagr_image(17, 0x4000, {})).value()));

    EXPECT_TRUE(std::ranges::equal(main_ram.span(), ram_before));
    EXPECT_EQ(get_bytes(0xDFFC01, 16), Bytes(16));
    EXPECT_EQ(start_address, 0x802000U);
    EXPECT_EQ(eeprom_words[0], 0x1234);
    EXPECT_EQ(eeprom_path, "saves/first.epr");
}

// Published cartridges begin their boot blocks with other bytes than 0xF6, and many have flags after the start address.
TEST_F(Rom, EveryCartridgeRunsFromItsStartAndKeepsItsSavedGame) {
    settings.eeprom_folder = folder.path();
    M68kProgram program{CARTRIDGE_CODE_ADDRESS};
    program.write16(0x1000, 0x600D).loop_forever();
    const Bytes game = cartridge_image(program.bytes());
    const std::vector<std::pair<std::string, Bytes>> cartridges{
        {"plain", game},
        {"published", patched(patched(game, 0, {0xFC}), 0x408, {0, 0, 0, 1})},
    };
    for (const auto& [name, file] : cartridges) {
        SCOPED_TRACE(name);
        folder.write(name + ".epr", Bytes{0x34, 0x12});
        mem_write16(0x1000, 0);
        ASSERT_TRUE(rom_load_image(rom_parse_image(folder.write(name + ".jag", file)).value()));
        EXPECT_EQ(eeprom_path, folder.path() + "/" + name + ".epr");
        EXPECT_EQ(eeprom_words[0], 0x1234);
        system_run_frame();
        EXPECT_EQ(mem_read16(0x1000), 0x600DU);
        eeprom_words[0] = 0;
    }
}

TEST_F(Rom, AJagrImageRunsFromItsStartAddress) {
    M68kProgram program{0x5000};
    const uint32_t start = program.loop_forever().here();
    program.write32(0x1000, 0x600DF00D).loop_forever();
    ASSERT_TRUE(rom_load_image(parse(jagr_image(0x5000, start, program.bytes(), 0x11)).value()));
    system_run_frame();
    EXPECT_EQ(mem_read32(0x1000), 0x600DF00DU);
}

TEST_F(Rom, AResetRestartsTheProgramAndKeepsMemoryAndTheSoundChip) {
    start_program(M68kProgram{0x4000}.increment32(0x1000).write16(0xF00058, 7).write32(0xF1A150, 20).loop_forever());
    system_run_frame();
    mem_write32(0, 0);
    frame_buffer[256 * 1024 - 1] = frame_buffer[256 * 1024] = 1;

    system_reset();
    EXPECT_EQ(get_bytes(0, 8), (Bytes{0x00, 0x1F, 0xFF, 0xFF, 0x00, 0x00, 0x40, 0x00}));
    EXPECT_EQ(video_regs.BG, 0);
    EXPECT_EQ(sound_regs.i2s_rate, 19784);
    EXPECT_EQ(frame_buffer[256 * 1024 - 1], 0U);
    EXPECT_EQ(frame_buffer[256 * 1024], 1U);
    system_run_frame();
    EXPECT_EQ(mem_read32(0x1000), 2U);
}

TEST_F(Rom, AResetStopsTheGpuAndTheDsp) {
    constexpr uint32_t G_CTRL = 0xF02114;
    constexpr uint32_t D_CTRL = 0xF1A114;
    mem_write32(G_CTRL, 1);
    mem_write32(D_CTRL, 1);
    system_reset();
    EXPECT_EQ(mem_read32(G_CTRL), 0x2008U);
    EXPECT_EQ(mem_read32(D_CTRL), 0x2008U);
}

TEST_F(Rom, AStartAddressThatCannotBeFetchedFromIsFatal) {
    start_address = 0xE00000;
    EXPECT_EQ(fatal_text(system_reset), "");
    start_address = 0x200000;
    EXPECT_EQ(fatal_text(system_reset), "M68K reset failed.");
}

}  // namespace
