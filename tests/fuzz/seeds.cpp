// Writes sound inputs for the fuzzers of the file formats to start from, each into <folder>/<fuzzer>/.

#include <filesystem>
#include <iostream>

#include "support/images.h"
#include "support/m68k_program.h"

namespace {

// The disc fuzzer's script: search mode, a search, the progress, direct mode, a read.
Bytes bios_requests() {
    Bytes script;
    for (const uint8_t function : {17, 11, 14, 18, 11}) {
        script.push_back(function);
        append_be32(script, 1);           // The time code.
        append_be32(script, 0x01020304);  // The marker.
        append(script, Bytes{8, 1, 0});   // The ring, and the destination.
        append_be16(script, 7000);
    }
    return script;
}

Bytes small_disc(const Bytes& code, int version) {
    constexpr uint32_t TINY_SECTOR = 16;  // Keeps the descriptor a good part of the file.
    return disc_image({{{.data = bios_requests(), .sector_size_code = TINY_SECTOR, .has_extra_bytes = true}},
                       {{.data = boot_track_data(0x4000, code),
                         .start = 140,
                         .sector_size_code = TINY_SECTOR,
                         .has_extension = true}}},
                      version);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    const auto seed = [folder = std::filesystem::path(argv[1])](const char* fuzzer, const char* name,
                                                                const Bytes& bytes) {
        std::filesystem::create_directories(folder / fuzzer);
        write_file((folder / fuzzer / name).string(), bytes);
    };

    const Bytes code = M68kProgram{0x4000}.write16(0xF00048, 500).write32(0xF00020, 0x40000000).loop_forever().bytes();
    seed("image", "cartridge", cartridge_image(code));
    seed("image", "jagr", jagr_image(0x4000, 0x4000, code));
    seed("image", "raw", raw_image(code));

    Bytes long_code = code;
    append(long_code, counting_bytes(9000));
    seed("disc", "version-2", small_disc(code, 2));
    seed("disc", "version-3", small_disc(code, 3));
    seed("disc", "searchable", small_disc(long_code, 3));

    seed("settings", "zeros", Bytes(1300));
}
