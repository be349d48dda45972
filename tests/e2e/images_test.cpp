#include "e2e/player.h"

namespace {

using Images = Player;

constexpr const char* ADDRESS_DIALOG = "Enter download and start address";

TEST_F(Images, ACartridgeFillsAClientAreaOfExactly640By480) {
    RECT client{};
    GetClientRect(main_window(), &client);
    EXPECT_THAT(client, testing::FieldsAre(0, 0, 640, 480));
    play_cartridge();
    await_test_card(RED);
}

TEST_F(Images, AJagrProgramAndADiscEachReplaceWhatRan) {
    open_rom(folder.write("program.bin", jagr_image(0x5000, 0x5000, test_game(0x5000, GREEN))));
    await_test_card(GREEN);
    open_disc(folder.write("disc.cdi", bootable_disc_image(0x4000, test_game(0x4000, BLUE))));
    await_test_card(BLUE);
}

TEST_F(Images, ARawProgramGoesWhereThePlayerSaysOnceThatIsANumber) {
    Bytes image(0x10, 0xFF);
    append(image, test_game(0x50A0, YELLOW));
    open_rom(folder.write("raw.bin", raw_image(image)));

    const Dialog addresses(ADDRESS_DIALOG);
    for (const char* no_address : {"", "where", "100005090"}) {
        addresses.type(IDC_DOWNLOAD_ADDRESS, no_address);
        addresses.click(IDOK);
        ASSERT_TRUE(addresses.is_open()) << no_address;
    }
    addresses.type(IDC_DOWNLOAD_ADDRESS, "0x5090");
    addresses.type(IDC_START_ADDRESS, "50a0");
    addresses.close_with(IDOK);
    await_test_card(YELLOW);
}

TEST_F(Images, CancellingTheAddressDialogLeavesTheEarlierGameStopped) {
    play_cartridge();
    open_rom(folder.write("raw.bin", raw_image({})));
    Dialog(ADDRESS_DIALOG).close_with(IDCANCEL);
    await_test_card(RED);
    await(stands_still);

    press_in_window(VK_F2);
    await_frames();
}

TEST_F(Images, AFileThatIsTooShortOrDoesNotFitIsRefusedAndTheGameGoesOn) {
    play_cartridge();
    for (const Bytes& image : {Bytes(1023), jagr_image(0x1FFF00, 0x1FFF00, Bytes(0x200))}) {
        const std::string path = folder.write("bad.rom", image);
        open_rom(path);
        EXPECT_EQ(error_box_text(), "Couldn't load file " + path);
        await_frames();
        await_test_card(RED);
    }
}

HANDLE open_exclusively(const std::string& path) {
    return CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

TEST_F(Images, ADiscThatCannotBeOpenedLeavesTheRunningOneOpenAndSounding) {
    const std::string running = folder.write("running.cdi", bootable_disc_image(0x4000, test_game(0x4000, BLUE)));
    open_disc(running);
    await(background, BLUE);

    const std::string locked = folder.write("locked.cdi", {});
    const std::unique_ptr<void, decltype(&CloseHandle)> lock(open_exclusively(locked), CloseHandle);
    open_disc(locked);
    EXPECT_EQ(error_box_text(), "Couldn't open CD image");
    await_frames();
    await(sound_heard, THE_TONE);
    EXPECT_EQ(open_exclusively(running), INVALID_HANDLE_VALUE);
}

}  // namespace
