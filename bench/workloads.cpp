#include "bench/workloads.h"

#include "support/fake_host.h"

Job Workload::prepare() const {
    power_on_console();
    fake_host.records_sound = false;
    Job job = set_up();
    job.run();
    job.run();
    job.wipe();
    return job;
}

std::vector<Workload> all_workloads() {
    std::vector<Workload> workloads = chip_workloads();
    for (const Workload& workload : cd_workloads()) workloads.push_back(workload);
    workloads.push_back(full_load_frame());
    return workloads;
}
