#include "console/rom.h"

#include <algorithm>
#include <array>

#include "console/address_map.h"
#include "console/cd/cd_bios.h"
#include "console/eeprom.h"
#include "console/files.h"
#include "console/memory.h"
#include "console/system.h"
#include "hostservices/file_name.h"

namespace {

constexpr uint64_t SMALLEST_IMAGE = 1024;

// A cartridge's header follows its boot block: its bus set-up, then its start address. The boot block and the flags
// after the start address differ from cartridge to cartridge, and only the boot ROM, which is not run, reads them.
constexpr size_t CARTRIDGE_HEADER = 0x400;
constexpr uint32_t CARTRIDGE_BUS_SETUP = 0x04040404;
constexpr uint32_t CARTRIDGE_START = 0x802000;

constexpr std::array<uint8_t, 4> JAGR_MAGIC{'J', 'A', 'G', 'R'};
constexpr size_t JAGR_SEARCH_OFFSETS = 1024;
constexpr size_t JAGR_LOAD_FIELD = 6;
constexpr size_t JAGR_START_FIELD = 14;
constexpr uint32_t JAGR_HEADER_SIZE = 18;

std::optional<uint32_t> long_at(std::span<const uint8_t> file, size_t offset) {
    if (offset + 4 > file.size()) return std::nullopt;
    return make_long(make_word(file[offset], file[offset + 1]), make_word(file[offset + 2], file[offset + 3]));
}

bool place_as_cartridge(RomImage& image) {
    if (long_at(image.bytes, CARTRIDGE_HEADER) != CARTRIDGE_BUS_SETUP ||
        long_at(image.bytes, CARTRIDGE_HEADER + 4) != CARTRIDGE_START) {
        return false;
    }
    image.load = CARTRIDGE_RANGE.first;
    image.start = CARTRIDGE_START;
    return true;
}

// The header gives the address of the data behind it, but the whole file is loaded.
bool place_as_jagr(RomImage& image) {
    const auto magic = std::search(image.bytes.begin(), image.bytes.end(), JAGR_MAGIC.begin(), JAGR_MAGIC.end());
    const auto header = static_cast<uint32_t>(magic - image.bytes.begin());
    const auto data_address = long_at(image.bytes, header + JAGR_LOAD_FIELD);
    const auto start = long_at(image.bytes, header + JAGR_START_FIELD);
    if (header >= JAGR_SEARCH_OFFSETS || !data_address || !start) return false;
    image.load = *data_address - header - JAGR_HEADER_SIZE;
    image.start = *start;
    return true;
}

ImageForm place(RomImage& image) {
    if (place_as_cartridge(image)) return ImageForm::cartridge;
    if (place_as_jagr(image)) return ImageForm::jagr;
    return ImageForm::raw;
}

}  // namespace

std::optional<RomImage> rom_parse_image(const std::string& path) {
    const uint64_t size = file_get_size(path).value_or(0);
    if (size < SMALLEST_IMAGE || size > CARTRIDGE_RANGE.size()) return std::nullopt;
    RomImage image{.path = path, .bytes = std::vector<uint8_t>(size)};
    if (file_load_whole(path, image.bytes) != size) return std::nullopt;
    image.form = place(image);
    return image;
}

bool rom_load_image(const RomImage& image) {
    if (!rom_fits_memory(image.load, image.bytes.size())) return false;
    cdhle_end_disc_program();
    rom_copy_to_memory(image.load, image.start, image.bytes);
    if (image.form == ImageForm::cartridge) eeprom_attach(file_stem(image.path));
    system_reset();
    return true;
}

bool rom_fits_memory(uint32_t load, uint64_t length) {
    const AddressRange range = load < CARTRIDGE_RANGE.first ? RAM_RANGE : CARTRIDGE_RANGE;
    return range.contains(load) && range.offset(load) + length <= range.size();
}

void rom_copy_to_memory(uint32_t load, uint32_t start, std::span<const uint8_t> image) {
    const bool to_ram = load < CARTRIDGE_RANGE.first;
    const MemoryView memory = to_ram ? main_ram.view() : cartridge_rom.view();
    uint32_t offset = to_ram ? load : CARTRIDGE_RANGE.offset(load);
    for (const uint8_t byte : image) memory.write8(offset++, byte);
    start_address = start;
    eeprom_detach();  // The new program must not save over the last cartridge's file.
}
