// The sound output: the console's samples, resampled and played through DirectSound 8 from one looping buffer.
// The console hands over the samples (host.h); the application says when they are to be heard.
#pragma once

#include "hostservices/host.h"
#include "hostservices/window_handle.h"

// Opens the default device and creates the buffer. Every failure is fatal.
void sound_init(WindowHandle window);
void sound_shutdown();

// Makes the buffer for the current settings. It is silent, and stands still until sound_play.
void sound_create_buffer();
void sound_destroy_buffer();

// The buffer keeps its contents and its position while it is stopped. Without a buffer, both do nothing.
void sound_play();
void sound_stop();
