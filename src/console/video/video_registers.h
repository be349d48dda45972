// The graphics chip's video timing, its programmable interval timer (PIT) and its interrupt to the 68000.
// Software reaches them through the chip's register space; the frame scheduler, the Object Processor and the display
// conversion read the record directly.
#pragma once

#include <cstdint>
#include <optional>

#include "console/bits.h"

enum class ColourMode : uint8_t { cry16 = 0, rgb24 = 1, direct16 = 2, rgb16 = 3 };

// Vertical positions count half-lines, horizontal ones clock cycles. A reset clears everything.
struct VideoRegisters {
    uint16_t HC = 0;      // Horizontal count.
    uint16_t VC = 0;      // Vertical count.
    uint32_t OLP = 0;     // Address of the object list.
    uint16_t OBF = 0;     // Object Processor flag; branch objects test bit 0.
    uint16_t VMODE = 0;   // Colour mode, background fill and pixel width.
    uint32_t border = 0;  // Border colour; never shown.
    uint16_t BG = 0;      // Background colour.

    uint16_t HDB = 0;  // Horizontal display begin and end.
    uint16_t HDE = 0;
    uint16_t VDB = 0;  // Vertical display begin and end.
    uint16_t VDE = 0;
    uint16_t VBB = 0;  // Vertical blanking begin and end, sync and period; they change nothing.
    uint16_t VBE = 0;
    uint16_t VS = 0;
    uint16_t VP = 0;

    uint16_t VI = 0;    // The half-line of the vertical interrupt.
    uint16_t PIT0 = 0;  // The timer's prescaler and divider.
    uint16_t PIT1 = 0;
    int32_t pit_rate = 0;       // In Hz.
    int32_t pit_countdown = 0;  // Clock cycles until it fires.

    uint16_t int_enable = 0;  // One bit for each VideoInterrupt.
    uint16_t int_pending = 0;

    ColourMode colour_mode() const { return static_cast<ColourMode>(bits(VMODE, 1, 2)); }
    bool fills_background() const { return bit(VMODE, 7); }
    bool mixes_cry_and_rgb() const { return bit(VMODE, 8); }
    int pixel_width() const { return static_cast<int>(bits(VMODE, 9, 11)) + 1; }  // In clock cycles.
};

inline VideoRegisters video_regs;

// The Object Processor's stop object writes this register as software does.
inline constexpr uint32_t OBF_ADDRESS = 0xF00026;

enum class VideoInterrupt : uint8_t { vertical_line = 0, gpu = 1, object = 2, timer = 3 };

// If the source is enabled, marks it pending and interrupts the 68000.
void video_raise_interrupt(VideoInterrupt source);

// Lets clock cycles pass for the timer.
void video_run_pit(int cycles);

// Accesses by console address. They give nothing, or false, where no register answers at that width.
std::optional<uint16_t> video_read16(uint32_t address);
std::optional<uint32_t> video_read32(uint32_t address);
bool video_write16(uint32_t address, uint16_t value);
bool video_write32(uint32_t address, uint32_t value);
