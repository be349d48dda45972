| The display, and the list of objects that the Object Processor lays over one another to make the picture.
| It uses the list up as it goes, so the video interrupt writes it afresh between frames.

        .include "hardware.inc"
        .include "scene.inc"

        .global start_video

FIRST_HALF_LINE = 38
END_HALF_LINE   = FIRST_HALF_LINE + 2 * (SCREEN_HEIGHT + 1) | With a blank line, for a display that blends rows.
FIRST_TICK      = 200
PIXEL_TICKS     = 4

OBJECT_BYTES    = 4 * PHRASE    | Room for the largest kind, and the alignment that it needs.
MOST_OBJECTS    = 10

LOGO_Y          = 30
TITLE_Y         = 53
STATUS_Y        = 232
ENGINE_X        = 9             | From the middle of the ship.
ENGINE_Y        = 2

| What is fixed about an object: its size in pixels, its type, and its second phrase without the X position.
SHAPE_WIDTH     = 0
SHAPE_HEIGHT    = 2
SHAPE_TYPE      = 4
SHAPE_PHRASE    = 6
        .macro  shape width, height, depth, flags=0, stride=0, type=BITMAP_OBJECT
shown = (\width << \depth) / 64
stored = shown
        .if     \stride
stored = \stride / PHRASE
        .endif
        .word   \width, \height, \type
        .long   \flags + (shown >> 4), ((shown & 15) << 28) + (stored << 18) + (1 << 15) + (\depth << 12)
        .endm

        .macro  show shape, pixels, x, y
        lea     \shape, %a1
        move.l  \pixels, %d0
        move.w  \x, %d1
        move.w  \y, %d2
        bsr     add_object
        .endm

        .text
scene_shape:    shape   SCREEN_WIDTH, SCREEN_HEIGHT, DEPTH_16
halo_shape:     shape   HALO_SIZE, HALO_SIZE, DEPTH_16, ADDING
logo_shape:     shape   LOGO_WIDTH, LOGO_HEIGHT, DEPTH_16, TRANSPARENT, type=SCALED_OBJECT
text_shape:     shape   SCREEN_WIDTH, TEXT_HEIGHT, DEPTH_8, TRANSPARENT
ship_shape:     shape   SHIP_WIDTH, SHIP_HEIGHT, DEPTH_16, TRANSPARENT, stride=ROW_BYTES
flame_shape:    shape   FLAME_SIZE, FLAME_SIZE, DEPTH_16, ADDING

start_video:
        bsr     write_list
        move.l  #object_list, %d0
        swap    %d0
        move.l  %d0, OLP
        move.w  #FIRST_TICK, HDB
        move.w  #FIRST_TICK+PIXEL_TICKS*SCREEN_WIDTH, HDE
        move.w  #0, BG
        move.w  #VIDEO_ON+BACKGROUND_ON+((PIXEL_TICKS-1)<<PIXEL_TICKS_BIT), VMODE
        move.w  #FIRST_HALF_LINE, VDB
        move.w  #END_HALF_LINE, VDE
        move.w  #END_HALF_LINE+1, VI
        move.l  #video_interrupt, INTERRUPT_VECTOR
        move.w  #VIDEO_INT_ON, INT1
        rts

video_interrupt:
        movem.l %d0-%d6/%a0-%a1, -(%sp)
        bsr     write_list
        move.w  #VIDEO_INT_ON+VIDEO_INT_CLEAR, INT1
        move.w  #0, INT2
        movem.l (%sp)+, %d0-%d6/%a0-%a1
        rte

| From back to front.
write_list:
        lea     object_list, %a0
        show    scene_shape, shown_page, #SCREEN_WIDTH/2, #SCREEN_HEIGHT/2
        show    halo_shape, #halo, #SUN_X, #SUN_Y
        show    logo_shape, #logo, #SCREEN_WIDTH/2, #LOGO_Y
        show    text_shape, #title_line, #SCREEN_WIDTH/2, #TITLE_Y
        show    text_shape, #status_line, #SCREEN_WIDTH/2, #STATUS_Y
        bsr     add_ship
        clr.l   (%a0)+
        move.l  #STOP_OBJECT, (%a0)
        rts

add_ship:
        move.w  ship_x, %d5
        asr.w   #4, %d5
        move.w  ship_y, %d6
        asr.w   #4, %d6
        move.l  shown_page, %d0
        add.l   #SCREEN_HEIGHT*ROW_BYTES, %d0
        show    ship_shape, %d0, %d5, %d6

        move.l  ship+MODEL_ROLL, %d2            | A roll lowers one engine and raises the other. A radian is 10430.
        divs    #10430/ENGINE_X, %d2
        addq.w  #ENGINE_Y, %d6
        sub.w   %d2, %d6
        sub.w   #ENGINE_X, %d5
        move.w  %d2, -(%sp)
        show    flame_shape, #flame, %d5, %d6
        add.w   (%sp), %d6
        add.w   (%sp)+, %d6
        add.w   #2*ENGINE_X, %d5
        show    flame_shape, #flame, %d5, %d6
        rts

| Writes an object at a0 and moves a0 on. It has the shape at a1 and the pixels at d0, and its middle is at d1, d2.
| The one scaled object has the size of logo_scale.
add_object:
        moveq   #FULL_SIZE, %d4
        cmp.w   #SCALED_OBJECT, SHAPE_TYPE(%a1)
        bne     1f
        move.w  logo_scale, %d4
1:      move.w  SHAPE_WIDTH(%a1), %d3
        mulu    %d4, %d3
        lsr.w   #6, %d3
        sub.w   %d3, %d1
        move.w  SHAPE_HEIGHT(%a1), %d3
        mulu    %d4, %d3
        lsr.w   #6, %d3
        sub.w   %d3, %d2

        lsl.l   #8, %d0                         | The first phrase: data, link, height, half-line and type.
        move.l  %d0, (%a0)
        move.l  %a0, %d0
        add.l   #OBJECT_BYTES, %d0
        lsr.l   #3, %d0
        ror.l   #8, %d0
        or.w    %d0, 2(%a0)
        clr.w   %d0
        moveq   #0, %d3
        move.w  SHAPE_HEIGHT(%a1), %d3
        swap    %d3
        lsr.l   #2, %d3
        or.l    %d3, %d0
        add.w   %d2, %d2
        add.w   #FIRST_HALF_LINE, %d2
        lsl.w   #3, %d2
        or.w    %d2, %d0
        or.w    SHAPE_TYPE(%a1), %d0
        move.l  %d0, 4(%a0)

        move.l  SHAPE_PHRASE(%a1), PHRASE(%a0)
        move.l  SHAPE_PHRASE+4(%a1), PHRASE+4(%a0)
        and.w   #0xFFF, %d1
        or.w    %d1, PHRASE+6(%a0)

        move.b  %d4, 2*PHRASE+7(%a0)            | The third: the two scales, and how long the first row lasts.
        move.b  %d4, 2*PHRASE+6(%a0)
        subq.b  #1, %d4
        move.b  %d4, 2*PHRASE+5(%a0)
        lea     OBJECT_BYTES(%a0), %a0
        rts

        .bss
        .balign OBJECT_BYTES
object_list:    .space  MOST_OBJECTS * OBJECT_BYTES
