// The picture: a texture that the console fills once a frame (host.h), shown through Direct3D 9. For each frame the
// application then calls d3d_draw_frame, perhaps d3d_draw_text, and d3d_present.
#pragma once

#include "hostservices/host.h"
#include "hostservices/window_handle.h"

inline constexpr int DISPLAY_WIDTH = 640;
inline constexpr int DISPLAY_HEIGHT = 480;

// Every failure is fatal. Before this call, and after d3d_shutdown, nothing is drawn.
void d3d_init(WindowHandle window, int width, int height);
void d3d_shutdown();

// Changes to full screen, where the cursor is hidden, or back to the window. The frame texture comes back black.
void d3d_reset(WindowHandle window, bool fullscreen);

// Draws the texture's top left 320 x 240 texels at twice their size.
void d3d_draw_frame();

// Draws one line of white text, with a black shadow, over the frame.
void d3d_draw_text(const char* text, int x, int y);

void d3d_present();

// Draws and presents the last frame again, with its text. Presenting alone would show the next back buffer, which holds
// an older frame.
void d3d_repaint();
