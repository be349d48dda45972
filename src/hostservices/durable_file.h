// Writing a file so that neither a failure nor a crash can leave half of it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Writes a temporary file beside `path`, flushes it to the disk and puts it in place. After a failure the file at
// `path` is as it was.
bool file_replace(const std::string& path, std::span<const uint8_t> contents);
