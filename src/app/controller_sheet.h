// The "Controller Settings" sheet: one page for each joypad, on which the player edits its row of joypad_map.
#pragma once

// True when changes were written to joypad_map, for the caller to save.
bool controller_sheet_run();
