#include "hostservices/resampler.h"

#include <gmock/gmock.h>

#include <numeric>
#include <vector>

#include "hostservices/frame_rate.h"

using namespace hostservices;

namespace {

using Samples = std::vector<int16_t>;
using Frames = std::vector<StereoFrame>;

// The period as the frame scheduler works it out.
float milliseconds_of(int console_frames) {
    return static_cast<float>(1000 / (double{FRAMES_PER_SECOND} / console_frames));
}

Frames resample(const Samples& left, const Samples& right, int count) {
    Frames frames(count, {-1, -1});
    Resampler(left, right, count).fill(frames);
    return frames;
}

TEST(Resampler, EachChannelIsStretchedOrSqueezedOnItsOwn) {
    EXPECT_EQ(resample({1, -2}, {1, 2, 3, 4, 5, 6, 7, 8}, 4), (Frames{{1, 1}, {1, 3}, {-2, 5}, {-2, 7}}));
}

TEST(Resampler, TheStepIsCutToSixteenBitsOfFraction) {
    // Three steps of 0x5555 fall just short of the second sample.
    EXPECT_EQ(resample({1, 2}, {}, 6), (Frames{{1, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}}));
}

TEST(Resampler, AChannelWithoutSamplesIsSilentWhateverItsBufferStillHolds) {
    const Samples stale = {1234};
    Frames frames(2, {-1, -1});
    Resampler(std::span(stale).first(0), stale, 2).fill(frames);
    EXPECT_EQ(frames, (Frames{{0, 1234}, {0, 1234}}));
}

TEST(Resampler, APeriodRunsOnFromOneRegionIntoTheNext) {
    Samples ramp(8820);
    std::iota(ramp.begin(), ramp.end(), 0);
    Frames first(2500);
    Frames second(1910);
    Resampler resampler(ramp, std::span(ramp).first(2205), 4410);
    resampler.fill(first);
    resampler.fill(second);
    EXPECT_EQ(second.front(), (StereoFrame{5000, 1250}));
    EXPECT_EQ(second.back(), (StereoFrame{8818, 2204}));
}

TEST(Resampler, AFullSampleBufferIsReadToItsEnd) {
    Samples full(65536);
    full.back() = 7;
    EXPECT_EQ(resample(full, full, 65536).back(), (StereoFrame{7, 7}));
}

TEST(SoundPeriod, LastsItsShareOfTheSampleRate) {
    EXPECT_EQ(period_frames(44100, 100), 4410);
    EXPECT_EQ(period_frames(8000, 50), 400);
    EXPECT_EQ(period_frames(11025, 50), 551);
    EXPECT_EQ(period_frames(48000, milliseconds_of(19)), 15200);
}

TEST(SoundPeriod, AlwaysFitsTheBufferWhichOtherwiseHasTheChosenLength) {
    EXPECT_EQ(buffer_frames(RuntimeSettings{}), 10000);

    RuntimeSettings chosen;
    chosen.sound_buffer_samples = 1000;
    for (const int rate : {8000, 11025, 44100, 48000}) {
        for (const int latency : {3, 6, 9, 19, 30, 39, 49, 60}) {
            chosen.sample_rate = rate;
            chosen.sound_latency_frames = latency;
            EXPECT_GT(buffer_frames(chosen), period_frames(rate, milliseconds_of(latency))) << rate << " " << latency;
        }
    }
}

}  // namespace
