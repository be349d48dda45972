// The ways in which the Blitter computes a pixel, other than Gouraud shading. A paint is given the places of the source
// and the destination, and returns what the pixel loop is to write.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "console/blitter/pixels.h"
#include "console/blitter/registers.h"
#include "console/video/colour_tables.h"

namespace blitter {

// Any bitwise function of S and D is an exclusive or of some of four terms: all ones, S, D, and S AND D. Each has a
// mask here, which lets it in or not.
template <class Value>
class LogicFunction {
public:
    explicit LogicFunction(uint32_t code)
        : constant_(all_or_none(code & LFU_NEITHER)),
          source_(constant_ ^ all_or_none(code & LFU_ONLY_S)),
          destination_(constant_ ^ all_or_none(code & LFU_ONLY_D)),
          product_(constant_ ^ source_ ^ destination_ ^ all_or_none(code & LFU_BOTH)) {}

    Value operator()(Value s, Value d) const {
        return constant_ ^ (s & source_) ^ (d & (destination_ ^ (s & product_)));
    }
    bool is_constant() const { return (source_ | destination_ | product_) == 0; }

    // An operand that is the same for every pixel is worked in beforehand; the one passed is then ignored.
    void fix_source(Value s) {
        constant_ ^= s & source_;
        destination_ ^= s & product_;
        source_ = product_ = 0;
    }

    void fix_destination(Value d) {
        constant_ ^= d & destination_;
        source_ ^= d & product_;
        destination_ = product_ = 0;
    }

private:
    static Value all_or_none(bool all) { return all ? static_cast<Value>(UINT32_MAX) : 0; }

    Value constant_;
    Value source_;
    Value destination_;
    Value product_;
};

// S or D: the word in memory, or else one from a data register.
class Operand {
public:
    Operand(bool from_memory, uint16_t data) : memory_mask_(from_memory ? 0xFFFF : 0), data_(from_memory ? 0 : data) {}

    uint16_t operator()(uint16_t in_memory) const { return (in_memory & memory_mask_) | data_; }

private:
    uint16_t memory_mask_;
    uint16_t data_;
};

template <class Pixel>
struct Fill {
    typename Pixel::Value value;

    auto operator()(Place<Pixel>, Place<Pixel>) const { return value; }
};

template <class Pixel>
struct Copy {
    auto operator()(Place<Pixel> source, Place<Pixel>) const { return source.read(); }
};

// A pixel stays as it is where a key matches.
template <class Pixel>
struct Logic {
    static constexpr uint32_t NO_KEY = 0x10000;  // Wider than any pixel that is compared.

    LogicFunction<typename Pixel::Value> function;
    uint32_t key = NO_KEY;  // For S or for the result, as the depth has it.
    uint32_t destination_key = NO_KEY;

    auto operator()(Place<Pixel> source, Place<Pixel> destination) const {
        const auto s = source.read();
        const auto d = destination.read();
        const auto result = function(s, d);
        if constexpr (Compared<Pixel>) {
            if ((Pixel::COMPARES_RESULT ? result : s) == key || d == destination_key) return d;
        }
        return result;
    }
};

// Works on the destination's whole word, with the source's word turned so that the two pixels meet.
template <class Pixel>
struct PackedLogic {
    LogicFunction<uint16_t> function;
    Operand source_word;

    uint16_t operator()(Place<Pixel> source, Place<Pixel> destination) const {
        const uint16_t s = std::rotl(source_word(source.read()), (source.index - destination.index) * Pixel::BITS % 16);
        const uint16_t d = destination.read();
        return d ^ ((d ^ function(s, d)) & Pixel::MASKS[destination.index % Pixel::PER_WORD]);
    }
};

struct SourceShade {
    int amount;

    uint16_t shaded(uint16_t pixel) const { return (pixel & 0xFF00) | std::clamp(low_byte(pixel) + amount, 0, 255); }
    uint16_t operator()(Place<Pixel16> source, Place<Pixel16>) const { return shaded(source.read()); }
};

struct SaturatingAdd {
    Operand s;
    Operand d;
    CryAdder add{};

    uint16_t operator()(Place<Pixel16> source, Place<Pixel16> destination) const {
        return add(d(destination.read()), s(source.read()));
    }
};

}  // namespace blitter
