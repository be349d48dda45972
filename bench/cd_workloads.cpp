// What a frame's worth of reading or searching the disc costs.

#include <memory>

#include "bench/workloads.h"
#include "console/bus.h"
#include "console/cd/cd_bios.h"
#include "console/cd/cd_image.h"
#include "cpu68k/m68k.h"
#include "support/fake_host.h"
#include "support/images.h"

namespace {

constexpr uint32_t BUFFER = 0x10000;
constexpr uint32_t START_READ = 11;
constexpr uint32_t SEARCH_MODE = 17;
constexpr uint32_t ABSENT_MARKER = 0xFFFFFFFF;

// The file starts with one frame's data. No track lies at 0:00:00, so a read goes there without a trace on the output.
// The image goes away with the last job that uses it.
class Disc {
public:
    Disc() {
        const Bytes image =
            disc_image({{{.data = data, .start = 1}}, {{.data = boot_track_data(0x4000, {}), .start = 100}}});
        require(cdimage_open(folder_.write("disc.cdi", image)), "the disc opened");
        cdhle_boot();
    }
    Disc(const Disc&) = delete;
    Disc& operator=(const Disc&) = delete;
    ~Disc() { cdimage_close(); }

    const Bytes data = counting_bytes(CD_BYTES_PER_FRAME);

private:
    TemporaryFolder folder_;
};

void start_read() {
    m68k_context.regs[M68K_D1] = ABSENT_MARKER;
    m68k_context.regs[M68K_A0] = BUFFER;
    m68k_context.regs[M68K_A1] = BUFFER + CD_BYTES_PER_FRAME;
    mem_write32(CDHLE_CALL_ADDRESS, START_READ);
}

Job transfer_job() {
    const auto disc = std::make_shared<Disc>();
    return {
        .run =
            [] {
                start_read();
                cdhle_update();
            },
        .wipe = [] { put_bytes(BUFFER, Bytes(CD_BYTES_PER_FRAME)); },
        .units_done =
            [disc] {
                require(get_bytes(BUFFER, CD_BYTES_PER_FRAME) == disc->data, "the transfer");
                return 1;
            },
    };
}

Job search_job() {
    const auto disc = std::make_shared<Disc>();
    mem_write32(CDHLE_CALL_ADDRESS, SEARCH_MODE);
    return {
        .run =
            [] {
                start_read();
                cdhle_update();
            },
        .wipe = [] { cdimage_seek(0); },
        .units_done =
            [disc] {
                require(cdimage_tell() == CD_BYTES_PER_FRAME, "the search");
                return 1;
            },
    };
}

}  // namespace

std::vector<Workload> cd_workloads() {
    return {
        {"disc transfer", "frame", 300'000, transfer_job},
        {"disc search", "frame", 300'000, search_job},
    };
}
