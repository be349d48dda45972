// The CD controller's registers. The BIOS is performed by the emulator, so only the little that discs touch directly is
// answered; any other access is fatal.
#pragma once

#include <cstdint>

void cdrom_power_on();

uint16_t cdrom_read16(uint32_t address);
void cdrom_write16(uint32_t address, uint16_t value);
void cdrom_write32(uint32_t address, uint32_t value);
