// Byte strings for building programs and image files, and a folder to keep the files in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

void append(Bytes& bytes, std::span<const uint8_t> more);
void append_be16(Bytes& bytes, uint16_t value);
void append_be32(Bytes& bytes, uint32_t value);
void append_le16(Bytes& bytes, uint16_t value);
void append_le32(Bytes& bytes, uint32_t value);

// Bytes of which no two neighbours are alike, nor two that lie a round distance apart.
Bytes counting_bytes(size_t count);

void write_file(const std::string& path, std::span<const uint8_t> bytes);
Bytes read_file(const std::string& path);

// A new, empty folder that goes away with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::string path() const { return path_.string(); }
    std::string path(const std::string& name) const { return (path_ / name).string(); }

    // Returns the new file's path.
    std::string write(const std::string& name, std::span<const uint8_t> bytes) const;

private:
    std::filesystem::path path_;
};
