#include "console/video/video_registers.h"

#include <cstdio>

#include "console/bits.h"
#include "console/cpu_interface.h"
#include "console/risc/risc.h"
#include "console/timing.h"

namespace {

enum Address : uint32_t {
    MEMCON1 = 0xF00000,
    MEMCON2 = 0xF00002,
    HC = 0xF00004,
    VC = 0xF00006,
    LPH = 0xF00008,
    OB2 = 0xF00014,
    OLP_LOW = 0xF00020,
    OLP_HIGH = 0xF00022,
    ODP = 0xF00024,
    OBF = OBF_ADDRESS,
    VMODE = 0xF00028,
    BORD1 = 0xF0002A,
    BORD2 = 0xF0002C,
    HP = 0xF0002E,
    HBB = 0xF00030,
    HBE = 0xF00032,
    HS = 0xF00034,
    HVS = 0xF00036,
    HDB = 0xF00038,
    HDB2 = 0xF0003A,
    HDE = 0xF0003C,
    VP = 0xF0003E,
    VBB = 0xF00040,
    VBE = 0xF00042,
    VS = 0xF00044,
    VDB = 0xF00046,
    VDE = 0xF00048,
    VEB = 0xF0004A,
    VEE = 0xF0004C,
    VI = 0xF0004E,
    PIT0 = 0xF00050,
    PIT1 = 0xF00052,
    HEQ = 0xF00054,
    TEST1 = 0xF00056,
    BG = 0xF00058,
    INT1 = 0xF000E0,
    INT2 = 0xF000E2,
};

constexpr int M68K_INTERRUPT_LEVEL = 2;

// Quirk: the count is only set between slices, so a read moves it on, and a loop that waits for a value ends.
uint16_t read_hc() { return video_regs.HC++; }

void reload_pit() { video_regs.pit_countdown = SYSTEM_CLOCK_HZ / (video_regs.pit_rate + 1); }

// Only a write of the divider makes the timer take up its two registers.
void write_pit1(uint16_t value) {
    video_regs.PIT1 = value;
    video_regs.pit_rate = video_regs.PIT0 == 0 ? 0 : timer_rate_hz(video_regs.PIT0, video_regs.PIT1);
    if (video_regs.PIT0 != 0) reload_pit();
}

void write_obf(uint16_t value) {
    video_regs.OBF = value;
    if (bit(value, 0)) video_raise_interrupt(VideoInterrupt::object);
}

void write_int1(uint16_t value) {
    const uint32_t acknowledged = bits(value, 8, 12);
    video_regs.int_enable = bits(value, 0, 4);
    video_regs.int_pending &= ~acknowledged;
}

uint16_t traced(const char* format, uint16_t value) {
    std::printf(format, value);
    return value;
}

}  // namespace

void video_raise_interrupt(VideoInterrupt source) {
    const int index = static_cast<int>(source);
    if (!bit(video_regs.int_enable, index)) return;
    video_regs.int_pending |= 1 << index;
    m68k_raise_irq(M68K_INTERRUPT_LEVEL);
}

// Quirk: the timer never stops. At rate 0 it fires once a second.
void video_run_pit(int cycles) {
    video_regs.pit_countdown -= cycles;
    if (video_regs.pit_countdown >= 0) return;
    video_raise_interrupt(VideoInterrupt::timer);
    gpu_interrupt(GpuInterrupt::timer);
    reload_pit();
}

std::optional<uint16_t> video_read16(uint32_t address) {
    switch (address) {
        case HC: return read_hc();
        case VC: return video_regs.VC;
        case OBF: return video_regs.OBF;
        case BG: return video_regs.BG;
        case INT1: return video_regs.int_pending;
        case MEMCON1:
        case MEMCON2:
        case LPH:
        case INT2: return 0;
        default: return std::nullopt;
    }
}

// Quirk: a long access is not two word accesses. A lone word register may sit in either half.
std::optional<uint32_t> video_read32(uint32_t address) {
    switch (address) {
        case HC: return make_long(read_hc(), video_regs.VC);
        case OLP_LOW: return video_regs.OLP;
        case BORD1: return video_regs.border;
        case VI: return video_regs.VI;
        case PIT0: return make_long(video_regs.PIT0, video_regs.PIT1);
        case INT1: return video_regs.int_pending;
        case MEMCON1:
        case LPH:
        case OB2: return 0;
        default: return std::nullopt;
    }
}

bool video_write16(uint32_t address, uint16_t value) {
    switch (address) {
        case OLP_LOW: video_regs.OLP = make_long(high_word(video_regs.OLP), value); break;
        case OLP_HIGH: video_regs.OLP = make_long(value, low_word(video_regs.OLP)); break;
        case OBF: write_obf(value); break;
        case VMODE: video_regs.VMODE = value; break;
        case HDB: video_regs.HDB = traced("HDB: %04X\n", value); break;
        case HDE: video_regs.HDE = traced("HDE: %04X\n", value); break;
        case VP: video_regs.VP = traced("VP: %04X\n", value); break;
        case VBB: video_regs.VBB = value; break;
        case VBE: video_regs.VBE = value; break;
        case VS: video_regs.VS = value; break;
        case VDB: video_regs.VDB = value; break;
        case VDE: video_regs.VDE = value; break;
        case VI: video_regs.VI = value; break;
        case PIT0: video_regs.PIT0 = value; break;
        case PIT1: write_pit1(value); break;
        case BG: video_regs.BG = value; break;
        case INT1: write_int1(value); break;
        // These set up the memory chips and shape the video signal, neither of which exists here.
        case MEMCON1:
        case MEMCON2:
        case ODP:
        case BORD1:
        case BORD2:
        case HP:
        case HBB:
        case HBE:
        case HS:
        case HVS:
        case HDB2:
        case VEB:
        case VEE:
        case HEQ:
        case TEST1:
        case INT2: break;
        default: return false;
    }
    return true;
}

bool video_write32(uint32_t address, uint32_t value) {
    switch (address) {
        case OLP_LOW: video_regs.OLP = swap_words(value); break;
        case BORD1: video_regs.border = value; break;
        case VI: video_regs.VI = low_word(value); break;
        case PIT0:
            video_regs.PIT0 = high_word(value);
            write_pit1(low_word(value));
            break;
        case BG: video_regs.BG = low_word(value); break;
        case INT1: write_int1(high_word(value)); break;
        default: return false;
    }
    return true;
}
