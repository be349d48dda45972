#include "console/cd/cd_layout.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "console/cd/cd_image.h"
#include "hostservices/fatal_error.h"

namespace {

// The file ends in its version and the position of its descriptor.
constexpr uint64_t FOOTER_SIZE = 8;
enum class Version : uint32_t { cdi2 = 0x80000004, cdi3 = 0x80000005 };

constexpr uint32_t MOST_SESSIONS = 99;
constexpr uint32_t MOST_TRACKS_PER_SESSION = 99;
constexpr std::array<uint8_t, 10> CDI_TRACK_MARKER{0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr uint32_t TRACK_HAS_EXTENSION = 0xFFFFFFFF;

Version read_version() {
    const auto version = static_cast<Version>(cdimage_read_le32());
    if (version != Version::cdi2 && version != Version::cdi3) {
        win_fatal_error("CD: Only versions 2 and 3 of CDI images are supported !\n");
    }
    return version;
}

bool descriptor_overran() { return cdimage_tell() > cdimage_size() - FOOTER_SIZE; }

void expect_track_marker() {
    std::array<uint8_t, CDI_TRACK_MARKER.size()> marker{};
    cdimage_read(marker);
    if (marker != CDI_TRACK_MARKER) {
        win_fatal_error("CD: Track header not found ! %08X\n", static_cast<uint32_t>(cdimage_tell()));
    }
}

// Never 0, which is one of the codes.
uint32_t read_sector_size() {
    constexpr std::array<uint32_t, 3> CODED_SIZES{2048, 2336, 2352};
    const uint32_t code = cdimage_read_le32();
    return code < CODED_SIZES.size() ? CODED_SIZES[code] : code;
}

// Reads one track block. Its lengths and its start count sectors; the fields that are skipped mean nothing to a player.
cd_track read_track_in_sectors(Version version) {
    if (const bool has_extra_bytes = cdimage_read_le32() != 0; has_extra_bytes) cdimage_skip(8);
    expect_track_marker();
    expect_track_marker();
    cdimage_skip(4);
    const uint8_t name_length = cdimage_read_byte();
    cdimage_skip(name_length + 25);

    cd_track track;
    track.pregap = cdimage_read_le32();
    track.length = cdimage_read_le32();
    cdimage_skip(22);
    track.start = cdimage_read_le32();
    track.total = cdimage_read_le32();
    cdimage_skip(16);
    track.sector_size = read_sector_size();
    cdimage_skip(29);

    if (version == Version::cdi3) {
        cdimage_skip(1);
        if (cdimage_read_le32() == TRACK_HAS_EXTENSION) cdimage_skip(4);
    }
    return track;
}

// Gives nothing for a track that would end beyond 32 bits, on the disc or in the file.
std::optional<cd_track> read_track(Version version, uint32_t file_offset) {
    cd_track track = read_track_in_sectors(version);
    const uint64_t sectors = std::max<uint64_t>(uint64_t{track.pregap} + track.length, track.total);
    if (track.start + sectors > UINT32_MAX / track.sector_size) return std::nullopt;
    if (sectors > (UINT32_MAX - file_offset) / track.sector_size) return std::nullopt;

    for (uint32_t* field : {&track.pregap, &track.length, &track.start, &track.total}) *field *= track.sector_size;
    track.file_offset = file_offset;
    return track;
}

// The tracks' data lie back to back from the start of the file, so each one moves `file_offset` on.
bool read_session(Version version, CdToc::Session& session, uint32_t& file_offset) {
    const uint32_t track_count = cdimage_read_le16();
    if (track_count > MOST_TRACKS_PER_SESSION) return false;
    while (session.size() < track_count) {
        const auto track = read_track(version, file_offset);
        if (!track) return false;
        session.push_back(*track);
        file_offset += track->total;
    }
    cdimage_skip(version == Version::cdi3 ? 13 : 12);
    return true;
}

}  // namespace

bool cdimage_get_info() {
    cd_toc = {};
    if (cdimage_size() < FOOTER_SIZE) return false;
    cdimage_seek(cdimage_size() - FOOTER_SIZE);
    const Version cdimage_version = read_version();
    cdimage_seek(cdimage_read_le32());

    const uint32_t session_count = cdimage_read_le16();
    if (session_count > MOST_SESSIONS) return false;
    cd_toc.sessions.resize(session_count);
    uint32_t file_offset = 0;
    for (CdToc::Session& session : cd_toc.sessions) {
        if (!read_session(cdimage_version, session, file_offset)) return false;
        cd_toc.total_tracks += session.size();
    }
    return !descriptor_overran();
}

void seek_abs(uint32_t disc_position) {
    if (!cdimage_is_open()) return;
    for (int session = 0; session < std::ssize(cd_toc.sessions); session++) {
        for (int index = 0; index < std::ssize(cd_toc.sessions[session]); index++) {
            const cd_track& track = cd_toc.sessions[session][index];
            if (disc_position < track.start || disc_position >= track.start + track.total) continue;
            const uint32_t file_position = disc_position - track.start + track.file_offset;
            std::printf("CD: seek_abs session %d, track %d, %08X\n", session, index, file_position);
            return cdimage_seek(file_position);
        }
    }
    cdimage_seek(0);
}

bool cdimage_search_track(size_t session, size_t track, uint32_t pattern) {
    if (session >= cd_toc.sessions.size() || track >= cd_toc.sessions[session].size()) return false;
    const cd_track& found = cd_toc.sessions[session][track];
    return cdimage_find_le32(found.file_offset, found.length, pattern);
}
