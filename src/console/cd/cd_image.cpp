#include "console/cd/cd_image.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "console/bits.h"
#include "console/files.h"
#include "console/memory.h"
#include "hostservices/fatal_error.h"

namespace {

constexpr uint8_t NO_DATA = 0xFF;
constexpr size_t PATTERN_SIZE = 4;

std::ifstream cdimage_file;
uint64_t file_size = 0;
HostArray<uint8_t, 0x20000> cd_search_buffer;

uint32_t le32_at(std::span<const uint8_t> bytes, size_t offset) {
    return make_long(make_word(bytes[offset + 3], bytes[offset + 2]), make_word(bytes[offset + 1], bytes[offset]));
}

}  // namespace

void cdimage_alloc_buffer() { cd_search_buffer.allocate(); }

void cdimage_shutdown() {
    cd_search_buffer.release();
    cdimage_close();
}

bool cdimage_open(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const auto size = file_get_size(path);
    if (!file || !size) return false;
    cdimage_file = std::move(file);
    file_size = *size;
    return true;
}

void cdimage_close() {
    cdimage_file.close();
    file_size = 0;
}

bool cdimage_is_open() { return cdimage_file.is_open(); }

uint64_t cdimage_size() { return file_size; }

uint64_t cdimage_tell() { return std::max<std::streamoff>(cdimage_file.tellg(), 0); }

void cdimage_seek(uint64_t position) {
    cdimage_file.seekg(static_cast<std::streamoff>(position));
    cdimage_file.clear();
}

void cdimage_skip(int64_t count) { cdimage_seek(cdimage_tell() + count); }

size_t cdimage_read(std::span<uint8_t> buffer) {
    const size_t count = file_read(cdimage_file, buffer);
    std::ranges::fill(buffer.subspan(count), NO_DATA);
    return count;
}

uint8_t cdimage_read_byte() {
    std::array<uint8_t, 1> bytes{};
    cdimage_read(bytes);
    return bytes[0];
}

uint16_t cdimage_read_le16() {
    std::array<uint8_t, 2> bytes{};
    cdimage_read(bytes);
    return make_word(bytes[1], bytes[0]);
}

uint32_t cdimage_read_le32() {
    std::array<uint8_t, 4> bytes{};
    cdimage_read(bytes);
    return le32_at(bytes, 0);
}

uint32_t cdimage_read_be32() { return swap_words(cdimage_read_le32()); }

bool cdimage_find_le32(uint64_t position, uint32_t length, uint32_t pattern) {
    const uint64_t end = position + length;
    while (position < end) {
        cdimage_seek(position);
        const size_t count = cdimage_read(cd_search_buffer.span());
        if (count < PATTERN_SIZE) break;
        // The next block starts at the first offset not tried, so a pattern across two blocks is found there.
        for (size_t offset = 0; offset + PATTERN_SIZE <= count && position < end; offset += 2, position += 2) {
            if (le32_at(cd_search_buffer.span(), offset) != pattern) continue;
            cdimage_seek(position + PATTERN_SIZE);
            return true;
        }
    }
    return false;
}

bool cdimage_find_dword(uint64_t position, size_t count, uint32_t pattern) {
    if (!cdimage_is_open()) return false;
    const std::span<uint8_t> block = cd_search_buffer.span().first(count);
    cdimage_seek(position);
    if (cdimage_read(block) < count) win_fatal_error("CD: eof in cdimage_find_dword\n");
    swap_bytes16(block);

    uint32_t last_four = 0;
    for (size_t seen = 1; seen <= count; seen++) {
        last_four = last_four << 8 | block[seen - 1];
        if (last_four != pattern || seen < PATTERN_SIZE) continue;
        cdimage_seek(position + seen);
        return true;
    }
    return false;
}
