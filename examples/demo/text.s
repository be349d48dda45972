| The two lines of text, and their font.

        .include "hardware.inc"
        .include "scene.inc"

        .global print_captions, print_counter, title_line, status_line

GLYPH_SIZE      = 5
CELL_WIDTH      = GLYPH_SIZE + 1
FONT_ROW_BYTES  = 16 * CELL_WIDTH

PALE_INK        = 1             | Entries of the colour look-up table.
GOLD_INK        = 2
SHADOW_INK      = 3

COUNTER_DIGITS  = 4
COUNTER_X       = SCREEN_WIDTH - 8 - COUNTER_DIGITS * CELL_WIDTH

        .macro  caption line, x, ink, advance, text
        lea     .Ltext\@, %a0
        lea     \line+\x, %a1
        moveq   #\ink, %d4
        moveq   #\advance, %d5
        bsr     print
        .text   1
.Ltext\@: .asciz "\text"
        .text   0
        .endm

        .text
print_captions:
        move.w  #0x66F0, CLUT+2*PALE_INK
        move.w  #0xC8FF, CLUT+2*GOLD_INK
        move.w  #0x2214, CLUT+2*SHADOW_INK
        caption title_line, 58, PALE_INK, 10, "ATARI JAGUAR EMULATOR"
        caption status_line, 8, GOLD_INK, CELL_WIDTH, "PAD      A"
        caption status_line, 8+4*CELL_WIDTH, PALE_INK, CELL_WIDTH, "FLY"
        caption status_line, 8+11*CELL_WIDTH, PALE_INK, CELL_WIDTH, "SPIN"
        caption status_line, COUNTER_X-6*CELL_WIDTH, PALE_INK, CELL_WIDTH, "SPINS"
        rts

| Shows the word in d0.
print_counter:
        lea     digits+COUNTER_DIGITS, %a0
        moveq   #COUNTER_DIGITS-1, %d1
1:      and.l   #0xFFFF, %d0
        divu    #10, %d0
        swap    %d0
        add.b   #'0', %d0
        move.b  %d0, -(%a0)
        swap    %d0
        dbra    %d1, 1b
        lea     status_line+COUNTER_X, %a1
        moveq   #GOLD_INK, %d4
        moveq   #CELL_WIDTH, %d5

| Prints the text at a0 to the pixels at a1, in ink d4 and with d5 pixels from one character to the next.
print:  moveq   #0, %d0
        move.b  (%a0)+, %d0
        beq     2f
        sub.w   #'0', %d0
        bmi     1f
        bsr     print_glyph
1:      add.w   %d5, %a1
        bra     print
2:      rts

| Prints glyph d0 at a1. Each pixel of ink shades the one below it, and what was there before is gone.
print_glyph:
        divu    #16, %d0
        move.w  %d0, %d1
        mulu    #GLYPH_SIZE*FONT_ROW_BYTES, %d1
        swap    %d0
        mulu    #CELL_WIDTH, %d0
        lea     font, %a2
        add.l   %d0, %a2
        add.l   %d1, %a2
        moveq   #GLYPH_SIZE-1, %d1
1:      lea     (%a1,%d1.w), %a3
        lea     (%a2,%d1.w), %a4
        clr.b   (%a3)
        moveq   #GLYPH_SIZE-1, %d2
2:      clr.b   SCREEN_WIDTH(%a3)
        cmp.b   #'#', (%a4)
        bne     3f
        move.b  %d4, (%a3)
        move.b  #SHADOW_INK, SCREEN_WIDTH(%a3)
3:      lea     SCREEN_WIDTH(%a3), %a3
        lea     FONT_ROW_BYTES(%a4), %a4
        dbra    %d2, 2b
        dbra    %d1, 1b
        rts

| The characters from "0" to "Z", 16 to a block. Only digits and capitals are drawn.
font:   .ascii  ".###. ..#.. ####. ####. #...# ##### .###. ##### .###. .###. ..... ..... ..... ..... ..... ..... "
        .ascii  "#...# .##.. ....# ....# #...# #.... #.... ....# #...# #...# ..... ..... ..... ..... ..... ..... "
        .ascii  "#...# ..#.. .###. .###. ##### ####. ####. ...#. .###. .#### ..... ..... ..... ..... ..... ..... "
        .ascii  "#...# ..#.. #.... ....# ....# ....# #...# ..#.. #...# ....# ..... ..... ..... ..... ..... ..... "
        .ascii  ".###. .###. ##### ####. ....# ####. .###. ..#.. .###. .###. ..... ..... ..... ..... ..... ..... "

        .ascii  "..... .###. ####. .#### ####. ##### ##### .#### #...# .###. ....# #...# #.... #...# #...# .###. "
        .ascii  "..... #...# #...# #.... #...# #.... #.... #.... #...# ..#.. ....# #..#. #.... ##.## ##..# #...# "
        .ascii  "..... ##### ####. #.... #...# ####. ####. #..## ##### ..#.. ....# ###.. #.... #.#.# #.#.# #...# "
        .ascii  "..... #...# #...# #.... #...# #.... #.... #...# #...# ..#.. #...# #..#. #.... #...# #..## #...# "
        .ascii  "..... #...# ####. .#### ####. ##### #.... .#### #...# .###. .###. #...# ##### #...# #...# .###. "

        .ascii  "####. .###. ####. .#### ##### #...# #...# #...# #...# #...# ##### ..... ..... ..... ..... ..... "
        .ascii  "#...# #...# #...# #.... ..#.. #...# #...# #...# .#.#. .#.#. ...#. ..... ..... ..... ..... ..... "
        .ascii  "####. #.#.# ####. .###. ..#.. #...# #...# #.#.# ..#.. ..#.. ..#.. ..... ..... ..... ..... ..... "
        .ascii  "#.... #..#. #..#. ....# ..#.. #...# .#.#. ##.## .#.#. ..#.. .#... ..... ..... ..... ..... ..... "
        .ascii  "#.... .##.# #...# ####. ..#.. .###. ..#.. #...# #...# ..#.. ##### ..... ..... ..... ..... ..... "

        .bss
        .balign PHRASE
title_line:     .space  TEXT_HEIGHT * SCREEN_WIDTH
status_line:    .space  TEXT_HEIGHT * SCREEN_WIDTH
digits:         .space  COUNTER_DIGITS + 1
