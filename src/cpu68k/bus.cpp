#include "cpu68k/bus.h"

namespace cpu68k {
namespace {

using ReadMap = const M68kReadRegion* M68kContext::*;
using WriteMap = const M68kWriteRegion* M68kContext::*;

template <class Size, ReadMap map>
uint32_t read_through_map(uint32_t address) {
    const M68kReadRegion* region = find_region(m68k_context.*map, address);
    if (region == nullptr) return OPEN_BUS;
    return region->host != nullptr ? read_host<Size>(*region, address) : region->handler(address);
}

template <class Size, WriteMap map>
void write_through_map(uint32_t address, uint32_t value) {
    const M68kWriteRegion* region = find_region(m68k_context.*map, address);
    if (region == nullptr) return;
    if (region->host != nullptr)
        write_host<Size>(*region, address, value);
    else
        region->handler(address, value);
}

template <class BusFunction>
BusFunction shortest_way(const m68k_data_region<BusFunction>* map, BusFunction through_map) {
    const bool one_function = map != nullptr && holds(*map, 0, ADDRESS_MASK + 1) && map->host == nullptr;
    return one_function ? map->handler : through_map;
}

template <class Size, ReadMap read_map, WriteMap write_map>
void connect_port() {
    bus_port<Size> = {shortest_way(m68k_context.*read_map, &read_through_map<Size, read_map>),
                      shortest_way(m68k_context.*write_map, &write_through_map<Size, write_map>)};
}

// A write function is handed the caller's whole value; of a byte or a word it uses only the low bits.
template <class Size>
void write_whole(uint32_t address, uint32_t value) {
    bus_port<Size>.write(address & ADDRESS_MASK, value);
}

template <class Region>
void install(const Region*& slot, const Region* map) {
    slot = map;
    connect_bus();
}

}  // namespace

void connect_bus() {
    connect_port<Byte, &M68kContext::read8_map, &M68kContext::write8_map>();
    connect_port<Word, &M68kContext::read16_map, &M68kContext::write16_map>();
    connect_port<Long, &M68kContext::read32_map, &M68kContext::write32_map>();
}

}  // namespace cpu68k

using namespace cpu68k;

void m68k_set_read8_map(const M68kReadRegion* map) { install(m68k_context.read8_map, map); }
void m68k_set_read16_map(const M68kReadRegion* map) { install(m68k_context.read16_map, map); }
void m68k_set_read32_map(const M68kReadRegion* map) { install(m68k_context.read32_map, map); }
void m68k_set_write8_map(const M68kWriteRegion* map) { install(m68k_context.write8_map, map); }
void m68k_set_write16_map(const M68kWriteRegion* map) { install(m68k_context.write16_map, map); }
void m68k_set_write32_map(const M68kWriteRegion* map) { install(m68k_context.write32_map, map); }

const M68kReadRegion* m68k_get_read8_map() { return m68k_context.read8_map; }
const M68kReadRegion* m68k_get_read16_map() { return m68k_context.read16_map; }
const M68kReadRegion* m68k_get_read32_map() { return m68k_context.read32_map; }
const M68kWriteRegion* m68k_get_write8_map() { return m68k_context.write8_map; }
const M68kWriteRegion* m68k_get_write16_map() { return m68k_context.write16_map; }
const M68kWriteRegion* m68k_get_write32_map() { return m68k_context.write32_map; }

uint32_t m68k_read8(uint32_t address) { return m68k_bus_read<Byte>(address); }
uint32_t m68k_read16(uint32_t address) { return m68k_bus_read<Word>(address); }
uint32_t m68k_read32(uint32_t address) { return m68k_bus_read<Long>(address); }
void m68k_write8(uint32_t address, uint32_t value) { write_whole<Byte>(address, value); }
void m68k_write16(uint32_t address, uint32_t value) { write_whole<Word>(address, value); }
void m68k_write32(uint32_t address, uint32_t value) { write_whole<Long>(address, value); }
