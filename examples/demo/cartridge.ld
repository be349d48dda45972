/* Where everything runs, and where the cartridge holds it. The 68000 copies what runs elsewhere. */

MEMORY {
    ram       : ORIGIN = 0x001000, LENGTH = 1M
    cartridge : ORIGIN = 0x800000, LENGTH = 2M
    gpu_ram   : ORIGIN = 0xF03000, LENGTH = 4K - 32 /* The rest is the stack. */
    dsp_ram   : ORIGIN = 0xF1B000, LENGTH = 8K - 32
}

ENTRY(start)

SECTIONS {
    .header : { *(.header) } > cartridge
    .text : { *(.start) EXCLUDE_FILE(*gpu.o *dsp.o) *(.text) . = ALIGN(4); } > cartridge
    .gpu : { *gpu.o(.text) . = ALIGN(4); } > gpu_ram AT > cartridge
    .dsp : { *dsp.o(.text) . = ALIGN(4); } > dsp_ram AT > cartridge
    .data : { *(.data) . = ALIGN(4); } > ram AT > cartridge
    .bss (NOLOAD) : ALIGN(32) { bss_start = .; *(.bss) } > ram
}

gpu_image = LOADADDR(.gpu);
gpu_longs = SIZEOF(.gpu) / 4;
dsp_image = LOADADDR(.dsp);
dsp_longs = SIZEOF(.dsp) / 4;
data_image = LOADADDR(.data);
data_start = ADDR(.data);
data_longs = SIZEOF(.data) / 4;
bss_kilobytes = (SIZEOF(.bss) + 1K - 1) / 1K;
