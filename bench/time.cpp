// Times every workload with Google Benchmark, and tells how much memory that took.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "bench/workloads.h"
#include "hostservices/frame_rate.h"

namespace {

constexpr long MOST_KILOBYTES = 32 * 1024;

void time_workload(benchmark::State& state, const Workload& workload) {
    const Job job = workload.prepare();
    for ([[maybe_unused]] const auto iteration : state) job.run();
    job.wipe();
    job.run();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(job.units_done()));
}

}  // namespace

int main(int argc, char** argv) {
    for (const Workload& workload : all_workloads()) {
        benchmark::RegisterBenchmark(workload.name, time_workload, workload)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("console frames a second", std::to_string(FRAMES_PER_SECOND));
    benchmark::RunSpecifiedBenchmarks();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\npeak memory: %.1f MB (at most %ld)\n", usage.ru_maxrss / 1024.0, MOST_KILOBYTES / 1024);
    return usage.ru_maxrss <= MOST_KILOBYTES ? 0 : 1;
}
