#include "support/console_test.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "console/rom.h"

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

void put_bytes(uint32_t address, std::span<const uint8_t> bytes) {
    auto [memory, offset] = get_mem_pointer(address);
    for (const uint8_t byte : bytes) memory.write8(offset++, byte);
}

Bytes get_bytes(uint32_t address, size_t count) {
    auto [memory, offset] = get_mem_pointer(address);
    Bytes bytes(count);
    for (uint8_t& byte : bytes) byte = memory.read8(offset++);
    return bytes;
}

void start_program(const M68kProgram& program) {
    rom_copy_to_memory(program.origin(), program.origin(), program.bytes());
    system_reset();
}

void run_frames(int count) {
    for (int frame = 0; frame < count; frame++) system_run_frame();
}
