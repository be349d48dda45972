#include "console/eeprom.h"

#include <array>
#include <string>
#include <utility>

#include "console/bits.h"
#include "console/files.h"
#include "console/memory.h"
#include "hostservices/durable_file.h"
#include "hostservices/fatal_error.h"
#include "hostservices/formatted.h"
#include "hostservices/settings.h"

namespace {

// A command is a start bit, a two-bit opcode and a six-bit word address. Opcode 0 takes two more bits from the address.
constexpr int COMMAND_BITS = 9;
constexpr int WORD_BITS = 16;
constexpr uint32_t READ = 0b1'10;
constexpr uint32_t WRITE = 0b1'01;
constexpr uint32_t EWEN = 0b1'00'11;  // Enables writes, which here are never refused.
constexpr uint32_t EWDS = 0b1'00'00;  // Disables writes: the sign that a game has finished saving.

enum class Mode { command = 0, sending = 1, receiving = 2 };

struct Eeprom {
    Mode mode = Mode::command;
    int bit_count = 0;
    uint32_t word_address = 0;
    uint32_t command = 0;
    std::string game;  // The cartridge's file name without its folder and its extension.
    bool save_failed = false;
    bool failure_shown = false;
} eeprom;

// The file holds each word low byte first.
using FileImage = std::array<uint8_t, 2 * decltype(eeprom_words)::size()>;
constexpr uint8_t ERASED = 0xFF;

std::string save_path(const std::string& game) {
    return formatted("%s/%s.epr", settings.eeprom_folder.c_str(), game.c_str());
}

// Saves go to the file from now on, and a failure to write it is shown anew.
void save_to(const std::string& path) {
    eeprom_path = path;
    eeprom.save_failed = eeprom.failure_shown = false;
}

void enter(Mode mode) {
    eeprom.mode = mode;
    eeprom.bit_count = 0;
}

// Quirk: READ and WRITE leave their bits behind, and without a chip select the next command is ORed onto them.
void execute_command() {
    const uint32_t opcode = bits(eeprom.command, 6, 8);
    const uint32_t long_opcode = bits(eeprom.command, 4, 8);
    if (opcode == READ || opcode == WRITE) {
        eeprom.word_address = bits(eeprom.command, 0, 5);
        if (opcode == WRITE) eeprom_words[eeprom.word_address] = 0;
        enter(opcode == WRITE ? Mode::receiving : Mode::sending);
    } else if (long_opcode == EWEN || long_opcode == EWDS) {
        if (long_opcode == EWDS) eeprom_save();
        eeprom_reset_state();
    } else {
        win_fatal_error("Unknown eeprom command %04X\n", eeprom.command);
    }
}

// The position in the word of the data bit now due, most significant first.
int next_data_bit() {
    const int position = WORD_BITS - ++eeprom.bit_count;
    if (position == 0) enter(Mode::command);
    return position;
}

}  // namespace

void eeprom_power_on() {
    eeprom = {};
    eeprom_path.clear();
}

void eeprom_attach(const std::string& game) {
    eeprom.game = game;
    save_to(save_path(game));
    FileImage file;
    file.fill(ERASED);
    file_load_whole(eeprom_path, file);
    for (size_t i = 0; i < eeprom_words.span().size(); i++) eeprom_words[i] = make_word(file[2 * i + 1], file[2 * i]);
}

void eeprom_detach() {
    eeprom_path.clear();
    eeprom.game.clear();
}

void eeprom_apply_folder() {
    if (eeprom_path.empty()) return;
    const std::string path = save_path(eeprom.game);
    if (path != eeprom_path) save_to(path);
}

uint16_t eeprom_reset_state() {
    enter(Mode::command);
    eeprom.command = 0;
    return 1;
}

void eeprom_write_bit(uint16_t value) {
    const uint32_t data_in = value & 1;
    switch (eeprom.mode) {
        case Mode::command:
            eeprom.command |= data_in << (COMMAND_BITS - ++eeprom.bit_count);
            if (eeprom.bit_count == COMMAND_BITS) execute_command();
            break;
        case Mode::receiving: eeprom_words[eeprom.word_address] |= data_in << next_data_bit(); break;
        case Mode::sending: win_fatal_error("Unknown eeprom mode: %d !\n", static_cast<int>(eeprom.mode));
    }
}

bool eeprom_read_bit() {
    if (eeprom.mode != Mode::sending) return true;
    return bit(eeprom_words[eeprom.word_address], next_data_bit());
}

void eeprom_save() {
    if (eeprom_path.empty()) return;
    FileImage file;
    for (size_t i = 0; i < eeprom_words.span().size(); i++) {
        file[2 * i] = low_byte(eeprom_words[i]);
        file[2 * i + 1] = high_byte(eeprom_words[i]);
    }
    if (!file_replace(eeprom_path, file)) eeprom.save_failed = true;
}

std::optional<std::string> eeprom_take_save_failure() {
    if (!eeprom.save_failed || std::exchange(eeprom.failure_shown, true)) return std::nullopt;
    return eeprom_path;
}
