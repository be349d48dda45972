#include "app/config.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <tuple>
#include <vector>

#include "hostservices/settings.h"

namespace {

class Config : public testing::Test {
protected:
    Config() {
        host_config = {};
        settings = {};
    }

    static auto video_switches() {
        return std::tuple{settings.bilinear_filter, settings.show_fps, settings.limit_60hz,
                          settings.fullscreen_on_load};
    }
    static auto sound_switches() {
        return std::tuple{settings.sound_enabled, settings.dsp_enabled, settings.sound_muted};
    }
    static auto sound_figures() {
        return std::tuple{settings.sample_rate, settings.sound_latency_frames, settings.sound_buffer_samples};
    }

    static void apply_indices(int32_t rate, int32_t latency, int32_t buffer) {
        host_config.cfg_rate_index = rate;
        host_config.cfg_latency_index = latency;
        host_config.cfg_buffer_index = buffer;
        config_apply();
    }
    static void apply_mode(int32_t mode) {
        host_config.cfg_sound_mode = SoundMode{mode};
        config_apply();
    }
};

TEST_F(Config, TheDefaultsShowTheRateLimitItAndPlaySound) {
    config_apply();
    EXPECT_EQ(video_switches(), std::tuple(false, true, true, false));
    EXPECT_EQ(sound_switches(), std::tuple(true, false, false));
    EXPECT_EQ(sound_figures(), std::tuple(44100, 6, 10000));
}

TEST_F(Config, EachSwitchIsOnForAnyValueButZero) {
    for (int on = 0; on < 4; ++on) {
        host_config.cfg_bilinear_filter = on == 0 ? 2 : 0;
        host_config.cfg_show_fps = on == 1 ? -1 : 0;
        host_config.cfg_limit_60hz = on == 2 ? 0x100 : 0;
        host_config.cfg_fullscreen = on == 3 ? 0x10000 : 0;
        config_apply();
        EXPECT_EQ(video_switches(), std::tuple(on == 0, on == 1, on == 2, on == 3));
    }
}

TEST_F(Config, TheIndicesChooseTheRateTheLatencyAndTheBuffer) {
    const std::array rates{8000, 11025, 16000, 22050, 32000, 44100, 48000};
    const std::array frames{3, 6, 9, 19, 30, 39, 49, 60};
    const std::array samples{1000, 2000, 4000, 6000, 10000, 15000, 20000, 40000};
    for (int index = 0; index < 8; ++index) {
        apply_indices(index % 7, index, 7 - index);
        EXPECT_EQ(sound_figures(), std::tuple(rates[index % 7], frames[index], samples[7 - index]));
    }
}

TEST_F(Config, AnIndexOutsideItsTableGivesTheDefault) {
    for (const int32_t index : {-1, 8, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(index);
        apply_indices(0, 0, 0);
        apply_indices(index == 8 ? 7 : index, index, index);
        EXPECT_EQ(sound_figures(), std::tuple(44100, 6, 10000));
    }
}

TEST_F(Config, ASoundModeSetsItsSwitchesAndAnUnknownOneNone) {
    struct Step {
        int32_t mode;
        bool sound, dsp, muted;
    };
    const std::vector<Step> steps{
        {4, false, false, false}, {2, false, true, false}, {-1, false, true, false}, {3, false, false, false},
        {1, true, false, true},   {99, true, false, true}, {0, true, false, false},  {3, false, false, false},
    };
    for (const auto& [mode, sound, dsp, muted] : steps) {
        SCOPED_TRACE(mode);
        apply_mode(mode);
        EXPECT_EQ(sound_switches(), std::tuple(sound, dsp, muted));
    }
}

TEST_F(Config, AShorterFolderLeavesTheOldOnesTailInTheRecord) {
    host_config.set_eeprom_folder("D:/old/saves");
    host_config.set_eeprom_folder("C:/a");
    config_apply();
    EXPECT_EQ(settings.eeprom_folder, "C:/a");
    EXPECT_STREQ(&host_config.cfg_eeprom_folder[5], "d/saves");
}

TEST_F(Config, AFolderIsCutTo1023Characters) {
    host_config.cfg_eeprom_folder.fill('x');
    config_apply();
    EXPECT_EQ(settings.eeprom_folder, std::string(1023, 'x'));

    host_config.set_eeprom_folder(std::string(2000, 'y'));
    EXPECT_EQ(host_config.cfg_eeprom_folder.data(), std::string(1023, 'y'));
}

}  // namespace
