// Under callgrind, writes one profile for one run of each workload, labelled "name|unit|units done|ceiling".

#include <valgrind/callgrind.h>

#include <string>

#include "bench/workloads.h"

int main() {
    for (const Workload& workload : all_workloads()) {
        const Job job = workload.prepare();
        CALLGRIND_TOGGLE_COLLECT;
        job.run();
        CALLGRIND_TOGGLE_COLLECT;
        const std::string label = std::string(workload.name) + "|" + workload.unit + "|" +
                                  std::to_string(job.units_done()) + "|" + std::to_string(workload.ceiling);
        CALLGRIND_DUMP_STATS_AT(label.c_str());
    }
}
