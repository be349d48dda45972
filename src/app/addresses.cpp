#include "app/addresses.h"

#include <algorithm>
#include <charconv>

namespace {

bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<uint32_t> parse_hexadecimal(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = !skip(text, "+") && skip(text, "-");
    if (!skip(text, "0x")) skip(text, "0X");
    uint32_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value, 16).ec != std::errc{}) return std::nullopt;
    return negative ? 0 - value : value;
}

}  // namespace

std::optional<ImageAddresses> addresses_parse(std::string_view download, std::string_view start) {
    const auto download_address = parse_hexadecimal(download);
    const auto start_address = start.empty() ? download_address : parse_hexadecimal(start);
    if (!download_address || !start_address) return std::nullopt;
    return ImageAddresses{*download_address, *start_address};
}
