#include "app/config.h"

#include <bit>
#include <span>

#include "hostservices/frame_rate.h"
#include "hostservices/settings.h"

namespace {

constexpr HostConfig DEFAULTS;

// The float just above the frames of a millisecond. With the nearest, which lies just below 0.06, 50 ms would
// truncate to 2 frames.
constexpr double FRAMES_PER_MILLISECOND =
    std::bit_cast<float>(std::bit_cast<uint32_t>(static_cast<float>(FRAMES_PER_SECOND) / 1000) + 1);

int32_t index_into(std::span<const int> table, int32_t index, int32_t fallback) {
    return index >= 0 && index < std::ssize(table) ? index : fallback;
}

void apply_sound_mode(SoundMode mode) {
    switch (mode) {
        case SoundMode::enabled:
        case SoundMode::no_output:
            settings.sound_enabled = true;
            settings.sound_muted = mode == SoundMode::no_output;
            break;
        case SoundMode::dsp_only:
        case SoundMode::off:
            settings.sound_enabled = false;
            settings.dsp_enabled = mode == SoundMode::dsp_only;
            break;
        default: break;
    }
}

}  // namespace

std::string HostConfig::eeprom_folder() const {
    const std::string_view field{cfg_eeprom_folder.data(), MAX_FOLDER_LENGTH};
    return std::string{field.substr(0, field.find('\0'))};
}

void HostConfig::set_eeprom_folder(std::string_view folder) {
    const size_t length = folder.copy(cfg_eeprom_folder.data(), MAX_FOLDER_LENGTH);
    cfg_eeprom_folder[length] = '\0';
}

int32_t HostConfig::rate_index() const { return index_into(SOUND_RATES, cfg_rate_index, DEFAULTS.cfg_rate_index); }

int32_t HostConfig::latency_index() const {
    return index_into(SOUND_LATENCIES_MS, cfg_latency_index, DEFAULTS.cfg_latency_index);
}

int32_t HostConfig::buffer_index() const {
    return index_into(SOUND_BUFFER_SIZES, cfg_buffer_index, DEFAULTS.cfg_buffer_index);
}

void config_apply() {
    settings.fullscreen_on_load = host_config.cfg_fullscreen != 0;
    settings.bilinear_filter = host_config.cfg_bilinear_filter != 0;
    settings.show_fps = host_config.cfg_show_fps != 0;
    settings.limit_60hz = host_config.cfg_limit_60hz != 0;
    settings.sound_latency_frames =
        static_cast<int>(SOUND_LATENCIES_MS[host_config.latency_index()] * FRAMES_PER_MILLISECOND);
    settings.sound_buffer_samples = SOUND_BUFFER_SIZES[host_config.buffer_index()];
    settings.sample_rate = SOUND_RATES[host_config.rate_index()];
    apply_sound_mode(host_config.cfg_sound_mode);
    settings.eeprom_folder = host_config.eeprom_folder();
}
