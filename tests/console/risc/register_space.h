// Finds out which addresses of a register space answer an access, by trying them all.
#pragma once

#include <functional>
#include <set>

#include "support/console_test.h"

using Addresses = std::set<uint32_t>;

inline Addresses every(uint32_t step, uint32_t first, uint32_t last) {
    Addresses addresses;
    for (uint32_t address = first; address <= last; address += step) addresses.insert(address);
    return addresses;
}

inline Addresses operator+(Addresses a, const Addresses& b) {
    a.insert(b.begin(), b.end());
    return a;
}

inline Addresses answering(const Addresses& candidates, const std::function<void(uint32_t)>& access) {
    Addresses answered;
    printed_text([&] {
        for (const uint32_t address : candidates) {
            if (fatal_text([&] { access(address); }).empty()) answered.insert(address);
        }
    });
    return answered;
}
