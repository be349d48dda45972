| The logo. The 68000 paints it once, from the outlines of its letters: slanted, smoothed, in chrome and with a shadow.

        .include "hardware.inc"
        .include "scene.inc"

        .global paint_logo, logo

LETTER_HEIGHT   = 28
TOP_MARGIN      = 3             | The rows that are looked back on from the letters' first.
SLICE_BITS      = 3             | A pixel is cut into upright slices, to find how much of it a letter covers.
SLICES          = 1 << SLICE_BITS
SLANT           = 2             | Slices to the row.

HIGHLIGHT       = 0x78FF
SHADOW          = 0x2218
EDGE_INTENSITY  = 0x38          | Smoothed edges fade to about that of the sky.

| A letter is made of strokes, each with a level top and bottom. A stroke is stored as its first row, its rows less one,
| and for each side the 16.16 slice it starts at and its step from row to row.
        .macro  side top, bottom, x_top, x_bottom
step = ((\x_bottom - \x_top) * SLICES << 16) / (\bottom - \top) - (SLANT << 16)
        .long   (((pen + \x_top) * SLICES + (LETTER_HEIGHT - \top) * SLANT) << 16) + step / 2, step
        .endm

        .macro  stroke top, bottom, left, right, bottom_left, bottom_right
        .word   TOP_MARGIN + \top, \bottom - \top - 1
        side    \top, \bottom, \left, \bottom_left
        side    \top, \bottom, \right, \bottom_right
        .endm

        .macro  block top, bottom, left, right
        stroke  \top, \bottom, \left, \right, \left, \right
        .endm

        .text
strokes:
pen = 6                                         | H
        block    0, 28,  0,  8
        block   11, 17,  8, 20
        block    0, 28, 20, 28
pen = pen + 31                                  | A
        stroke   0, 28, 12, 20,  0,  9
        stroke   0, 28, 14, 22, 25, 34
        block   18, 24,  9, 25
pen = pen + 37                                  | L
        block    0, 28,  0,  8
        block   22, 28,  8, 24
pen = pen + 20                                  | V
        stroke   0, 28,  0,  9, 12, 20
        stroke   0, 28, 25, 34, 14, 22
pen = pen + 37                                  | O
        stroke   0,  6,  6, 24,  0, 30
        block    6, 22,  0,  8
        block    6, 22, 22, 30
        stroke  22, 28,  0, 30,  6, 24
pen = pen + 34                                  | R
        block    0, 28,  0,  8
        stroke   0,  6,  8, 22,  8, 28
        block    6, 12, 20, 28
        stroke  12, 18,  8, 28,  8, 22
        stroke  18, 28, 12, 21, 20, 29
pen = pen + 33                                  | I
        block    0, 28,  0,  8
pen = pen + 11                                  | X
        stroke   0, 28,  0, 10, 22, 32
        stroke   0, 28, 22, 32,  0, 10
strokes_end:

| A colour for each row: chrome mirrors the sky above and the sunset below.
chrome: .word   0x27D8, 0x27E0, 0x28E8, 0x38F0, 0x38F8, 0x48FF, 0x48FF, 0x58FF, 0x58FF, 0x68FF
        .word   0x68FF, 0x78FF, 0x78FF, 0x78FF, 0x6270, 0x8290, 0x92B0, 0xA3D0, 0xB3E8, 0xB4F8
        .word   0xC5FF, 0xC6FF, 0xC7FF, 0xC8FF, 0xC9FF, 0xB9FF, 0xA9FF, 0x99FF, 0, 0, 0

paint_logo:
        lea     strokes, %a0
1:      bsr     cover_stroke
        cmp.l   #strokes_end, %a0
        bne     1b

        lea     coverage+TOP_MARGIN*LOGO_WIDTH, %a0
        lea     logo+2*TOP_MARGIN*LOGO_WIDTH, %a1
        lea     chrome, %a2
        moveq   #LOGO_HEIGHT-TOP_MARGIN-1, %d7
2:      move.w  #LOGO_WIDTH-1, %d6
3:      bsr     pixel_colour
        move.w  %d0, (%a1)+
        addq.l  #1, %a0
        dbra    %d6, 3b
        addq.l  #2, %a2
        dbra    %d7, 2b
        rts

| Counts the slices of the stroke at a0 in the pixels that they belong to, and moves a0 on.
cover_stroke:
        move.w  (%a0)+, %d0
        mulu    #LOGO_WIDTH, %d0
        lea     coverage, %a1
        add.l   %d0, %a1
        move.w  (%a0)+, %d7
        movem.l (%a0)+, %d3-%d6
1:      move.l  %d3, %d1
        swap    %d1
        move.l  %d5, %d2
        swap    %d2
2:      move.w  %d1, %d0
        lsr.w   #SLICE_BITS, %d0
        addq.b  #1, (%a1,%d0.w)
        addq.w  #1, %d1
        cmp.w   %d2, %d1
        blt     2b
        add.l   %d4, %d3
        add.l   %d6, %d5
        lea     LOGO_WIDTH(%a1), %a1
        dbra    %d7, 1b
        rts

| Gives in d0 the colour for the coverage at a0, in the row whose chrome is at a2.
pixel_colour:
        moveq   #0, %d1
        move.b  (%a0), %d1
        beq     bare_pixel
        move.w  (%a2), %d0
        tst.b   -LOGO_WIDTH(%a0)
        bne     1f
        move.w  #HIGHLIGHT, %d0
1:      cmp.b   #SLICES, %d1
        bhs     2f
        moveq   #0, %d2
        move.b  %d0, %d2
        sub.w   #EDGE_INTENSITY, %d2
        mulu    %d1, %d2
        lsr.w   #SLICE_BITS, %d2
        add.w   #EDGE_INTENSITY, %d2
        move.b  %d2, %d0
2:      rts

bare_pixel:
        moveq   #0, %d0
        move.b  -LOGO_WIDTH-1(%a0), %d1
        or.b    -2*LOGO_WIDTH-1(%a0), %d1
        beq     1f
        move.w  #SHADOW, %d0
1:      rts

        .bss
        .balign PHRASE
logo:           .space  2 * LOGO_WIDTH * (LOGO_HEIGHT + 1) | Rounding can take a scaled object one row further.
coverage:       .space  LOGO_WIDTH * LOGO_HEIGHT
