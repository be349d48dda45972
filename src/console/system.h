// The console as a whole, as the application drives it: power on, reset, one frame at a time.
#pragma once

#include <cstdint>

// Where the 68000 starts after a reset. Set by loading an image.
inline uint32_t start_address = 0;

// Obtains the memories and puts every chip into its power-on state. The 68000 waits for the first reset.
void system_init();

// Restarts the three processors, clears the picture and ends a disc read under way. Memories, the Blitter, the sound
// chip's timers, the EEPROM and the rest of the CD unit's state stay.
void system_reset();

// Polls the joypads, runs 1/60 s of console time and hands the picture and the sound to the host.
void system_run_frame();

void system_free_memory();
