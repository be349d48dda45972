// Runs the workload of the given name once for callgrind, and prints "name|unit|units done|ceiling".
// Without a name, it lists them all.

#include <cinttypes>
#include <cstdio>
#include <string_view>

#include "bench/workloads.h"

// Callgrind is told to count only inside this function.
[[gnu::noinline]] void counted_run(const Job& job) { job.run(); }

int main(int argc, char** argv) {
    for (const Workload& workload : all_workloads()) {
        if (argc < 2) {
            std::puts(workload.name);
        } else if (std::string_view{argv[1]} == workload.name) {
            const Job job = workload.prepare();
            counted_run(job);
            std::printf("%s|%s|%" PRIu64 "|%.0f\n", workload.name, workload.unit, job.units_done(), workload.ceiling);
        }
    }
}
