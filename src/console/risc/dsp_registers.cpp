#include "console/risc/dsp_registers.h"

#include <cstdio>
#include <span>

#include "console/bits.h"
#include "console/cd/cd_image.h"
#include "console/eeprom.h"
#include "console/joypad.h"
#include "console/memory.h"
#include "console/risc/risc.h"
#include "hostservices/fatal_error.h"

namespace {

enum Address : uint32_t {
    JPIT1 = 0xF10000,
    JPIT2 = 0xF10002,
    JPIT3 = 0xF10004,
    JPIT4 = 0xF10006,
    CLK2 = 0xF10012,
    CLK3 = 0xF10014,
    JINT = 0xF10020,
    ASICTRL = 0xF10032,
    ASICLK = 0xF10034,
    JPIT2_READ = 0xF10038,
    JPIT3_READ = 0xF1003A,
    JOYSTICK = 0xF14000,
    JOYBUTS = 0xF14002,
    EEPROM_CLOCK = 0xF14800,
    EEPROM_SELECT = 0xF15000,
    GPIO5 = 0xF17C00,
    LTXD = 0xF1A148,
    RTXD = 0xF1A14C,
    LRXD = LTXD,
    RRXD = RTXD,
    SCLK = 0xF1A150,
    SMODE = 0xF1A154,
};

constexpr uint32_t SERIAL_BITS_PER_SAMPLE = 32;  // Sixteen for each channel.

uint16_t read_joybuts() { return joypad_read_buttons(sound_regs.joystick_select); }

// Bit 0 is the EEPROM's data line, and reading it clocks the next bit out.
uint16_t read_joystick() { return (joypad_read_joystick(sound_regs.joystick_select) & ~1) | eeprom_read_bit(); }

void transmit(std::span<int16_t> buffer, uint32_t& count, uint32_t value) {
    if (count < buffer.size()) buffer[count++] = static_cast<int16_t>(value);
}

// The serial input is wired to the disc. Quirk: each read takes six bytes and delivers the first four.
uint32_t receive() {
    const uint32_t value = cdimage_read_be32();
    cdimage_read_le16();
    return value;
}

int serial_rate(uint32_t sclk) {
    const uint32_t cycles_per_bit = 2 * sclk + 2;
    return cycles_per_bit == 0 ? 0 : static_cast<int>(SYSTEM_CLOCK_HZ / cycles_per_bit / SERIAL_BITS_PER_SAMPLE);
}

}  // namespace

uint8_t dsp_read8(uint32_t address) {
    switch (address) {
        case JOYSTICK: return high_byte(joypad_read_joystick(sound_regs.joystick_select));
        case JOYBUTS + 1: return low_byte(read_joybuts());
        default: win_fatal_error("DSP Read8 from %08X\n", address);
    }
}

uint16_t dsp_read16(uint32_t address) {
    switch (address) {
        case JINT:
        case ASICTRL: return 0;
        case JPIT2_READ: return sound_regs.timer1.divider;
        case JOYSTICK: return read_joystick();
        case JOYBUTS: return read_joybuts();
        case EEPROM_CLOCK: return 1;
        case EEPROM_SELECT: return eeprom_reset_state();
        default: win_fatal_error("DSP Read16 from %08X\n", address);
    }
}

uint32_t dsp_read32(uint32_t address) {
    switch (address) {
        case JPIT3_READ: return sound_regs.timer2.prescaler;
        case JOYSTICK: return make_long(read_joystick(), read_joybuts());
        case LRXD:
        case RRXD: return receive();
        default:
            if (const auto value = dsp_control_read32(address)) return *value;
            win_fatal_error("DSP Read32 from %08X\n", address);
    }
}

void dsp_write16(uint32_t address, uint16_t value) {
    switch (address) {
        case JPIT1: sound_regs.timer1.prescaler = value; break;
        case JPIT2: sound_regs.timer1.divider = value; break;
        case JPIT3: sound_regs.timer2.prescaler = value; break;
        case JPIT4: sound_regs.timer2.divider = value; break;
        case JINT: std::printf("JINT: %08X\n", value); break;
        case JOYSTICK: sound_regs.joystick_select = value; break;
        case EEPROM_CLOCK: eeprom_write_bit(value); break;
        // Quirk: a sample written as a word comes out twice as loud.
        case RTXD: transmit(sample_buffer_right.span(), sound_regs.sample_count_right, 2 * value); break;
        case CLK2:
        case CLK3:
        case ASICTRL:
        case ASICLK:
        case GPIO5: break;
        default: win_fatal_error("DSP Write %04X to %08X\n", value, address);
    }
}

void dsp_write32(uint32_t address, uint32_t value) {
    switch (address) {
        // Quirk: a long sets one timer register, not two.
        case JPIT1:
        case JPIT2:
        case JPIT3: dsp_write16(address, high_word(value)); break;
        case JOYSTICK: sound_regs.joystick_select = low_word(value); break;
        case LTXD: transmit(sample_buffer_left.span(), sound_regs.sample_count_left, value); break;
        case RTXD: transmit(sample_buffer_right.span(), sound_regs.sample_count_right, value); break;
        case SCLK: sound_regs.i2s_rate = serial_rate(value); break;
        case JINT:
        case SMODE: break;
        default:
            if (!dsp_control_write32(address, value)) win_fatal_error("DSP Write %08X to %08X\n", value, address);
    }
}
