#include "hostservices/sound.h"

#include <dsound.h>

#include "hostservices/directx.h"
#include "hostservices/resampler.h"
#include "hostservices/settings.h"

using namespace hostservices;

namespace {

constexpr DWORD FRAME_BYTES = sizeof(StereoFrame);

ComPtr<IDirectSound8> direct_sound;
ComPtr<IDirectSoundBuffer> sound_buffer;

// A lock gives two of these, since it may wrap round the end of the buffer.
struct Region {
    void* start = nullptr;
    DWORD bytes = 0;

    std::span<StereoFrame> frames() const {
        return {static_cast<StereoFrame*>(start), start ? bytes / FRAME_BYTES : 0};
    }
};

WAVEFORMATEX sound_format(DWORD sample_rate) {
    return {
        .wFormatTag = WAVE_FORMAT_PCM,
        .nChannels = 2,
        .nSamplesPerSec = sample_rate,
        .nAvgBytesPerSec = sample_rate * FRAME_BYTES,
        .nBlockAlign = FRAME_BYTES,
        .wBitsPerSample = 16,
        .cbSize = 0,
    };
}

// Without a lock, the samples are dropped.
void write_at_cursor(std::span<const int16_t> left, std::span<const int16_t> right, int frames) {
    Region first;
    Region second;
    if (FAILED(sound_buffer->Lock(0, frames * FRAME_BYTES, &first.start, &first.bytes, &second.start, &second.bytes,
                                  DSBLOCK_FROMWRITECURSOR))) {
        return;
    }
    Resampler resampler(left, right, frames);
    resampler.fill(first.frames());
    resampler.fill(second.frames());
    sound_buffer->Unlock(first.start, first.bytes, second.start, second.bytes);
}

}  // namespace

void sound_init(WindowHandle window) {
    require(DirectSoundCreate8(nullptr, &direct_sound, nullptr), "DirectSoundCreate8 failed.\n");
    require(direct_sound->SetCooperativeLevel(window, DSSCL_NORMAL), "IDirectSound8_SetCooperativeLevel failed.\n");
    sound_create_buffer();
}

void sound_shutdown() {
    sound_destroy_buffer();
    direct_sound.Reset();
}

void sound_create_buffer() {
    const int frames = buffer_frames(settings);
    WAVEFORMATEX format = sound_format(settings.sample_rate);
    DSBUFFERDESC description{};
    description.dwSize = sizeof description;
    description.dwFlags = DSBCAPS_CTRLFREQUENCY;
    description.dwBufferBytes = frames * FRAME_BYTES;
    description.lpwfxFormat = &format;

    const HRESULT result = direct_sound->CreateSoundBuffer(&description, &sound_buffer, nullptr);
    if (FAILED(result)) {
        win_fatal_error("IDirectSound8_CreateSoundBuffer failed. %s, %d, %d,\n", directx_error_name(result),
                        settings.sound_buffer_samples, settings.sample_rate);
    }
    sound_buffer->SetFrequency(settings.sample_rate);
    write_at_cursor({}, {}, frames);  // DirectSound does not promise that a new buffer is silent.
}

void sound_destroy_buffer() {
    sound_stop();
    sound_buffer.Reset();
}

void sound_play() {
    if (sound_buffer) sound_buffer->Play(0, 0, DSBPLAY_LOOPING);
}

void sound_stop() {
    if (sound_buffer) sound_buffer->Stop();
}

void sound_update(std::span<const int16_t> left, std::span<const int16_t> right, float milliseconds) {
    if (settings.sound_muted) left = right = {};
    write_at_cursor(left, right, period_frames(settings.sample_rate, milliseconds));
}
