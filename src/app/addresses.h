// Reading what the player types into the address dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Where a raw program image goes, and where the 68000 starts.
struct ImageAddresses {
    uint32_t download = 0;
    uint32_t start = 0;

    bool operator==(const ImageAddresses&) const = default;
};

// Reads each field as sscanf's "%X" would; an empty start field stands for the download address. Gives nothing while a
// field does not begin with a hexadecimal number of at most 32 bits.
std::optional<ImageAddresses> addresses_parse(std::string_view download, std::string_view start);
