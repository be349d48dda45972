// The run-time settings: written by the application, read by the host services and the console.
#pragma once

#include <string>

struct RuntimeSettings {
    bool show_fps = false;
    bool limit_60hz = false;
    bool bilinear_filter = false;
    bool fullscreen_on_load = false;
    bool sound_enabled = false;  // The DSP runs and gets its sample and timer interrupts.
    bool dsp_enabled = false;    // Without sound_enabled: the DSP runs all the same, but gets none of them.
    bool sound_muted = false;    // Whatever samples the console makes, silence is played.
    int sample_rate = 44100;
    int sound_buffer_samples = 10000;
    int sound_latency_frames = 6;  // Frames from one hand-over of samples to the next.
    std::string eeprom_folder;
};

inline RuntimeSettings settings;
