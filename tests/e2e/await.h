// Waiting for the program under test. However slow the machine, a test never counts on something having happened yet.
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <source_location>
#include <sstream>
#include <stdexcept>
#include <thread>

// Asks the probe until its answer matches. If that takes unreasonably long, an exception ends the test.
template <typename Probe, typename Expected = bool>
void await(const Probe& probe, const Expected& expected = true,
           std::source_location where = std::source_location::current()) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    const auto matcher = testing::MatcherCast<decltype(probe())>(expected);
    for (;; std::this_thread::sleep_for(20ms)) {
        const auto answer = probe();
        if (matcher.Matches(answer)) return;
        if (std::chrono::steady_clock::now() < deadline) continue;

        std::ostringstream text;
        text << where.file_name() << ":" << where.line() << ": waited in vain for an answer that ";
        matcher.DescribeTo(&text);
        text << "; the last was " << testing::PrintToString(answer);
        throw std::runtime_error(text.str());
    }
}
