#include "support/console_test.h"

#include <array>
#include <cstdarg>
#include <cstdio>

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

std::string formatted(const char* format, ...) {
    std::array<char, 256> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return text.data();
}

void run_frames(int count) {
    for (int frame = 0; frame < count; frame++) system_run_frame();
}
