// What the CD BIOS keeps in console RAM for software to use.
#pragma once

#include <cstdint>

inline constexpr uint32_t CD_TOC_ADDRESS = 0x2C00;

// The 19 entry points and the 68000 code behind them.
void cdhle_write_entry_points();

void cdhle_write_toc(uint32_t address);
