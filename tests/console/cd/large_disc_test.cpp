// A whole disc's image is some hundreds of megabytes. It must be read as it is needed, never held.

#include <fstream>

#include "console/cd/cd_bios.h"
#include "console/cd/disc_test.h"
#include "console/word_format.h"
#include "cpu68k/m68k.h"

#ifdef _WIN32
#include <windows.h>
// psapi.h needs the types of windows.h.
#include <psapi.h>
#endif

namespace {

constexpr uint32_t BOOT_ADDRESS = 0x4000;
constexpr uint32_t BUFFER = 0x10000;
constexpr uint32_t READ_ENTRY = 0x3000 + 6 * 10;
constexpr uint64_t MEGABYTE = 1 << 20;

// Seven hundred megabytes of raw sectors in the first session, with some data an hour in.
constexpr uint32_t LONG_TRACK_SECTORS = (700 * MEGABYTE + 2351) / 2352;
constexpr uint32_t DEEP_SECTOR = 60 * 60 * 75;
constexpr uint32_t DEEP_TIME_CODE = 60 << 16;

struct MemoryUse {
    uint64_t now;
    uint64_t peak;
};

#ifdef _WIN32
// Windows cannot start the peak again: only a rise above the highest point of the whole process shows. The tests before
// this one stay far below what a disc held whole would add.
bool forget_peak() { return true; }

MemoryUse memory_use() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) return {};
    return {counters.WorkingSetSize, counters.PeakWorkingSetSize};
}
#else
bool forget_peak() {
    std::ofstream clear_refs("/proc/self/clear_refs");
    clear_refs << "5";  // The peak starts again from what the process holds now.
    clear_refs.flush();
    return clear_refs.good();
}

uint64_t status_field(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field != name) continue;
        uint64_t kilobytes = 0;
        status >> kilobytes;
        return kilobytes * 1024;
    }
    return 0;
}

MemoryUse memory_use() { return {status_field("VmRSS:"), status_field("VmHWM:")}; }
#endif

// The file's length comes from a hole, which costs neither disc space nor memory.
std::string write_sparse_disc(const TemporaryFolder& folder, const Bytes& boot_code, const Bytes& deep_data) {
    constexpr uint64_t LONG_TRACK_BYTES = uint64_t{LONG_TRACK_SECTORS} * 2352;
    Bytes rest = disc_image({{{.data = {}, .claimed_sectors = LONG_TRACK_SECTORS}},
                             {{.data = boot_track_data(BOOT_ADDRESS, boot_code), .start = LONG_TRACK_SECTORS}}});
    const uint64_t descriptor = rest[rest.size() - 4] | rest[rest.size() - 3] << 8 | rest[rest.size() - 2] << 16 |
                                uint64_t{rest[rest.size() - 1]} << 24;
    const uint64_t moved = descriptor + LONG_TRACK_BYTES;
    for (int i = 0; i < 4; i++) rest[rest.size() - 4 + i] = static_cast<uint8_t>(moved >> 8 * i);

    Bytes deep = deep_data;
    swap_bytes16(deep);
    const std::string path = folder.path("huge.cdi");
    std::ofstream file(path, std::ios::binary);
    file.seekp(static_cast<std::streamoff>(uint64_t{DEEP_SECTOR} * 2352));
    file.write(reinterpret_cast<const char*>(deep.data()), std::ssize(deep));
    file.seekp(static_cast<std::streamoff>(LONG_TRACK_BYTES));
    file.write(reinterpret_cast<const char*>(rest.data()), std::ssize(rest));
    return file.good() ? path : "";
}

using LargeDisc = DiscTest;

TEST_F(LargeDisc, OpeningBootingAndReadingItTakesLessThanAMegabyte) {
    M68kProgram program{BOOT_ADDRESS};
    program.set_register(M68K_D0, DEEP_TIME_CODE).set_register(M68K_A0, BUFFER);
    program.set_register(M68K_A1, BUFFER + 2 * CD_BYTES_PER_FRAME).call(READ_ENTRY).loop_forever();
    const Bytes deep_data = counting_bytes(2 * CD_BYTES_PER_FRAME);
    const std::string path = write_sparse_disc(folder, program.bytes(), deep_data);
    ASSERT_FALSE(path.empty());

    // A small disc first, so that the code and buffers that any disc needs are already in memory.
    insert(bootable_disc_image(BOOT_ADDRESS, program.bytes()));
    cdhle_boot();
    run_frames(1);
    cdimage_close();

    ASSERT_TRUE(forget_peak());
    const MemoryUse before = memory_use();
    ASSERT_GT(before.now, 0U);
    ASSERT_TRUE(cdimage_open(path));
    cdhle_boot();
    run_frames(3);
    const MemoryUse after = memory_use();

    EXPECT_EQ(get_bytes(BUFFER, deep_data.size()), deep_data);
    EXPECT_LT(after.now, before.now + MEGABYTE);
    EXPECT_LT(after.peak, before.peak + MEGABYTE);
}

}  // namespace
