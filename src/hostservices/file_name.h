// Taking apart a path in the host's narrow encoding.
#pragma once

#include <string>

// The file's name without its folder and its extension.
std::string file_stem(const std::string& path);
