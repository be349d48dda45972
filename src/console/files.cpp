#include "console/files.h"

#include <fstream>

std::optional<uint64_t> file_get_size(const std::string& path) {
    const std::streamoff end = std::ifstream(path, std::ios::binary | std::ios::ate).tellg();
    if (end < 0) return std::nullopt;
    return end;
}

size_t file_load_whole(const std::string& path, std::span<uint8_t> buffer) {
    std::ifstream file(path, std::ios::binary);
    return file_read(file, buffer);
}

size_t file_read(std::istream& file, std::span<uint8_t> buffer) {
    file.read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
    file.clear();
    return file.gcount();
}
