// The picture that the benchmarks draw: a shaded bitmap from the Blitter, a scaled one over it, and one that adds.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "support/object_list.h"

inline constexpr int SCREEN_WIDTH = 320;
inline constexpr int SCREEN_HEIGHT = 240;
inline constexpr uint64_t SCREEN_PIXELS = SCREEN_WIDTH * SCREEN_HEIGHT;

inline constexpr uint32_t SHADED_BITMAP = 0x100000;
inline constexpr uint32_t SCREEN_WIDTH_CODE = 33;  // 320 pixels, in the Blitter's floating-point form.

using RegisterWrites = std::vector<std::pair<uint32_t, uint32_t>>;

// The writes for a blit of a whole screen into SHADED_BITMAP, the command last.
RegisterWrites screen_blit(uint32_t a1_flags, uint32_t command, const RegisterWrites& more = {});
RegisterWrites gouraud_blit();
void perform(const RegisterWrites& writes);

enum class Layer { plain, scaled, adding };

// Sets the video registers and fills the bitmaps, all but the shaded one. Returns the list, which drawing uses up.
ObjectList set_up_scene(std::initializer_list<Layer> layers);

// What the layers make of a pixel, drawn in that order on black.
uint16_t scene_pixel(std::initializer_list<Layer> layers, int x, int y);

// Throws unless the test holds for every pixel of the screen. Returns how many that is.
uint64_t check_screen(const char* what, const std::function<bool(int x, int y)>& is_right);
