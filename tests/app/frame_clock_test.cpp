#include "app/frame_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int64_t FREQUENCY = 3'579'545;
constexpr int64_t INTERVAL = 59'659;
constexpr int64_t START = 1'000'000'000'000;

TEST(FrameClock, AFrameIsDueOneIntervalAfterThePreviousOneHoweverLateThatWas) {
    FrameClock clock{FREQUENCY, START};
    EXPECT_FALSE(clock.frame_is_due(START + INTERVAL - 1));
    EXPECT_TRUE(clock.frame_is_due(START + INTERVAL));

    const int64_t late = START + 5 * INTERVAL + 7;
    clock.begin_frame(late);
    EXPECT_FALSE(clock.frame_is_due(late + INTERVAL - 1));
    EXPECT_TRUE(clock.frame_is_due(late + INTERVAL));
}

TEST(FrameClock, TheTextGivesTheLatestFramesRateRoundedUp) {
    struct Frame {
        int64_t counts;
        const char* text;
    };
    const std::vector<Frame> frames{
        {10 * FREQUENCY, "FPS: 1/60 (1%)"},
        {INTERVAL, "FPS: 61/60 (101%)"},
        {INTERVAL + 1, "FPS: 60/60 (100%)"},
        {2 * INTERVAL, "FPS: 31/60 (51%)"},
    };
    FrameClock clock{FREQUENCY, START};
    int64_t now = START;
    for (const auto& [counts, text] : frames) {
        now += counts;
        clock.begin_frame(now);
        EXPECT_STREQ(clock.rate_text().data(), text);
    }
}

TEST(FrameClock, ACounterThatStandsStillGivesTheHighestRateThatFits) {
    FrameClock clock{3'000'000'000, START};
    clock.begin_frame(START);
    EXPECT_STREQ(clock.rate_text().data(), "FPS: 2147483647/60 (2147483647%)");
}

}  // namespace
