// The graphics chip's register space, as the bus sees it: the video registers, the GPU's controls and the Blitter.
// Each register answers at certain widths only, and any other access is fatal.
#pragma once

#include <cstdint>

uint8_t gpu_read8(uint32_t address);
uint16_t gpu_read16(uint32_t address);
uint32_t gpu_read32(uint32_t address);

void gpu_write8(uint32_t address, uint8_t value);
void gpu_write16(uint32_t address, uint16_t value);
void gpu_write32(uint32_t address, uint32_t value);
