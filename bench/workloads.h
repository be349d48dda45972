// The pieces of work that are timed and counted. Each runs on the fake host, and proves afterwards that it was done.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

struct Job {
    std::function<void()> run;  // Any number of times, each the same work.

    // Wipes the traces of the earlier runs.
    std::function<void()> wipe;

    // The units of work that one run since the wipe has done, by its traces. Throws if they are not all there.
    std::function<uint64_t()> units_done;
};

struct Workload {
    const char* name;
    const char* unit;  // What the work is counted in.
    double ceiling;    // The most host instructions that one unit may cost.
    std::function<Job()> set_up;

    // Switches the console on, sets the work up, runs it until each run is like the last, and wipes.
    Job prepare() const;
};

std::vector<Workload> all_workloads();

std::vector<Workload> chip_workloads();
std::vector<Workload> cd_workloads();
Workload full_load_frame();

inline void require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(std::string("The benchmark's work was not done: ") + what);
}
