// Which pixels a blit visits. A line is taken in stretches that the clip hides or shows whole. Most that show are a
// run, consecutive pixels in both windows; any other is a batch, whose pixels are listed first.
#pragma once

#include <algorithm>
#include <cstdint>

#include "console/blitter/addressing.h"
#include "console/blitter/state.h"

namespace blitter {

template <class Pixel>
struct Run {
    Place<Pixel> first_source;
    Place<Pixel> first_destination;
    uint32_t count;

    Place<Pixel> source(size_t i) const { return {first_source.memory, first_source.index + i}; }
    Place<Pixel> destination(size_t i) const { return {first_destination.memory, first_destination.index + i}; }
};

template <class Pixel>
struct Batch {
    CheckedSpan source_memory;
    CheckedSpan destination_memory;
    const PixelList<Pixel>& sources;
    const PixelList<Pixel>& destinations;
    uint32_t count;

    Place<Pixel> source(size_t i) const { return {source_memory, sources[i]}; }
    Place<Pixel> destination(size_t i) const { return {destination_memory, destinations[i]}; }
};

// Every count given to it is at least 1.
template <class Pixel>
class Walk {
public:
    explicit Walk(State& state)
        : destination_(state.command.has(DSTA2) ? state.a2 : state.a1),
          other_(state.command.has(DSTA2) ? state.a1 : state.a2),
          source_(needs_source(state.command) ? other_ : destination_),
          straight_(is_straight(source_) && is_straight(destination_)) {}

    bool has_run(uint32_t count) const {
        return straight_ && holds_run(source_, count) && holds_run(destination_, count);
    }

    Run<Pixel> take_run(uint32_t count) {
        const Run<Pixel> run{run_start(source_), run_start(destination_), count};
        skip(count);
        return run;
    }

    // Takes as many of the pixels as a list holds.
    Batch<Pixel> take_batch(uint32_t most) {
        const uint32_t count = std::min(most, PixelList<Pixel>::CAPACITY);
        const CheckedSpan memory = destination_.base.memory.checked();
        destinations_.take(destination_, count);
        if (&source_ == &destination_) {
            other_.advance(count);
            return {memory, memory, destinations_, destinations_, count};
        }
        sources_.take(source_, count);
        return {source_.base.memory.checked(), memory, sources_, destinations_, count};
    }

    void skip(uint32_t count) {
        destination_.advance(count);
        other_.advance(count);
    }

private:
    // Even without SRCEN, the source's position picks a packed pixel out of the data register.
    static bool needs_source(Command command) { return command.has(SRCEN) || Pixel::BITS < 8; }

    static bool is_straight(const Window& window) { return window.moves_right() && !Layout<Pixel>{window}.has_gaps(); }

    static bool holds_run(const Window& window, uint32_t count) {
        return Layout<Pixel>{window}.holds_run(window.position, count);
    }

    static Place<Pixel> run_start(const Window& window) {
        return {window.base.memory.checked(), Layout<Pixel>{window}.index_without_gaps(window.position)};
    }

    Window& destination_;
    Window& other_;
    Window& source_;  // Where no source is needed the destination stands in, so that the other window only moves.
    bool straight_;
    PixelList<Pixel> sources_;
    PixelList<Pixel> destinations_;
};

}  // namespace blitter
