// The GPU and the DSP: one 32-bit RISC design, built into the graphics chip and into the sound chip.
// The frame scheduler gives them time; their chips' register spaces hand them the accesses to their control registers.
#pragma once

#include <cstdint>
#include <optional>

// Every instruction costs the same, whatever it does.
inline constexpr int CYCLES_PER_INSTRUCTION = 3;

enum class GpuInterrupt : uint8_t { control = 0, timer = 2, object = 3 };
enum class DspInterrupt : uint8_t { control = 0, serial = 1, timer1 = 2, timer2 = 3 };

// Resets both cores, and also clears what a reset leaves.
void risc_power_on();

void gpu_reset();
void dsp_reset();

// Runs until the budget is spent or the core stops, but never parts a taken jump from its delay slot.
void gpu_exec(int budget);
void dsp_exec(int budget);

// A request that the core cannot take at once is dropped.
void gpu_interrupt(GpuInterrupt source);
void dsp_interrupt(DspInterrupt source);

// Long accesses to the control registers, by console address. They give nothing, or false, where none answers.
std::optional<uint32_t> gpu_control_read32(uint32_t address);
std::optional<uint32_t> dsp_control_read32(uint32_t address);
bool gpu_control_write32(uint32_t address, uint32_t value);
bool dsp_control_write32(uint32_t address, uint32_t value);
