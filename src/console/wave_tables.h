// The sound chip's ROM of wave forms: eight tables of 128 samples, each a sign-extended big-endian long.
#pragma once

#include <cstdint>

uint32_t wave_table_read32(uint32_t offset);
