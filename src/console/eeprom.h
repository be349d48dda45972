// The cartridge's serial EEPROM, 64 words of saved game, and the file that keeps them between runs.
// Software drives it a bit at a time through the sound chip's ports.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The file of the cartridge now loaded; empty under any other image.
inline std::string eeprom_path;

void eeprom_power_on();

// Takes the words from the game's file in the EEPROM folder, and saves there from now on. What the file lacks is
// erased.
void eeprom_attach(const std::string& game);

// From now on nothing is saved, until a cartridge is attached.
void eeprom_detach();

// Sends the next saves of the cartridge now loaded to the EEPROM folder that the settings name now, under the same
// file name. The words are not read again, so nothing of the running game is lost.
void eeprom_apply_folder();

// The chip select. Returns what the port reads as.
uint16_t eeprom_reset_state();
void eeprom_write_bit(uint16_t value);
bool eeprom_read_bit();

void eeprom_save();

// The path of a save that could not be written, for the application to show. Given once for each cartridge loaded,
// and once more for each folder applied after it.
std::optional<std::string> eeprom_take_save_failure();
