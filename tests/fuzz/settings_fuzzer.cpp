// The input is what the registry might hold and what a player might type, taken as far as the portable code goes.

#include <cstring>
#include <vector>

#include "app/addresses.h"
#include "app/config.h"
#include "fuzz/fuzz_input.h"
#include "hostservices/frame_rate.h"
#include "hostservices/input.h"
#include "hostservices/resampler.h"

namespace {

template <class Record>
void load_over(Record& record, std::span<const uint8_t> stored) {
    if (!stored.empty()) std::memcpy(static_cast<void*>(&record), stored.data(), stored.size());
}

std::string typed_text(FuzzInput& input) {
    const auto bytes = input.bytes(input.number(1) % 32);
    return {bytes.begin(), bytes.end()};
}

void play_one_period(size_t sample_count) {
    using namespace hostservices;
    const std::vector<int16_t> samples(sample_count);
    const int frames = period_frames(settings.sample_rate, 1000.0F * settings.sound_latency_frames / FRAMES_PER_SECOND);
    std::vector<StereoFrame> buffer(buffer_frames(settings));
    Resampler(samples, {}, frames).fill(std::span(buffer).first(frames));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input{data, size};
    const std::string download = typed_text(input);
    addresses_parse(download, typed_text(input));
    const size_t sample_count = input.number(2);

    joypad_map = {};
    load_over(joypad_map, input.bytes(sizeof joypad_map));
    for (const JoypadRow& row : joypad_map) {
        for (const input_id id : row) {
            input_is_active(id);
            input_get_name(id);
        }
    }

    settings = {};
    host_config = {};
    load_over(host_config, input.bytes(sizeof host_config));
    config_apply();
    play_one_period(sample_count);
    return 0;
}
