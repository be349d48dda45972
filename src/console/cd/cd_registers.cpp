#include "console/cd/cd_registers.h"

#include <cstdio>
#include <utility>

#include "console/bits.h"
#include "hostservices/fatal_error.h"

namespace {

enum Address : uint32_t {
    INTERRUPT_CONTROL = 0xDFFF00,
    DRIVE_CONTROL = 0xDFFF04,
    DS_DATA = 0xDFFF0A,  // Commands to the drive, and its responses.
    SERIAL_CONTROL = 0xDFFF10,
    MEMORY_CONTROL = 0xDFFF2C,
};

constexpr uint8_t SET_MODE_COMMAND = 0x15;
constexpr uint16_t MODE_ACKNOWLEDGED = 0x0200;

// The drive answers each command with one word, its echo. After that it has nothing to say.
uint16_t ds_response = 0;

}  // namespace

void cdrom_power_on() { ds_response = 0; }

uint16_t cdrom_read16(uint32_t address) {
    if (address != DS_DATA) win_fatal_error("CD-ROM: Read16 from %08X\n", address);
    return std::exchange(ds_response, 0);
}

void cdrom_write16(uint32_t address, uint16_t value) {
    if (address != DS_DATA) win_fatal_error("CD-ROM: Write16 %04X to %08X\n", value, address);
    std::printf("Write16 DS_DATA, %04X\n", value);
    ds_response = high_byte(value) == SET_MODE_COMMAND ? value | MODE_ACKNOWLEDGED : value;
}

void cdrom_write32(uint32_t address, uint32_t value) {
    switch (address) {
        case INTERRUPT_CONTROL:
        case DRIVE_CONTROL:
        case SERIAL_CONTROL:
        case MEMORY_CONTROL: break;
        default: win_fatal_error("CD-ROM: Write32 %08X to %08X\n", value, address);
    }
}
