// The CD unit's BIOS, performed by the emulator. Software calls the usual entry points in RAM; each ends in a long
// write of its function number, which the bus hands to cdhle_call. Arguments and results are in the 68000's registers.
#pragma once

#include <cstdint>

inline constexpr uint32_t CDHLE_CALL_ADDRESS = 0x800000;
inline constexpr uint32_t CD_FUNCTION_COUNT = 19;  // Numbered from 1.

// A double-speed drive: 352,800 bytes a second.
inline constexpr int CD_BYTES_PER_FRAME = 5880;

void cdhle_power_on();

// Loads the open image's boot code, resets the console and sets up the BIOS. A disc that cannot boot is fatal.
void cdhle_boot();

void cdhle_call(uint32_t function);

// One frame's worth of the read or search under way, for a program booted from the disc.
void cdhle_update();

// Ends the read or search under way. The disc, the read mode and the table of contents stay.
void cdhle_end_transfer();

// A program loaded from a file takes over from the one booted from the disc: the drive no longer serves it, though
// the disc stays in it.
void cdhle_end_disc_program();
