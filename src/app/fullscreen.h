// Switching the main window to full screen and back: by Esc, and after a load if the settings ask for it.
#pragma once

void win_toggle_fullscreen();

// Does nothing in full screen.
void win_enter_fullscreen();
