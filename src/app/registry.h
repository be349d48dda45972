// The settings record and the joypad mapping in the registry, each one binary value under "Software\Halvorix".
// An ordinary account may not write the machine's key, so a save goes to the user's as well, and a load looks there
// first.
#pragma once

// A value that is missing or too long leaves the record as it is; a short one replaces only the record's start.
void config_load();
void joypads_load();

// False when the next load would not give back what was saved.
[[nodiscard]] bool config_save();
[[nodiscard]] bool joypads_save();
