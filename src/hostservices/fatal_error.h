// The one way out of a condition that the program can neither emulate nor recover from.
#pragma once

// Shows the printf-style text, cut to 199 characters, in an "Error" box and ends the process with exit code 1.
[[noreturn, gnu::cold, gnu::format(printf, 1, 2)]] void win_fatal_error(const char* format, ...);
