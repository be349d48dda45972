#include "console/system.h"

#include <algorithm>

#include "console/blitter/blitter.h"
#include "console/cd/cd_bios.h"
#include "console/cd/cd_registers.h"
#include "console/cpu_interface.h"
#include "console/eeprom.h"
#include "console/memory.h"
#include "console/risc/dsp_registers.h"
#include "console/risc/risc.h"
#include "console/video/colour_tables.h"
#include "console/video/object_processor.h"
#include "console/video/video_registers.h"

namespace {

// Quirk: the last byte of RAM, an odd address, and not the one after it.
constexpr uint32_t INITIAL_STACK_POINTER = RAM_RANGE.last;

}  // namespace

void system_init() {
    memory_allocate();
    video_build_colour_tables();
    video_regs = {};
    sound_regs = {};
    start_address = 0;
    m68k_init_memory_map();
    risc_power_on();
    op_power_on();
    blitter_power_on();
    eeprom_power_on();
    cdhle_power_on();
    cdrom_power_on();
}

void system_reset() {
    std::ranges::fill(frame_buffer.span().first(FRAME_SHOWN_LINES * FRAME_LINE_SLOTS), 0);
    video_regs = {};
    m68k_reset_with_vectors(start_address, INITIAL_STACK_POINTER);
    gpu_reset();
    dsp_reset();
    cdhle_end_transfer();  // Else the drive would go on writing where the restarted program now works.
}

void system_free_memory() { memory_release(); }
