#include "bench/workloads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

size_t allocations = 0;

TEST(Workloads, EachDoesAllItsWorkAndAllocatesNothing) {
    for (const Workload& workload : all_workloads()) {
        SCOPED_TRACE(workload.name);
        const size_t at_start = allocations;
        const Job job = workload.prepare();
        ASSERT_GT(allocations, at_start);
        EXPECT_THROW(job.units_done(), std::runtime_error);

        const size_t before_run = allocations;
        job.run();
        EXPECT_EQ(allocations, before_run);
        EXPECT_GT(job.units_done(), 0U);
    }
}

}  // namespace

void* operator new(size_t size) {
    allocations++;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc{};
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
