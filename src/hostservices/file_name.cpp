#include "hostservices/file_name.h"

#ifdef _WIN32
#include <cstdlib>

// In the East Asian code pages a character's second byte can look like a backslash, which the C library knows.
std::string file_stem(const std::string& path) {
    std::string stem(path.size() + 1, '\0');
    _splitpath_s(path.c_str(), nullptr, 0, nullptr, 0, stem.data(), stem.size(), nullptr, 0);
    return stem.substr(0, stem.find('\0'));
}
#else
#include <filesystem>

std::string file_stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }
#endif
