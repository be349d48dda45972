#include "console/memory.h"

#include <tuple>

namespace {

template <class Action>
void for_each_array(Action action) {
    const auto arrays = std::tie(main_ram, gpu_local_ram, dsp_local_ram, cartridge_rom, boot_rom_area, clut,
                                 eeprom_words, intensity_add_table, colour_add_table, cry_to_argb, rgb16_to_argb,
                                 mixed_to_argb, sample_buffer_left, sample_buffer_right, frame_buffer);
    std::apply([&](auto&... array) { (action(array), ...); }, arrays);
}

}  // namespace

void memory_allocate() {
    for_each_array([](auto& array) { array.allocate(); });
}

void memory_release() {
    for_each_array([](auto& array) { array.release(); });
}
