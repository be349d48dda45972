// Hands out a fuzzer's input piece by piece, and zeros once it is used up.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : rest_(data, size) {}

    bool empty() const { return rest_.empty(); }

    std::span<const uint8_t> bytes(size_t most) {
        const auto taken = rest_.first(std::min(most, rest_.size()));
        rest_ = rest_.subspan(taken.size());
        return taken;
    }

    uint32_t number(size_t byte_count) {
        uint32_t value = 0;
        for (const uint8_t byte : bytes(byte_count)) value = value << 8 | byte;
        return value;
    }

private:
    std::span<const uint8_t> rest_;
};
