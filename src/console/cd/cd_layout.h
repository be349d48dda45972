// The sessions and tracks of the open disc image, read from the descriptor at the end of the file (versions 2 and 3).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr uint32_t CD_SECTORS_PER_SECOND = 75;

// Everything counts bytes.
struct cd_track {
    uint32_t pregap = 0;
    uint32_t length = 0;
    uint32_t start = 0;  // Where the track lies on the disc.
    uint32_t total = 0;  // How much of the file it takes.
    uint32_t sector_size = 0;
    uint32_t file_offset = 0;
};

struct CdToc {
    using Session = std::vector<cd_track>;

    std::vector<Session> sessions;
    uint32_t total_tracks = 0;
};

inline CdToc cd_toc;

// Fills cd_toc. An unknown version or a missing track marker is fatal; any other damage gives false.
[[nodiscard]] bool cdimage_get_info();

// Moves the file to the data of a position on the disc, or to its start if no track lies there.
void seek_abs(uint32_t disc_position);

// Looks for a little-endian value at the even offsets of a track, and leaves the file just behind it.
bool cdimage_search_track(size_t session, size_t track, uint32_t pattern);
