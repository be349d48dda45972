// The sound chip's register space, as the bus sees it: two timers, the joypad and EEPROM ports, the DSP's controls and
// the serial sample interface. Each register answers at certain widths only, and any other access is fatal.
#pragma once

#include <cstdint>

#include "console/timing.h"

struct SoundTimer {
    uint16_t prescaler = 0;
    uint16_t divider = 0;

    // In Hz. A prescaler of 0 switches the timer off.
    int rate() const { return prescaler == 0 ? 0 : timer_rate_hz(prescaler, divider); }
};

// No reset clears any of this.
struct SoundRegisters {
    SoundTimer timer1;
    SoundTimer timer2;
    int i2s_rate = 0;  // Samples a second that the serial output asks the DSP for.
    uint16_t joystick_select = 0xFFFF;

    // What the sample buffers have collected since the frame scheduler last handed them to the host.
    uint32_t sample_count_left = 0;
    uint32_t sample_count_right = 0;
    int frames_collected = 0;
};

inline SoundRegisters sound_regs;

uint8_t dsp_read8(uint32_t address);
uint16_t dsp_read16(uint32_t address);
uint32_t dsp_read32(uint32_t address);

void dsp_write16(uint32_t address, uint16_t value);
void dsp_write32(uint32_t address, uint32_t value);
