#include <array>

#include "support/console_test.h"

namespace {

using Bus = ConsoleTest;

// What an access of one width does in one range of addresses.
enum Outcome { memory, gpu, dsp, cdrom, cd_bios, error, warning, dropped, special };

struct MapRow {
    uint32_t first;
    uint32_t last;
    std::array<Outcome, 3> reads;  // Byte, word, long.
    std::array<Outcome, 3> writes;
    uint32_t home = first;  // Where the memory behind the first address can be reached directly.
};

constexpr auto MEMORY_MAP = std::to_array<MapRow>({
    {0x000000, 0x1FFFFF, {memory, memory, memory}, {memory, memory, memory}},
    {0x600000, 0x7FFFFF, {memory, memory, memory}, {memory, memory, memory}, 0},
    {0x800000, 0x800003, {memory, memory, memory}, {error, warning, cd_bios}},
    {0x800004, 0xDFFEFF, {memory, memory, memory}, {error, warning, warning}},
    {0xDFFF08, 0xDFFFFF, {memory, cdrom, special}, {error, cdrom, cdrom}},
    {0xE00000, 0xE1FFFF, {error, error, memory}, {error, error, dropped}},
    {0xE20000, 0xEFFFFF, {error, error, error}, {error, error, dropped}},
    {0xF00100, 0xF003FF, {gpu, gpu, gpu}, {gpu, gpu, gpu}},
    {0xF00400, 0xF005FF, {memory, memory, memory}, {gpu, memory, memory}},
    {0xF00600, 0xF007FF, {gpu, memory, gpu}, {gpu, memory, memory}, 0xF00400},
    {0xF00800, 0xF017FF, {gpu, gpu, gpu}, {gpu, gpu, gpu}},
    {0xF01800, 0xF01D9F, {gpu, gpu, special}, {gpu, gpu, gpu}},
    {0xF01DA0, 0xF02FFF, {gpu, gpu, gpu}, {gpu, gpu, gpu}},
    {0xF03000, 0xF03FFF, {memory, memory, memory}, {memory, memory, memory}},
    {0xF04000, 0xF0AFFF, {gpu, gpu, gpu}, {gpu, gpu, dropped}},
    {0xF0B000, 0xF0BFFF, {gpu, gpu, memory}, {gpu, gpu, memory}, 0xF03000},
    {0xF0C000, 0xF0FFFF, {gpu, gpu, gpu}, {gpu, gpu, gpu}},
    {0xF10008, 0xF1AFFF, {dsp, dsp, dsp}, {error, dsp, dsp}},
    {0xF1B000, 0xF1CFFF, {memory, memory, memory}, {error, memory, memory}},
    {0xF1D000, 0xF1DFFF, {dsp, dsp, special}, {error, dsp, warning}},
    {0xF1E000, 0xF1FFFF, {dsp, dsp, dsp}, {error, dsp, warning}},
    {0xF20000, 0xF3FFFF, {memory, memory, error}, {warning, warning, warning}, 0xE00000},
    {0xFE0000, 0xFFFFFB, {memory, memory, error}, {warning, warning, warning}, 0xE00000},
});

struct Width {
    int bits;
    uint32_t (*read)(uint32_t);
    void (*write)(uint32_t, uint32_t);
    uint32_t value;
    Bytes bytes;
};

const std::array<Width, 3> WIDTHS{{
    {8, mem_read8, mem_write8, 0x12, {0x12}},
    {16, mem_read16, mem_write16, 0x1234, {0x12, 0x34}},
    {32, mem_read32, mem_write32, 0x12345678, {0x12, 0x34, 0x56, 0x78}},
}};

constexpr uint32_t IGNORED_TOP_BYTE = 0xAB000000;

std::string read_report(Outcome outcome, int bits, uint32_t address) {
    switch (outcome) {
        case gpu: return formatted("gpu_read%d %08X\n", bits, address);
        case dsp: return formatted("DSP Read%d from %08X\n", bits, address);
        case cdrom: return formatted("CD-ROM: Read%d from %08X\n", bits, address);
        default: return formatted("Error: Read%d from address %08X\n", bits, address);
    }
}

std::string write_report(Outcome outcome, const Width& width, uint32_t address) {
    switch (outcome) {
        case gpu: return formatted("gpu_write%d %08X to %08X\n", width.bits, width.value, address);
        case dsp: return formatted("DSP Write %X to %08X\n", width.value, address);
        case cdrom: return formatted("CD-ROM: Write%d %X to %08X\n", width.bits, width.value, address);
        case cd_bios: return formatted("CD: Unknown CD function %d\n", static_cast<int>(width.value));
        case error: return formatted("Error: Write%d %X to address %08X\n", width.bits, width.value, address);
        case warning: return formatted("Warning: Write%d %X to address %08X\n", width.bits, width.value, address);
        default: return "";
    }
}

// Runs the check at both ends of every row, at every width.
void for_each_access(const std::function<void(const MapRow&, size_t width, uint32_t address, uint32_t home)>& check) {
    for (const MapRow& row : MEMORY_MAP) {
        for (size_t width = 0; width < WIDTHS.size(); width++) {
            for (const uint32_t address : {row.first, row.last + 1 - WIDTHS[width].bits / 8}) {
                SCOPED_TRACE(formatted("%d bits at %06X", WIDTHS[width].bits, address));
                check(row, width, address, row.home + (address - row.first));
            }
        }
    }
}

TEST_F(Bus, EveryReadGoesWhereTheMapSays) {
    for_each_access([](const MapRow& row, size_t index, uint32_t address, uint32_t home) {
        const Width& width = WIDTHS[index];
        const Outcome outcome = row.reads[index];
        const auto read = [&] { return width.read(IGNORED_TOP_BYTE | address); };
        if (outcome == memory) {
            put_bytes(home, width.bytes);
            EXPECT_EQ(read(), width.value);
            put_bytes(home, Bytes(width.bytes.size()));
        } else {
            EXPECT_EQ(fatal_text(read), outcome == special ? "" : read_report(outcome, width.bits, address));
        }
    });
}

TEST_F(Bus, EveryWriteGoesWhereTheMapSays) {
    for_each_access([](const MapRow& row, size_t index, uint32_t address, uint32_t home) {
        const Width& width = WIDTHS[index];
        const Outcome outcome = row.writes[index];
        const auto write = [&] { width.write(IGNORED_TOP_BYTE | address, width.value); };
        const bool goes_on = outcome == memory || outcome == warning || outcome == dropped;
        EXPECT_EQ(goes_on ? printed_text(write) : fatal_text(write), write_report(outcome, width, address));
        if (!mem_find(home)) return;
        const Bytes zeros(width.bytes.size());
        EXPECT_EQ(get_bytes(home, zeros.size()), outcome == memory ? width.bytes : zeros);
        put_bytes(home, zeros);
    });
}

TEST_F(Bus, TheLastAddressAnswersOnlyAByteRead) {
    put_bytes(0xE1FFFF, Bytes{0x77});
    EXPECT_EQ(mem_read8(0xFFFFFF), 0x77U);
    EXPECT_EQ(fatal_text([] { mem_read16(0xFFFFFF); }), "Error: Read16 from address 00FFFFFF\n");
    EXPECT_EQ(fatal_text([] { mem_write8(0xFFFFFF, 0x105); }), "Error: Write8 05 to address 00FFFFFF\n");
    EXPECT_EQ(fatal_text([] { mem_write16(0xFFFFFF, 0x10005); }), "Error: Write16 0005 to address 00FFFFFF\n");
    EXPECT_EQ(printed_text([] { mem_write32(0xFFFFFF, 5); }), "Warning: Write32 00000005 to address 00FFFFFF\n");
}

TEST_F(Bus, ALongReadOfTheCdControllerFindsNothing) { EXPECT_EQ(mem_read32(0xDFFF00), 0xFFFFFFFF); }

TEST_F(Bus, AnOddWordTakesTheHostBytesThatLieThere) {
    put_bytes(0x1000, Bytes{0x12, 0x34, 0x56, 0x78});
    EXPECT_EQ(mem_read16(0x1001), 0x7812U);
    mem_write32(0x2001, 0xCAFEF00D);
    EXPECT_EQ(mem_read32(0x2001), 0xCAFEF00D);
}

TEST_F(Bus, AnAccessAtTheEndOfAMemoryGoesOnAtItsStart) {
    for (const AddressRange range : {RAM_RANGE, CLUT_RANGE, GPU_RAM_RANGE, DSP_RAM_RANGE}) {
        SCOPED_TRACE(formatted("%06X", range.first));
        mem_write32(range.last - 1, 0x11223344);
        EXPECT_EQ(mem_read16(range.last - 1), 0x1122U);
        EXPECT_EQ(mem_read16(range.first), 0x3344U);
        mem_write32(range.last, 0x55667788);
        EXPECT_EQ(mem_read32(range.last), 0x55667788U);
        EXPECT_EQ(mem_read16(range.last), 0x5566U);
    }
}

TEST_F(Bus, OnlyMemoriesHavePointers) {
    mem_write16(0x000010, 0x1234);
    const MemoryPointer mirror = get_mem_pointer(0xFF400010);
    EXPECT_EQ(mirror.memory.read16(mirror.offset), 0x1234);
    EXPECT_EQ(get_mem_pointer(0xF0B010).memory.size(), 0x1000U);
    EXPECT_EQ(fatal_text([] { get_mem_pointer(0xFFF00600); }), "get_mem_pointer: Unhandled address space: 00F00600\n");
}

int wave_sample(int table, int n) { return static_cast<int32_t>(mem_read32(0xF1D000 + 512 * table + 4 * (n - 1))); }

TEST_F(Bus, TheWaveTablesHoldTheirWaveForms) {
    struct Case {
        int table, n, sample;
    };
    for (const auto& [table, n, sample] : std::initializer_list<Case>{
             {0, 1, -15871}, {0, 2, -15359}, {0, 32, 0},      {0, 64, 16383},  {0, 128, -16383}, {1, 1, 1607},
             {1, 3, 4807},   {1, 32, 32767}, {1, 96, -32767}, {2, 4, 255},     {2, 41, 12144},   {2, 100, -32137},
             {3, 1, 2409},   {3, 3, 7159},   {4, 1, 1796},    {4, 69, -19609}, {5, 1, -14699},   {5, 8, -11860},
             {6, 60, 0},     {6, 61, 8191},  {6, 63, 24575},  {6, 64, 32767},  {6, 66, 16383},   {6, 68, 0},
             {7, 1, -4186},  {7, 8, 10452}}) {
        EXPECT_EQ(wave_sample(table, n), sample) << "table " << table << ", sample " << n;
    }
    for (int n = 1; n <= 128; n++) {
        EXPECT_THAT(wave_sample(5, n) - wave_sample(0, n), testing::AllOf(testing::Ge(-1537), testing::Le(1892)));
        EXPECT_THAT(wave_sample(7, n), testing::AllOf(testing::Ge(-13481), testing::Le(18924)));
    }
    EXPECT_EQ(mem_read32(0xF1D002), 0xC201FFFF);
    EXPECT_EQ(mem_read32(0xF1DFFF) & 0xFFFFFF, 0xFFFFC2U);
}

}  // namespace
