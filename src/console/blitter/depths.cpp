#include "console/blitter/depths.h"

#include "console/blitter/gouraud.h"
#include "console/blitter/paints.h"
#include "console/blitter/pixel_loop.h"
#include "hostservices/fatal_error.h"

namespace blitter {
namespace {

template <class Pixel>
auto source_data(const State& state) {
    return Pixel::from_register(state.registers.phrase(state.command.source_register()));
}

template <class Pixel>
auto destination_data(const State& state) {
    return Pixel::from_register(state.registers.phrase(B_DSTD));
}

template <class Pixel>
void blit_packed(State& state, bool reads_destination) {
    LogicFunction<uint16_t> function{state.command.logic_code()};
    if (!reads_destination) function.fix_destination(destination_data<Pixel>(state));
    draw<Pixel>(state, PackedLogic<Pixel>{function, Operand{state.command.has(SRCEN), source_data<Pixel>(state)}});
}

template <class Pixel>
auto logic_function(const State& state) {
    LogicFunction<typename Pixel::Value> function{state.command.logic_code()};
    if (!state.command.has(SRCEN)) function.fix_source(source_data<Pixel>(state));
    if (!state.command.has(DSTEN)) function.fix_destination(destination_data<Pixel>(state));
    return function;
}

// A compared value that comes from a data register matches at every pixel or at none.
template <Compared Pixel>
Logic<Pixel> compared_logic(const State& state) {
    const auto key = Pixel::compare_key(state.registers.phrase(B_PATD));
    const Logic<Pixel> keep_all{LogicFunction<typename Pixel::Value>{LFU_D}};
    const Logic<Pixel> keep_none{logic_function<Pixel>(state)};
    if (state.command.has(CMPDST)) {
        if (state.command.has(DSTEN)) return {.function = keep_none.function, .destination_key = key};
        return destination_data<Pixel>(state) == key ? keep_all : keep_none;
    }
    if (state.command.has(SRCEN) || Pixel::COMPARES_RESULT) return {.function = keep_none.function, .key = key};
    return source_data<Pixel>(state) == key ? keep_all : keep_none;
}

template <class Pixel>
void blit_logic(State& state) {
    if constexpr (Compared<Pixel>) {
        if (state.command.has(DCOMPEN)) return draw<Pixel>(state, compared_logic<Pixel>(state));
    }
    if (state.command.has(SRCEN) && state.command.logic_code() == LFU_S) return draw<Pixel>(state, Copy<Pixel>{});

    const auto function = logic_function<Pixel>(state);
    if (function.is_constant()) return draw<Pixel>(state, Fill<Pixel>{function(0, 0)});
    draw<Pixel>(state, Logic<Pixel>{function});
}

void blit_16bit_srcshade(State& state) {
    // Quirk: the top byte counts in a positive amount, though not in a negative one.
    const uint16_t whole = high_word(state.registers[B_IINC]);
    const SourceShade paint{bit(whole, 7) ? sign_extend(whole, 8) : whole};
    if (state.command.has(SRCEN)) return draw<Pixel16>(state, paint);
    draw<Pixel16>(state, Fill<Pixel16>{paint.shaded(source_data<Pixel16>(state))});
}

void blit_16bit_gourd(State& state) { draw<Pixel16>(state, Gouraud{state}); }

void blit_16bit_adddsel(State& state) {
    if (state.command.has(TOPBEN)) win_fatal_error("blit_16bit_adddsel: Carry into top byte enabled.\n");
    if (state.command.has(TOPNEN)) win_fatal_error("blit_16bit_adddsel: Carry into top nibble enabled.\n");
    draw<Pixel16>(state, SaturatingAdd{Operand{state.command.has(SRCEN), source_data<Pixel16>(state)},
                                       Operand{state.command.has(DSTEN), destination_data<Pixel16>(state)}});
}

// The chip moves whole phrases in phrase mode, so programs reckon their steps from the end of a line's last phrase.
template <class Pixel>
void round_step_to_phrase(Window& window, uint32_t pixels) {
    const uint32_t end = window.position.whole().x + pixels;
    window.step.x += -end % PIXELS_PER_PHRASE<Pixel> * ONE_PIXEL;
}

// As a signed number, in which the most negative step is its own magnitude.
int32_t magnitude(uint32_t step) { return static_cast<int32_t>(bit(step, 31) ? -step : step); }

template <class Pixel>
void adjust_steps_to_phrases(State& state) {
    const int32_t before = magnitude(state.a1.step.x);
    round_step_to_phrase<Pixel>(state.a1, state.pixels_per_line);
    round_step_to_phrase<Pixel>(state.a2, state.pixels_per_line);
    const int32_t after = magnitude(state.a1.step.x);

    // Quirk: A2 goes a phrase further if A1's step has shrunk at 8 bits, but if it has grown at 16.
    if (Pixel::BITS == 8 ? after < before : after > before) state.a2.step.x += PIXELS_PER_PHRASE<Pixel> * ONE_PIXEL;
}

}  // namespace

void blit_1bit(State& state) {
    if (state.a1.gap != 0) win_fatal_error("Blitter: 1-bit, A1 pitch %d\n", state.a1.gap);
    if (state.a2.gap != 0) win_fatal_error("Blitter: 1-bit, A2 pitch %d\n", state.a2.gap);
    blit_packed<PackedPixel<1>>(state, true);  // Quirk: D comes from memory whatever DSTEN says.
}

void blit_2bit(State&) { win_fatal_error("Blitter: 2-bit blitting unhandled !\n"); }

void blit_4bit(State& state) {
    if (state.a1.gap != 0) win_fatal_error("Blitter: 4-bit, A1 pitch %d\n", state.a1.gap);
    if (state.a2.gap != 0) win_fatal_error("Blitter: 4-bit, A2 pitch %d\n", state.a2.gap);
    blit_packed<PackedPixel<4>>(state, state.command.has(DSTEN));
}

void blit_8bit(State& state) {
    if (state.phrase_mode) adjust_steps_to_phrases<Pixel8>(state);
    blit_logic<Pixel8>(state);
}

void blit_16bit(State& state) {
    if (state.phrase_mode) adjust_steps_to_phrases<Pixel16>(state);
    if (!state.command.has(SRCSHADE | GOURD | ADDDSEL)) return blit_logic<Pixel16>(state);

    state.a2.mask = {};  // Quirk: the arithmetic modes ignore it.
    if (state.command.has(SRCSHADE)) return blit_16bit_srcshade(state);
    if (state.command.has(GOURD)) return blit_16bit_gourd(state);
    blit_16bit_adddsel(state);
}

void blit_32bit(State& state) { blit_logic<Pixel32>(state); }

}  // namespace blitter
