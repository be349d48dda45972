#include "app/commands.h"

#include <array>
#include <optional>
#include <string>

#include "app/about_box.h"
#include "app/address_dialog.h"
#include "app/config.h"
#include "app/controller_sheet.h"
#include "app/emulation.h"
#include "app/fullscreen.h"
#include "app/registry.h"
#include "app/settings_sheet.h"
#include "app/window.h"
#include "console/cd/cd_bios.h"
#include "console/cd/cd_image.h"
#include "console/eeprom.h"
#include "console/rom.h"
#include "console/system.h"
#include "hostservices/formatted.h"
#include "hostservices/settings.h"
#include "hostservices/sound.h"
#include "resources/resource_ids.h"

namespace {

constexpr const char* ROM_FILTER = "ROM Files (*.jag;*.rom;*.bin)\0*.jag;*.rom;*.bin\0All Files (*.*)\0*.*\0";
constexpr const char* CD_FILTER = "DiscJuggler Images (*.cdi)\0*.cdi\0All Files (*.*)\0*.*\0";

std::optional<std::string> choose_file(const char* title, const char* filter) {
    std::array<char, 4096> path{};
    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = main_window;
    request.lpstrFilter = filter;
    request.lpstrFile = path.data();
    request.nMaxFile = path.size();
    request.lpstrTitle = title;
    request.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameA(&request)) return std::nullopt;
    return path.data();
}

// False when the player cancels.
bool ask_for_addresses(RomImage& image) {
    const auto addresses = address_dialog_run();
    if (!addresses) return false;
    image.load = addresses->download;
    image.start = addresses->start;
    return true;
}

void open_rom() {
    const Suspension suspension;
    const auto path = choose_file("Open ROM File", ROM_FILTER);
    if (!path) return;
    auto image = rom_parse_image(*path);
    if (image && image->form == ImageForm::raw && !ask_for_addresses(*image)) {
        emu_set_running(false);
        return;
    }
    if (image && rom_load_image(*image)) {
        rom_loaded = true;
        if (settings.fullscreen_on_load) win_enter_fullscreen();
    } else {
        win_show_error(formatted("Couldn't load file %s", path->c_str()));
    }
    emu_set_running(rom_loaded);  // After a failure this resumes the earlier image, even one that was stopped.
}

void open_cd_image() {
    const Suspension suspension;
    const auto path = choose_file("Open CD Image", CD_FILTER);
    if (!path) return;
    if (!cdimage_open(*path)) {
        win_show_error("Couldn't open CD image");
        return;
    }
    cdhle_boot();
    rom_loaded = true;
    emu_set_running(true);
}

bool require_image() {
    if (!rom_loaded) win_show_error("ROM not loaded !");
    return rom_loaded;
}

void start() {
    if (require_image()) emu_set_running(true);
}

void reset() {
    if (require_image()) system_reset();
}

void edit_settings() {
    const Suspension suspension;
    if (!settings_sheet_run()) return;
    config_apply();
    eeprom_apply_folder();
    sound_destroy_buffer();
    sound_create_buffer();
    if (!config_save()) win_show_error("Couldn't save the settings to the registry");
}

void edit_controllers() {
    const Suspension suspension;
    if (!controller_sheet_run()) return;
    if (!joypads_save()) win_show_error("Couldn't save the controller settings to the registry");
}

void show_about() {
    const Suspension suspension;
    about_box_run();
}

}  // namespace

void command_run(int command) {
    switch (command) {
        case IDM_OPEN_ROM: open_rom(); break;
        case IDM_OPEN_CD_IMAGE: open_cd_image(); break;
        case IDM_EXIT: PostQuitMessage(0); break;
        case IDM_RESET: reset(); break;
        case IDM_START: start(); break;
        case IDM_STOP: emu_set_running(false); break;
        case IDM_SETTINGS: edit_settings(); break;
        case IDM_CONTROLLERS: edit_controllers(); break;
        case IDM_ABOUT: show_about(); break;
        default: break;
    }
}
