// The main loop's pacing and its frame-rate text, in counts of the performance counter.
#pragma once

#include <array>
#include <cstdint>

class FrameClock {
public:
    using Text = std::array<char, 48>;

    FrameClock(int64_t frequency, int64_t now) : frequency_{frequency}, previous_frame_{now} {}

    // Whether a sixtieth of a second has passed since the previous frame began. A late frame is not made up for.
    bool frame_is_due(int64_t now) const;
    void begin_frame(int64_t now);

    // The rate of the latest frame alone, not an average.
    Text rate_text() const;

private:
    int64_t frequency_;
    int64_t previous_frame_;
    double frame_rate_ = 0;
};
