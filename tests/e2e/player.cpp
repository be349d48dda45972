#include "e2e/player.h"

#include <dlgs.h>

#include <filesystem>

#include "launcher/screenshot.h"

namespace fs = std::filesystem;

namespace {

GUITHREADINFO foreground_thread() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(0, &info);
    return info;
}

bool menu_is_open() { return foreground_thread().flags & GUI_INMENUMODE; }

void pick_file(const std::string& caption, const std::string& path) {
    const Dialog dialog(caption);
    dialog.type(cmb13, path);
    dialog.close_with(IDOK);
}

}  // namespace

void Player::SetUp() {
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) RegDeleteKeyA(root, REGISTRY_KEY);
    ChangeDisplaySettingsA(nullptr, 0);  // A test that failed may have left the screen at 640 x 480.
    start();
}

void Player::TearDown() {
    if (HasFailure()) {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        const fs::path picture = fs::path(PICTURE_FOLDER) / (name + ".ppm");
        screenshot_write(GetDesktopWindow(), picture);
        std::cout << "The screen is in " << picture.string() << "\n";
    } else if (program_) {
        quit();
    }
}

void Player::start() {
    const fs::path tests_folder = fs::current_path();
    fs::current_path(folder.path());
    program_.emplace(fs::path(HALVORIX_EXE));
    fs::current_path(tests_folder);
    await_keyboard();
}

void Player::quit() {
    choose(EXIT);
    EXPECT_EQ(exit_code(), 0U);
}

void Player::restart() {
    quit();
    start();
}

DWORD Player::exit_code() {
    await([&] { return program_->wait_for_exit(0).has_value(); });
    const DWORD code = *program_->wait_for_exit(0);
    program_.reset();
    return code;
}

void Player::await_keyboard() {
    await([] {
        HWND window = main_window();
        SendMessageA(window, WM_NULL, 0, 0);  // Answered only once the program is back in a message loop.
        return IsWindowVisible(window) && foreground_thread().hwndFocus == window && !menu_is_open();
    });
}

void Player::press_in_window(BYTE key) {
    await_keyboard();
    press(key);
}

// Not with Alt: Wine lets go of modifier keys whenever the X server says that none is really down.
void Player::open_menu(BYTE letter) {
    press_in_window(VK_F10);
    await(menu_is_open);
    press(letter);
}

// The first press closes the list and the second leaves the bar.
void Player::close_menu() {
    press(VK_ESCAPE);
    press(VK_ESCAPE);
    await_keyboard();
}

void Player::choose(MenuItem item) {
    open_menu(item.menu);
    for (int place = 0; place < item.place; ++place) press(VK_DOWN);
    press(VK_RETURN);
    await(menu_is_open, false);
}

void Player::open_rom(const std::string& path) {
    choose(OPEN_ROM);
    pick_file("Open ROM File", path);
}

void Player::open_disc(const std::string& path) {
    choose(OPEN_CD_IMAGE);
    pick_file("Open CD Image", path);
}

Dialog Player::open_settings(SettingsPage page) {
    choose(SETTINGS);
    const Dialog sheet("Settings");
    sheet.turn_to_page(page);
    return sheet;
}

Dialog Player::open_controllers() {
    choose(CONTROLLERS);
    return Dialog("Controller Settings");
}

void Player::play_cartridge(Rgb16 colour) {
    open_rom(folder.write("game.jag", cartridge_image(test_game(CARTRIDGE_CODE_ADDRESS, colour))));
    await(background, colour);
}

void Player::await_test_card(Rgb16 colour, std::source_location where) {
    await([&] { return wrong_pixels(colour); }, 0, where);
}
