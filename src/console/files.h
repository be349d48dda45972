// Reading image and save files. Paths are in the host's narrow encoding, as its file dialogs give them.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>

std::optional<uint64_t> file_get_size(const std::string& path);

// Fills as much of the buffer as the file has bytes for, and returns how many those are.
size_t file_load_whole(const std::string& path, std::span<uint8_t> buffer);

// The same from where an open file stands. Meeting the end does not spoil the stream.
size_t file_read(std::istream& file, std::span<uint8_t> buffer);
