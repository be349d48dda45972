#include "support/bytes.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "console/bits.h"

void append(Bytes& bytes, std::span<const uint8_t> more) {
    for (const uint8_t byte : more) bytes.push_back(byte);
}

void append_be16(Bytes& bytes, uint16_t value) { append(bytes, Bytes{high_byte(value), low_byte(value)}); }

void append_be32(Bytes& bytes, uint32_t value) {
    append_be16(bytes, high_word(value));
    append_be16(bytes, low_word(value));
}

void append_le16(Bytes& bytes, uint16_t value) { append(bytes, Bytes{low_byte(value), high_byte(value)}); }

void append_le32(Bytes& bytes, uint32_t value) {
    append_le16(bytes, low_word(value));
    append_le16(bytes, high_word(value));
}

Bytes counting_bytes(size_t count) {
    constexpr size_t PRIME_PERIOD = 251;
    Bytes bytes(count);
    for (size_t i = 0; i < count; i++) bytes[i] = 1 + i % PRIME_PERIOD;
    return bytes;
}

void write_file(const std::string& path, std::span<const uint8_t> bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

Bytes read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    do {
        path_ = std::filesystem::temp_directory_path() / ("halvorix-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& name, std::span<const uint8_t> bytes) const {
    write_file(path(name), bytes);
    return path(name);
}
