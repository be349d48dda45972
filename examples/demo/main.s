| Halvorix's demo cartridge: a ship over a lake at sunset. The joypad flies the ship, and A spins the crystal; the
| EEPROM remembers how often.
|
| This file is the 68000's main program. It starts the other processors, moves things once a frame and lists what the
| Object Processor is to show (objects.s). The GPU draws the scene (gpu.s), and the DSP plays the tune (dsp.s).

        .include "hardware.inc"
        .include "scene.inc"

        .global start, frame_count, hidden_page, shown_page, ship_x, ship_y, logo_scale

STACK_TOP       = 0x200000

| The ship's place and speed are in sixteenths of a pixel.
SHIP_START_X    = 16 * 214
SHIP_START_Y    = 16 * 204
SHIP_THRUST     = 6
SHIP_MARGIN_X   = 16 * 44
SHIP_TOP        = 16 * (SHIP_HEIGHT / 2)
SHIP_BOTTOM     = 16 * (SCREEN_HEIGHT - 20)
BANK_PER_SPEED  = 96

CRYSTAL_Y       = 16 * 102
IDLE_SPIN       = 160
PUSHED_SPIN     = 2400
PUSHED_LOGO     = FULL_SIZE + 6

SPINS_WORD      = 0             | The counter's place in the EEPROM.
SPINS_LIMIT     = 10000

        .section .header, "a"
        .byte   0xF6
        .org    0x400, 0xFF
        .long   0x04040404, start, 0            | The ROM's width and speed, the entry point and no flags.
        .org    0x2000, 0xFF

        .macro  copy image, address, longs
        lea     \image, %a0
        lea     \address, %a1
        move.l  #\longs, %d0
        bsr     copy_longs
        .endm

        .section .start, "ax"
start:  move.w  #0x2700, %sr
        lea     STACK_TOP, %sp
        bsr     clear_variables
        copy    data_image, data_start, data_longs
        copy    gpu_image, G_RAM, gpu_longs
        copy    dsp_image, D_RAM, dsp_longs

        move.l  #gpu_prepare, G_PC
        move.l  #RUN, G_CTRL
        bsr     paint_logo
        bsr     print_captions
        bsr     load_spins
        bsr     wait_for_gpu
        bsr     draw_page
        bsr     start_video
        move.l  #dsp_start, D_PC
        move.l  #RUN, D_CTRL

| The video interrupt takes up the page that was finished last, and only then is the other one free to draw on.
main_loop:
        stop    #0x2000
        addq.l  #1, frame_count
        bsr     read_joypad
        bsr     fly_ship
        bsr     spin_crystal
        bsr     settle_logo
        bsr     draw_page
        bra     main_loop

| A reset leaves RAM as it was. The Blitter clears it, a kilobyte to the line, much sooner than the 68000 could.
clear_variables:
        move.l  #bss_start, A1_BASE
        move.l  #PIXELS_16+WIDTH_512+STEP_PIXEL, A1_FLAGS
        move.l  #0, A1_PIXEL
        move.l  #(1<<16)+(-512&0xFFFF), A1_STEP
        move.l  #0, A2_BASE
        move.l  #0, A2_FLAGS
        move.w  #bss_kilobytes, %d0
        swap    %d0
        move.w  #512, %d0
        move.l  %d0, B_COUNT
        move.l  #LFU_ZERO+UPDA1, B_CMD
        rts

| Copies d0 longs from a0 to a1.
copy_longs:
        move.l  (%a0)+, (%a1)+
        subq.l  #1, %d0
        bne     copy_longs
        rts

draw_page:
        move.l  #gpu_draw_page, G_PC
        move.l  #RUN, G_CTRL
        bsr     wait_for_gpu
        move.l  hidden_page, %d0
        move.l  shown_page, hidden_page
        move.l  %d0, shown_page
        rts

wait_for_gpu:
        moveq   #RUN, %d0
        and.l   G_CTRL, %d0
        bne     wait_for_gpu
        rts

| Gives what is held in d6, and what has just been pressed in d7.
read_joypad:
        move.w  #FIRST_PAD_ROW_0, JOYSTICK
        move.l  JOYSTICK, %d6
        not.l   %d6
        move.l  held_before, %d7
        not.l   %d7
        and.l   %d6, %d7
        move.l  %d6, held_before
        rts

        .macro  steer axis, back_bit, forward_bit, lowest, highest
        lea     \axis, %a0
        moveq   #\back_bit, %d1
        moveq   #\forward_bit, %d2
        move.w  #\lowest, %d3
        move.w  #\highest, %d4
        bsr     move_along_axis
        .endm

| The ship leans into a turn, and rocks a little by itself.
fly_ship:
        steer   ship_y, PAD_UP_BIT, PAD_DOWN_BIT, SHIP_TOP, SHIP_BOTTOM
        steer   ship_x, PAD_LEFT_BIT, PAD_RIGHT_BIT, SHIP_MARGIN_X, 16*SCREEN_WIDTH-SHIP_MARGIN_X
        bsr     sway
        asr.l   #5, %d0
        move.w  ship_x+2, %d1
        muls    #BANK_PER_SPEED, %d1
        add.l   %d1, %d0
        move.l  %d0, ship+MODEL_ROLL
        rts

| a0 points to a place and its speed. Bits d1 and d2 of the joypad push it back and forward, between d3 and d4.
move_along_axis:
        move.w  2(%a0), %d0
        btst    %d1, %d6
        beq     1f
        subq.w  #SHIP_THRUST, %d0
1:      btst    %d2, %d6
        beq     2f
        addq.w  #SHIP_THRUST, %d0
2:      muls    #7, %d0                         | Drag.
        divs    #8, %d0
        move.w  %d0, 2(%a0)
        add.w   (%a0), %d0
        cmp.w   %d3, %d0
        blt     3f
        cmp.w   %d4, %d0
        bgt     3f
        move.w  %d0, (%a0)
3:      rts

| Gives a sine of the time in d0, with a period of 128 frames.
sway:   moveq   #127, %d0
        and.l   frame_count, %d0
        lsl.w   #2, %d0
        lea     SINE_WAVE, %a0
        move.l  (%a0,%d0.w), %d0
        rts

spin_crystal:
        btst    #PAD_A_BIT, %d7
        beq     1f
        move.l  #PUSHED_SPIN, extra_spin
        move.w  #PUSHED_LOGO, logo_scale
        bsr     count_spin
1:      move.l  extra_spin, %d0
        mulu    #31, %d0
        lsr.l   #5, %d0
        move.l  %d0, extra_spin
        add.l   #IDLE_SPIN, %d0
        add.l   %d0, crystal+MODEL_YAW
        bsr     sway
        moveq   #10, %d1
        asr.l   %d1, %d0
        add.l   #CRYSTAL_Y, %d0
        move.l  %d0, crystal+MODEL_Y
        rts

| The logo grows to its full size at the start, and shrinks back to it after a spin.
settle_logo:
        cmp.w   #FULL_SIZE, logo_scale
        beq     2f
        bgt     1f
        addq.w  #2, logo_scale
        rts
1:      subq.w  #1, logo_scale
2:      rts

load_spins:
        moveq   #SPINS_WORD, %d0
        bsr     eeprom_read
        bra     set_spins

count_spin:
        move.w  spins, %d0
        addq.w  #1, %d0
        bsr     set_spins
        moveq   #SPINS_WORD, %d0
        move.w  spins, %d1
        bra     eeprom_write

| Sets and shows the counter. What it cannot show is 0, and that includes the 0xFFFF of a new EEPROM.
set_spins:
        cmp.w   #SPINS_LIMIT, %d0
        blo     1f
        moveq   #0, %d0
1:      move.w  %d0, spins
        bra     print_counter

        .data
hidden_page:    .long   pages
shown_page:     .long   pages + PAGE_BYTES
ship_x:         .word   SHIP_START_X, 0         | Each with its speed.
ship_y:         .word   SHIP_START_Y, 0
logo_scale:     .word   4

        .bss
        .balign PHRASE
pages:          .space  2 * PAGE_BYTES
frame_count:    .space  4
held_before:    .space  4
extra_spin:     .space  4
spins:          .space  2
