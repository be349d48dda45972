#include "console/risc/gpu_registers.h"

#include <optional>

#include "console/address_map.h"
#include "console/blitter/blitter.h"
#include "console/risc/risc.h"
#include "console/video/video_registers.h"
#include "hostservices/fatal_error.h"

namespace {

// Two accesses beside the GPU's controls that are answered, though there is nothing behind them.
constexpr uint32_t G_CTRL_LOW_BYTE = 0xF02117;
constexpr uint32_t LONG_BEFORE_G_FLAGS = 0xF020FC;

std::optional<uint32_t> read_long(uint32_t address) {
    if (BLITTER_RANGE.contains(address)) return blitter_read32(address);
    if (GPU_CONTROL_RANGE.contains(address)) return gpu_control_read32(address);
    if (address == LONG_BEFORE_G_FLAGS) return 0;
    return video_read32(address);
}

bool write_long(uint32_t address, uint32_t value) {
    if (BLITTER_RANGE.contains(address)) return blitter_write32(address, value);
    if (GPU_CONTROL_RANGE.contains(address)) return gpu_control_write32(address, value);
    return video_write32(address, value);
}

}  // namespace

uint8_t gpu_read8(uint32_t address) {
    if (address == G_CTRL_LOW_BYTE) return 0;
    win_fatal_error("gpu_read8 %08X\n", address);
}

uint16_t gpu_read16(uint32_t address) {
    if (const auto value = video_read16(address)) return *value;
    win_fatal_error("gpu_read16 %08X\n", address);
}

uint32_t gpu_read32(uint32_t address) {
    if (const auto value = read_long(address)) return *value;
    win_fatal_error("gpu_read32 %08X\n", address);
}

void gpu_write8(uint32_t address, uint8_t value) {
    if (address != G_CTRL_LOW_BYTE) win_fatal_error("gpu_write8 %08X to %08X\n", value, address);
}

void gpu_write16(uint32_t address, uint16_t value) {
    if (!video_write16(address, value)) win_fatal_error("gpu_write16 %08X to %08X\n", value, address);
}

void gpu_write32(uint32_t address, uint32_t value) {
    if (!write_long(address, value)) win_fatal_error("gpu_write32 %08X to %08X\n", value, address);
}
