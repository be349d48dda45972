// The Blitter, the graphics chip's block-transfer unit. It walks two windows of memory pixel by pixel and writes a
// computed value into one of them. A blit takes no console time: it runs inside the write to its command register.
#pragma once

#include <cstdint>
#include <optional>

void blitter_power_on();

// Long accesses to the registers, by console address. They give nothing, or false, where none answers.
std::optional<uint32_t> blitter_read32(uint32_t address);
bool blitter_write32(uint32_t address, uint32_t value);
