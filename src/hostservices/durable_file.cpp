#include "hostservices/durable_file.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// Standard C++ can neither reach the disk nor rename a file whose name is in the ANSI code page over another.
#ifdef _WIN32
bool flush_to_disk(std::FILE* file) { return _commit(_fileno(file)) == 0; }
bool move_over(const char* from, const char* to) {
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}
#else
bool flush_to_disk(std::FILE* file) { return fsync(fileno(file)) == 0; }
bool move_over(const char* from, const char* to) { return std::rename(from, to) == 0; }
#endif

bool write_and_close(std::FILE* file, std::span<const uint8_t> contents) {
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
                         std::fflush(file) == 0 && flush_to_disk(file);
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool file_replace(const std::string& path, std::span<const uint8_t> contents) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    if (write_and_close(file, contents) && move_over(temporary.c_str(), path.c_str())) return true;
    std::remove(temporary.c_str());
    return false;
}
