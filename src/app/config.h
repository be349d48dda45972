// The player's settings, in the layout in which the registry keeps them. The settings sheet edits the record, and
// config_apply turns it into the run-time settings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class SoundMode : int32_t {
    enabled,
    no_output,
    dsp_only,
    off,
};

inline constexpr std::array SOUND_RATES{8000, 11025, 16000, 22050, 32000, 44100, 48000};
inline constexpr std::array SOUND_LATENCIES_MS{50, 100, 166, 333, 500, 666, 833, 1000};
inline constexpr std::array SOUND_BUFFER_SIZES{1000, 2000, 4000, 6000, 10000, 15000, 20000, 40000};

// A stored record may be damaged or foreign, so any field can hold any value. A switch is on when it is not 0.
struct HostConfig {
    static constexpr size_t MAX_FOLDER_LENGTH = 1023;

    std::array<char, MAX_FOLDER_LENGTH + 1> cfg_eeprom_folder{};
    int32_t cfg_bilinear_filter = 0;
    int32_t cfg_show_fps = 1;
    int32_t cfg_limit_60hz = 1;
    int32_t cfg_fullscreen = 0;
    SoundMode cfg_sound_mode = SoundMode::enabled;
    int32_t cfg_rate_index = 5;
    int32_t cfg_latency_index = 1;
    int32_t cfg_buffer_index = 4;

    bool operator==(const HostConfig&) const = default;

    // A longer folder is cut short. Setting one leaves the bytes behind its NUL as they are.
    std::string eeprom_folder() const;
    void set_eeprom_folder(std::string_view folder);

    // The stored indices, or their defaults where they lie outside their tables.
    int32_t rate_index() const;
    int32_t latency_index() const;
    int32_t buffer_index() const;
};
static_assert(sizeof(HostConfig) == 1056);

inline HostConfig host_config;

// Starts nothing: every reader of a run-time setting picks it up at its next use.
void config_apply();
