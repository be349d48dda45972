#include "support/images.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "console/word_format.h"

namespace {

void append_text(Bytes& bytes, std::string_view text) { append(bytes, Bytes(text.begin(), text.end())); }

// Not zeros, so that a reader which takes the wrong field does not get away with it.
void append_filler(Bytes& bytes, size_t count) { bytes.resize(bytes.size() + count, 0x5A); }

uint32_t sector_size(const DiscTrack& track) {
    constexpr std::array<uint32_t, 3> SIZES{2048, 2336, 2352};
    return track.sector_size_code < SIZES.size() ? SIZES[track.sector_size_code] : track.sector_size_code;
}

uint32_t sector_count(const DiscTrack& track) {
    return (track.data.size() + sector_size(track) - 1) / sector_size(track);
}

void append_track_data(Bytes& file, const DiscTrack& track) {
    Bytes data = track.data;
    data.resize(sector_count(track) * sector_size(track));
    swap_bytes16(data);
    append(file, data);
}

void append_track_block(Bytes& file, const DiscTrack& track, int version) {
    const Bytes marker{0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    const std::string_view name = "track.cdi";
    const uint32_t sectors = track.claimed_sectors.value_or(sector_count(track));
    append_le32(file, track.has_extra_bytes);
    if (track.has_extra_bytes) append_filler(file, 8);
    append(file, marker);
    append(file, marker);
    append_filler(file, 4);
    file.push_back(name.size());
    append_text(file, name);
    append_filler(file, 25);
    append_le32(file, track.pregap);
    append_le32(file, sectors - track.pregap);
    append_filler(file, 22);
    append_le32(file, track.start);
    append_le32(file, sectors);
    append_filler(file, 16);
    append_le32(file, track.sector_size_code);
    append_filler(file, 29);
    if (version == 2) return;
    append_filler(file, 1);
    append_le32(file, track.has_extension ? 0xFFFFFFFF : 0);
    if (track.has_extension) append_filler(file, 4);
}

}  // namespace

Bytes raw_image(const Bytes& code) {
    Bytes image = code;
    image.resize(std::max<size_t>(image.size(), 1024));
    return image;
}

Bytes jagr_image(uint32_t load, uint32_t start, const Bytes& code, size_t header_offset) {
    Bytes image(header_offset);
    append_text(image, "JAGR");
    append_filler(image, 2);
    append_be32(image, load);
    append_filler(image, 4);
    append_be32(image, start);
    append(image, code);
    return raw_image(image);
}

Bytes cartridge_image(const Bytes& code) {
    Bytes image{0xF6};
    image.resize(0x400);
    append_be32(image, 0x04040404);
    append_be32(image, CARTRIDGE_CODE_ADDRESS);
    image.resize(0x2000);
    append(image, code);
    return image;
}

Bytes boot_track_data(uint32_t load, const Bytes& code, std::optional<uint32_t> claimed_size) {
    Bytes data(2);
    append_text(data, "TEST BOOT HEADERTRI ");
    append_be32(data, load);
    append_be32(data, claimed_size.value_or(code.size()));
    append(data, code);
    return data;
}

Bytes disc_image(const std::vector<DiscSession>& sessions, int version) {
    Bytes file;
    for (const DiscSession& session : sessions) {
        for (const DiscTrack& track : session) append_track_data(file, track);
    }
    const uint32_t descriptor = file.size();
    append_le16(file, sessions.size());
    for (const DiscSession& session : sessions) {
        append_le16(file, session.size());
        for (const DiscTrack& track : session) append_track_block(file, track, version);
        append_filler(file, version == 2 ? 12 : 13);
    }
    append_le32(file, version == 2 ? 0x80000004 : 0x80000005);
    append_le32(file, descriptor);
    return file;
}

Bytes bootable_disc_image(uint32_t load, const Bytes& code) {
    return disc_image({{{.data = Bytes(2352)}}, {{.data = boot_track_data(load, code), .start = 11400}}});
}
