#include <windows.h>

#include <sddl.h>

#include <filesystem>

#include "e2e/player.h"

namespace {

class Settings : public Player {
protected:
    static void toggle_video_switch(int id) {
        const Dialog sheet = open_settings(video_page);
        sheet.click(id);
        sheet.close_with(IDOK);
    }

    static void set_eeprom_folder(const std::string& path) {
        const Dialog sheet = open_settings(general_page);
        sheet.type(IDC_EEPROM_FOLDER, path);
        sheet.close_with(IDOK);
    }

    static void map_button_a(const Dialog& sheet, BYTE key) {
        sheet.click_and_go_on(IDC_JOYPAD_A + 1);
        const Dialog capture("Press a key or a button");
        const HeldKey held(key);
        capture.await_closed();
    }
};

TEST_F(Settings, AreFoundAgainAfterARestart) {
    const Dialog before = open_settings(general_page);
    EXPECT_EQ(before.text(IDC_EEPROM_FOLDER), folder.path());
    before.type(IDC_EEPROM_FOLDER, R"(C:\Saved games)");
    before.turn_to_page(video_page);
    before.click(IDC_SHOW_FPS);
    before.click(IDC_BILINEAR_FILTER);
    before.turn_to_page(sound_page);
    before.press_in(IDC_SOUND_MODE, VK_END);
    before.press_in(IDC_SOUND_RATE, VK_HOME);
    before.press_in(IDC_BUFFER_BAR, VK_END);
    before.press_in(IDC_LATENCY_BAR, VK_HOME);
    before.close_with(IDOK);

    restart();
    const Dialog after = open_settings(general_page);
    EXPECT_EQ(after.text(IDC_EEPROM_FOLDER), R"(C:\Saved games)");
    after.turn_to_page(video_page);
    EXPECT_FALSE(after.is_ticked(IDC_SHOW_FPS));
    EXPECT_TRUE(after.is_ticked(IDC_BILINEAR_FILTER));
    EXPECT_TRUE(after.is_ticked(IDC_LIMIT_60HZ));
    EXPECT_FALSE(after.is_ticked(IDC_FULLSCREEN));
    after.turn_to_page(sound_page);
    EXPECT_EQ(after.text(IDC_SOUND_MODE), "No Sound");
    EXPECT_EQ(after.text(IDC_SOUND_RATE), "8000 hz");
    EXPECT_EQ(after.text(IDC_BUFFER_TEXT), "40000 samples");
    EXPECT_EQ(after.text(IDC_LATENCY_TEXT), "50 ms");
    after.close_with(IDCANCEL);

    // Filtering blurs the marks and the edges of the test card, and leaves the rest.
    play_cartridge();
    await([] { return wrong_pixels(RED); }, testing::Lt(2000));
    EXPECT_GT(wrong_pixels(RED), 0);
    EXPECT_FALSE(shows_frame_rate());
}

TEST_F(Settings, LeavingTheSheetWithEscChangesNothingNorTheDisplayMode) {
    play_cartridge();
    const Dialog sheet = open_settings(video_page);
    sheet.click(IDC_SHOW_FPS);
    {
        const HeldKey key(VK_ESCAPE);
        sheet.await_closed();
        await_keyboard();
    }
    await_frames();
    EXPECT_TRUE(shows_frame_rate());
    EXPECT_FALSE(is_full_screen());
}

TEST_F(Settings, ANewMappingWorksAtOnceAndAfterARestart) {
    play_cartridge();
    const Dialog before = open_controllers();
    EXPECT_EQ(before.text(IDC_JOYPAD_A), "A");
    map_button_a(before, 'Q');
    before.close_with(IDOK);
    {
        const HeldKey old_key('A');
        await_frames();
        EXPECT_EQ(background(), RED);
        const HeldKey new_key('Q');
        await(background, ANSWER);
    }

    restart();
    const Dialog after = open_controllers();
    EXPECT_EQ(after.text(IDC_JOYPAD_A), "Q");
    after.turn_to_page(1);
    EXPECT_EQ(after.text(IDC_JOYPAD_A), "Joystick 0 Button 0");
    after.close_with(IDCANCEL);
    play_cartridge();
    const HeldKey new_key('Q');
    await(background, ANSWER);
}

TEST_F(Settings, FullscreenModeIsEnteredByASuccessfulLoadAndLeftByNone) {
    toggle_video_switch(IDC_FULLSCREEN);
    const std::string bad = folder.write("bad.rom", Bytes(10));
    open_rom(bad);
    EXPECT_EQ(error_box_text(), "Couldn't load file " + bad);
    await_keyboard();
    EXPECT_FALSE(is_full_screen());

    play_cartridge(RED);
    EXPECT_TRUE(is_full_screen());
    play_cartridge(GREEN);
    EXPECT_TRUE(is_full_screen());
}

TEST_F(Settings, AGameIsSavedInTheEepromFolder) {
    std::filesystem::create_directory(folder.path("saves"));
    set_eeprom_folder(folder.path("saves"));
    play_cartridge();
    const HeldKey save('P');
    await([&] { return std::filesystem::exists(folder.path("saves/game.epr")); });
}

TEST_F(Settings, AFailedSaveIsReportedOnceForEachCartridgeLoaded) {
    set_eeprom_folder(folder.path("missing"));
    for (const Rgb16 colour : {RED, GREEN}) {
        play_cartridge(colour);
        const HeldKey save('P');
        EXPECT_EQ(error_box_text(), "Couldn't save EEPROM file " + folder.path("missing") + "/game.epr");
        await_frames();
    }
}

TEST_F(Settings, AFolderSetAfterAFailedSaveTakesTheNextSaveOfTheGameThatRuns) {
    set_eeprom_folder(folder.path("missing"));
    play_cartridge();
    {
        const HeldKey save('P');
        EXPECT_EQ(error_box_text(), "Couldn't save EEPROM file " + folder.path("missing") + "/game.epr");
    }
    std::filesystem::create_directory(folder.path("saves"));
    set_eeprom_folder(folder.path("saves"));
    const HeldKey save('P');
    await([&] { return std::filesystem::exists(folder.path("saves/game.epr")); });
}

// Takes the right to write away from the program's key under one root.
class ReadOnlyKey {
public:
    explicit ReadOnlyKey(HKEY root) {
        RegCreateKeyA(root, REGISTRY_KEY, &key_);
        grant("D:P(A;;KR;;;WD)");
    }
    ~ReadOnlyKey() {
        grant("D:P(A;;KA;;;WD)");
        RegCloseKey(key_);
    }

private:
    void grant(const char* rights) {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        ConvertStringSecurityDescriptorToSecurityDescriptorA(rights, SDDL_REVISION_1, &descriptor, nullptr);
        EXPECT_EQ(RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
        LocalFree(descriptor);
    }

    HKEY key_ = nullptr;
};

TEST_F(Settings, ARegistryThatCannotBeWrittenIsReported) {
    const ReadOnlyKey machine(HKEY_LOCAL_MACHINE);
    const ReadOnlyKey user(HKEY_CURRENT_USER);
    toggle_video_switch(IDC_SHOW_FPS);
    EXPECT_EQ(error_box_text(), "Couldn't save the settings to the registry");

    const Dialog sheet = open_controllers();
    map_button_a(sheet, 'Q');
    sheet.close_with(IDOK);
    EXPECT_EQ(error_box_text(), "Couldn't save the controller settings to the registry");
}

}  // namespace
