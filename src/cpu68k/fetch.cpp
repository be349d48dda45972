#include "cpu68k/fetch.h"

#include <algorithm>

namespace cpu68k {
namespace {

// In bytes: a MOVE.L of an immediate to an absolute long address.
constexpr uint32_t LONGEST_INSTRUCTION = 10;

// A copy of an instruction that may reach beyond its region.
std::array<uint8_t, LONGEST_INSTRUCTION> gathered_instruction;

struct AddressRange {
    uint32_t low;
    uint32_t high;
};

// The stretch of a region around an address that no earlier region of the map shadows.
AddressRange unshadowed_range(const m68k_fetch_region* region, uint32_t address) {
    AddressRange range{region->low, std::min(region->high, ADDRESS_MASK)};
    for (const m68k_fetch_region* earlier = m68k_context.fetch_map; earlier != region; earlier++) {
        if (earlier->high < address)
            range.low = std::max(range.low, earlier->high + 1);
        else
            range.high = std::min(range.high, earlier->low - 1);
    }
    return range;
}

}  // namespace

const uint8_t* gather_instruction() {
    for (uint32_t offset = 0; offset < LONGEST_INSTRUCTION; offset += sizeof(Word)) {
        const Word word = read_program_word(m68k_context.PC + offset);
        std::memcpy(&gathered_instruction[offset], &word, sizeof word);
    }
    return gathered_instruction.data();
}

bool move_window() {
    const uint32_t address = m68k_context.PC & ADDRESS_MASK;
    const m68k_fetch_region* region = find_region(m68k_context.fetch_map, address);
    if (region == nullptr) {
        stream.faulted = true;
        return false;
    }
    const AddressRange range = unshadowed_range(region, address);
    const uint32_t bytes = range.high - range.low + 1;
    stream.window = region->host + (range.low - region->low);
    stream.pc_bias = (m68k_context.PC & ~ADDRESS_MASK) | range.low;
    stream.window_size = bytes < LONGEST_INSTRUCTION ? 0 : bytes - LONGEST_INSTRUCTION + 1;
    return true;
}

const uint8_t* locate_instruction() {
    if (!move_window()) return nullptr;
    return pc_in_window() ? stream.window + window_offset() : gather_instruction();
}

Word read_program_word(uint32_t address) {
    const m68k_fetch_region* region = find_region(m68k_context.fetch_map, address & ADDRESS_MASK);
    return region != nullptr ? read_host<Word>(*region, address & ADDRESS_MASK) : static_cast<Word>(OPEN_BUS);
}

}  // namespace cpu68k

using namespace cpu68k;

void m68k_set_fetch_map(const m68k_fetch_region* map) {
    m68k_context.fetch_map = map;
    close_window();
}

const m68k_fetch_region* m68k_get_fetch_map() { return m68k_context.fetch_map; }

const uint8_t* m68k_fetch_pointer(uint32_t address) {
    address &= ADDRESS_MASK;
    const m68k_fetch_region* region = find_region(m68k_context.fetch_map, address);
    return region != nullptr ? region->host + (address - region->low) : nullptr;
}
