#include "support/fake_host.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "console/bus.h"
#include "console/cd/cd_image.h"
#include "console/rom.h"
#include "console/system.h"
#include "hostservices/host.h"

void power_on_console() {
    system_free_memory();
    fake_host = {};
    settings = {};
    settings.sound_enabled = true;
    cdimage_close();
    cdimage_alloc_buffer();
    system_init();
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

void win_fatal_error(const char* format, ...) {
    std::array<char, 200> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    throw FatalError(text.data());
}

void input_poll() { fake_host.polled = fake_host.held; }

bool joypad_button_pressed(int pad, joypad_button button) { return fake_host.polled.contains({pad, button}); }

void d3d_lock_frame(uint32_t*& bits, int& pitch) {
    bits = fake_host.lock_fails ? nullptr : fake_host.texture.data();
    pitch = fake_host.lock_fails ? 1 : FakeHost::TEXTURE_PITCH;
}

void d3d_unlock_frame() { fake_host.unlock_count++; }

void sound_update(std::span<const int16_t> left, std::span<const int16_t> right, float milliseconds) {
    fake_host.samples_received += left.size() + right.size();
    if (!fake_host.records_sound) return;
    fake_host.sound.push_back({{left.begin(), left.end()}, {right.begin(), right.end()}, milliseconds});
}
