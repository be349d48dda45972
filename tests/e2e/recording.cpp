#include "e2e/recording.h"

#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <vector>

#include "e2e/await.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int MOMENT_FRAMES = SAMPLE_RATE * 3 / 10;  // More than one round of the default sound buffer.
constexpr int AUDIBLE = 1000;
constexpr int NOISE = -1;

using Frame = std::array<int16_t, 2>;

std::vector<Frame> record() {
    const WAVEFORMATEX format{WAVE_FORMAT_PCM, 2, SAMPLE_RATE, SAMPLE_RATE * sizeof(Frame), sizeof(Frame), 16, 0};
    HWAVEIN device = nullptr;
    if (waveInOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        throw std::runtime_error("There is no device to record from.");
    }
    std::vector<Frame> frames(MOMENT_FRAMES);
    WAVEHDR block{};
    block.lpData = std::bit_cast<char*>(frames.data());
    block.dwBufferLength = frames.size() * sizeof(Frame);
    waveInPrepareHeader(device, &block, sizeof block);
    waveInAddBuffer(device, &block, sizeof block);
    waveInStart(device);
    await([&] { return (block.dwFlags & WHDR_DONE) != 0; });
    waveInReset(device);
    waveInUnprepareHeader(device, &block, sizeof block);
    waveInClose(device);
    return frames;
}

// The median cycle counts, since a busy machine leaves gaps and jumps in the wave.
int pitch(const std::vector<Frame>& frames, int channel) {
    std::vector<int> cycles;
    int last_rise = 0;
    bool high = false;
    bool silent = true;
    for (int time = 0; time < std::ssize(frames); ++time) {
        const int level = frames[time][channel];
        if (std::abs(level) < AUDIBLE) continue;
        silent = false;
        if (level > 0 && !high) cycles.push_back(time - std::exchange(last_rise, time));
        high = level > 0;
    }
    if (silent) return 0;
    if (cycles.size() < 20) return NOISE;
    std::ranges::sort(cycles);
    return SAMPLE_RATE / cycles[cycles.size() / 2];
}

}  // namespace

std::pair<int, int> sound_heard() {
    const std::vector<Frame> frames = record();
    return {pitch(frames, 0), pitch(frames, 1)};
}
