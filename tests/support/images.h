// Builds the image files that a player would open. All contents are given in console byte order.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "support/bytes.h"

inline constexpr uint32_t CARTRIDGE_CODE_ADDRESS = 0x802000;

// Both are padded to the 1024 bytes that an image must have.
Bytes raw_image(const Bytes& code);
Bytes jagr_image(uint32_t load, uint32_t start, const Bytes& code, size_t header_offset = 0);

Bytes cartridge_image(const Bytes& code);

struct DiscTrack {
    Bytes data;          // Padded to whole sectors.
    uint32_t start = 0;  // In sectors, as is the pregap, which is the first part of the data.
    uint32_t pregap = 0;
    uint32_t sector_size_code = 2;  // 2352 bytes.
    bool has_extra_bytes = false;
    bool has_extension = false;
    std::optional<uint32_t> claimed_sectors = std::nullopt;  // To put in the descriptor in place of the truth.
};

using DiscSession = std::vector<DiscTrack>;

// The data of a second session's first track.
Bytes boot_track_data(uint32_t load, const Bytes& code, std::optional<uint32_t> claimed_size = std::nullopt);

// Version 2 or 3.
Bytes disc_image(const std::vector<DiscSession>& sessions, int version = 3);

// One session of silence and one that boots the code.
Bytes bootable_disc_image(uint32_t load, const Bytes& code);
