// The input is an image file, which is loaded and played for a frame.

#include "console/rom.h"
#include "console/system.h"
#include "fuzz/fuzz_support.h"
#include "hostservices/settings.h"
#include "support/bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TemporaryFolder folder;
    fuzz_power_on();
    settings.eeprom_folder = folder.path("missing");  // Saves fail, and so do not outlive the input.
    auto image = rom_parse_image(folder.write("image.jag", {data, size}));
    if (!image) return 0;
    if (image->form == ImageForm::raw) {
        FuzzInput typed{data, size};
        image->load = fuzz_address(typed) - typed.number(2);
        image->start = image->load + typed.number(1);
    }
    survives([&] {
        if (rom_load_image(*image)) system_run_frame();
    });
    return 0;
}
