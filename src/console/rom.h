// Cartridge and program images: recognising a file, and placing it in console memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

enum class ImageForm {
    cartridge,  // Has the cartridge header, and an EEPROM.
    jagr,       // A program that names its own addresses in a "JAGR" header.
    raw,        // Anything else: the player has to give the addresses.
};

struct RomImage {
    std::string path;
    std::vector<uint8_t> bytes;
    ImageForm form = ImageForm::raw;
    uint32_t load = 0;   // The console address of the file's first byte.
    uint32_t start = 0;  // Where the 68000 starts.
};

// Reads a file and finds out where it goes; the console is not touched. Gives nothing for a file that is unreadable,
// shorter than 1024 bytes or larger than any memory.
std::optional<RomImage> rom_parse_image(const std::string& path);

// Puts the image into memory, with a cartridge's saved game, and resets the console. An image that does not fit its
// memory is refused, and then nothing has changed.
[[nodiscard]] bool rom_load_image(const RomImage& image);

// Whether the bytes would lie wholly in RAM (its mirrors do not count) or wholly in the cartridge space.
bool rom_fits_memory(uint32_t load, uint64_t length);

// Copies an image that fits, given in console byte order, sets start_address and empties eeprom_path.
void rom_copy_to_memory(uint32_t load, uint32_t start, std::span<const uint8_t> image);
