// The picture: a texture that the console fills once a frame, shown through Direct3D 9.
#pragma once

#include <cstdint>

// Opens the frame texture, 1024 x 256 texels of 0xAARRGGBB, and discards what it held. The pitch counts texels.
// A failed lock gives null bits, and is unlocked all the same.
void d3d_lock_frame(uint32_t*& bits, int& pitch);
void d3d_unlock_frame();
