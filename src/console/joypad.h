// The two joypads, wired as a matrix of four rows each. Software writes a row-select word to JOYSTICK and reads the
// rows back from JOYSTICK and JOYBUTS, where a button that is held pulls its bit low.
#pragma once

#include <cstdint>

uint16_t joypad_read_joystick(uint16_t select);
uint16_t joypad_read_buttons(uint16_t select);
