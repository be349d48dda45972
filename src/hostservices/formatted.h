// printf into a string, for the texts that the player sees.
#pragma once

#include <string>

[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);
