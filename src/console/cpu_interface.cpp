#include "console/cpu_interface.h"

#include <array>

#include "console/bus.h"
#include "cpu68k/m68k.h"
#include "hostservices/fatal_error.h"

namespace {

// Every list has one record more than is filled in, which ends it. The mirrors of RAM hold no code.
std::array<m68k_fetch_region, 4> fetch_map;

template <auto bus_function>
constexpr std::array<m68k_data_region<decltype(bus_function)>, 2> DATA_MAP{{{0, ADDRESS_MASK, nullptr, bus_function}}};

}  // namespace

void m68k_init_memory_map() {
    fetch_map = {{
        {RAM_RANGE.first, RAM_RANGE.last, main_ram.span().data()},
        {CARTRIDGE_RANGE.first, CARTRIDGE_RANGE.last, cartridge_rom.span().data()},
        {BOOT_ROM_RANGE.first, BOOT_ROM_RANGE.last, boot_rom_area.span().data()},
    }};
    m68k_context = {};
    m68k_init();
    m68k_set_fetch_map(fetch_map.data());
    m68k_set_read8_map(DATA_MAP<mem_read8>.data());
    m68k_set_read16_map(DATA_MAP<mem_read16>.data());
    m68k_set_read32_map(DATA_MAP<mem_read32>.data());
    m68k_set_write8_map(DATA_MAP<mem_write8>.data());
    m68k_set_write16_map(DATA_MAP<mem_write16>.data());
    m68k_set_write32_map(DATA_MAP<mem_write32>.data());
}

void m68k_reset_with_vectors(uint32_t pc, uint32_t sp) {
    mem_write32(M68K_RESET_SP_VECTOR, sp);
    mem_write32(M68K_RESET_PC_VECTOR, pc);
    if (m68k_reset() != M68K_OK) win_fatal_error("M68K reset failed.");
}

// A 68000 that has jumped where no code can be fetched stays there, as it takes no interrupt from such a place, and the
// other chips go on.
void m68k_run_cycles(int cycles) { m68k_exec(cycles); }

void m68k_raise_irq(int level) { m68k_interrupt(level, M68K_AUTO_VECTOR); }
