#include "support/console_test.h"

std::string fatal_text(const std::function<void()>& action) {
    try {
        action();
    } catch (const FatalError& error) {
        return error.what();
    }
    return "";
}

std::string printed_text(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    const std::string fatal = fatal_text(action);
    std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(fatal, "");
    return text;
}

void run_frames(int count) {
    for (int frame = 0; frame < count; frame++) system_run_frame();
}
