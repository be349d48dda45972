// What every end-to-end test starts from: halvorix.exe, just started for the first time in a folder of its own.
// The tests erase the program's registry keys and take over the keyboard, so they belong in scripts/wine-session.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "e2e/await.h"
#include "e2e/dialog.h"
#include "e2e/keyboard.h"
#include "e2e/recording.h"
#include "e2e/screen.h"
#include "e2e/test_game.h"
#include "launcher/program.h"
#include "resources/resource_ids.h"
#include "support/bytes.h"
#include "support/images.h"

// A menu's letter, and an item's place in it, separators not counted.
struct MenuItem {
    BYTE menu;
    int place;
};

inline constexpr MenuItem OPEN_ROM{'F', 0};
inline constexpr MenuItem OPEN_CD_IMAGE{'F', 1};
inline constexpr MenuItem EXIT{'F', 2};
inline constexpr MenuItem RESET{'E', 0};
inline constexpr MenuItem START{'E', 1};
inline constexpr MenuItem STOP{'E', 2};
inline constexpr MenuItem SETTINGS{'S', 0};
inline constexpr MenuItem CONTROLLERS{'S', 1};
inline constexpr MenuItem ABOUT{'H', 0};

enum SettingsPage { general_page, video_page, sound_page };

inline constexpr const char* REGISTRY_KEY = R"(Software\Halvorix)";

inline auto about(int hertz) { return testing::AllOf(testing::Gt(hertz * 0.97), testing::Lt(hertz * 1.03)); }
inline const auto THE_TONE = testing::Pair(about(LEFT_HERTZ), about(RIGHT_HERTZ));

class Player : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;  // A program that still runs has to leave by its menu, with exit code 0.

    void restart();
    DWORD exit_code();

    // Each of these first waits for the main window to have the keyboard.
    static void press_in_window(BYTE key);
    static void open_menu(BYTE letter);
    static void choose(MenuItem item);

    static void close_menu();
    static void open_rom(const std::string& path);
    static void open_disc(const std::string& path);
    static Dialog open_settings(SettingsPage page);
    static Dialog open_controllers();

    // Opens "game.jag" with the test game on it, and waits until that is seen.
    void play_cartridge(Rgb16 colour = RED);

    static void await_test_card(Rgb16 colour, std::source_location where = std::source_location::current());
    static void await_keyboard();

    TemporaryFolder folder;

private:
    void start();
    void quit();

    std::optional<Program> program_;
};
