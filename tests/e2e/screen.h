// The player's eyes: what the screen shows where the main window is.
#pragma once

#include <windows.h>

#include <cstdint>

#include "e2e/test_game.h"

// Null while there is none.
HWND main_window();

bool is_full_screen();

Rgb16 background();
int frame_count();
int start_count();
bool shows_frame_rate();

// How many pixels of the screen differ from the test card at twice its size.
int wrong_pixels(Rgb16 background);

// Watches the frame counter for longer than a running console can take over a frame.
bool stands_still();

// Waits until the game has drawn a few more frames, and so has seen what happened before.
void await_frames();
