// The one place that knows how console memory is stored.
//
// The console is big-endian and the host is not, so memory is kept as 16-bit words in host order: a word is one plain
// host access, the byte at offset n lies at n ^ 1, and a long is one host access with its halves exchanged.
// Quirk: nothing aligns an offset. A word or long at an odd one takes the host bytes that lie there.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "console/bits.h"

static_assert(std::endian::native == std::endian::little);

// Turns bytes in console order into the word format, or back. An odd last byte stays where it is.
inline void swap_bytes16(std::span<uint8_t> bytes) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
}

// Console accesses to a memory that can load and store host values at an offset.
template <class Storage>
class WordFormat {
public:
    uint8_t read8(size_t offset) const { return storage().template load<uint8_t>(offset ^ 1); }
    uint16_t read16(size_t offset) const { return storage().template load<uint16_t>(offset); }
    uint32_t read32(size_t offset) const { return swap_words(storage().template load<uint32_t>(offset)); }

    void write8(size_t offset, uint8_t value) const { storage().store(offset ^ 1, value); }
    void write16(size_t offset, uint16_t value) const { storage().store(offset, value); }
    void write32(size_t offset, uint32_t value) const { storage().store(offset, swap_words(value)); }

private:
    const Storage& storage() const { return static_cast<const Storage&>(*this); }
};

// A stretch of memory that has been found to hold every access a loop will make, so that the loop checks none.
class CheckedSpan : public WordFormat<CheckedSpan> {
public:
    explicit CheckedSpan(std::span<uint8_t> bytes) : bytes_(bytes) {}

    // The rest of the stretch, from an even offset on.
    CheckedSpan from(size_t offset) const { return CheckedSpan{bytes_.subspan(offset)}; }

    // By index rather than offset, which lets a compiler vectorise a loop over words.
    uint16_t word(size_t index) const { return load<uint16_t>(2 * index); }

    template <class T>
    T load(size_t offset) const {
        T value;
        std::memcpy(&value, bytes_.subspan(offset, sizeof value).data(), sizeof value);
        return value;
    }

    template <class T>
    void store(size_t offset, T value) const {
        std::memcpy(bytes_.subspan(offset, sizeof value).data(), &value, sizeof value);
    }

private:
    std::span<uint8_t> bytes_;
};

// A whole memory, safe at any offset: what runs past its end goes on at its start.
class MemoryView : public WordFormat<MemoryView> {
public:
    explicit MemoryView(std::span<uint8_t> bytes) : bytes_(bytes) {}

    uint32_t size() const { return static_cast<uint32_t>(bytes_.size()); }
    bool holds(uint64_t offset, uint64_t length) const { return offset + length <= bytes_.size(); }

    // The same memory at the same offsets, for accesses that holds() has vouched for.
    CheckedSpan checked() const { return CheckedSpan{bytes_}; }

    template <class T>
    T load(uint32_t offset) const {
        return offset <= size() - sizeof(T) ? checked().load<T>(offset) : load_wrapped<T>(bytes_, offset);
    }

    template <class T>
    void store(uint32_t offset, T value) const {
        if (offset <= size() - sizeof(T)) return checked().store(offset, value);
        store_wrapped(bytes_, offset, value);
    }

private:
    template <class T>
    [[gnu::cold, gnu::noinline]] static T load_wrapped(std::span<uint8_t> bytes, size_t offset) {
        T value = 0;
        for (size_t i = 0; i < sizeof value; i++) value |= T{bytes[(offset + i) % bytes.size()]} << 8 * i;
        return value;
    }

    template <class T>
    [[gnu::cold, gnu::noinline]] static void store_wrapped(std::span<uint8_t> bytes, size_t offset, T value) {
        for (size_t i = 0; i < sizeof value; i++) bytes[(offset + i) % bytes.size()] = low_byte(value >> 8 * i);
    }

    std::span<uint8_t> bytes_;
};
