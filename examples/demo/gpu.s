| The GPU's program. The 68000 starts it at one of its two jobs, and it stops itself when the job is done.
| Any routine may change r0 to r27, unless it says otherwise. Each gives names to the registers that it keeps things in.

        .include "hardware.inc"
        .include "scene.inc"
        .include "risc.inc"

        .global gpu_prepare, gpu_draw_page, halo, flame

CANVAS = PIXELS_16 + WIDTH_320
ONE_LINE = 1 << 16

sines = r28
page = r29

| Points r15 to where the two macros after this one need it.
        .macro  use_blitter
        movei   A1_BASE-4, r15
        .endm

        .macro  blitter_store rs, register
        store   \rs, (r15+\register-A1_BASE+4)
        .endm

        .macro  blitter_set value, register
        movei   \value, r30
        blitter_store r30, \register
        .endm

| One step of Newton's towards a square root.
        .macro  refine_root square, root
        move    \square, r30
        div     \root, r30
        add     r30, \root
        shrq    1, \root
        .endm

        .macro  begin_job
        movei   G_RAM_END, r31
        movei   SINE_WAVE, sines
        .endm

        program G_RAM

| Makes what never changes: the two glows, and the backdrop of sky and mountains.
gpu_prepare:
        begin_job
        movea   halo_glow, r14
        call    paint_glow
        movea   flame_glow, r14
        call    paint_glow
        call    paint_sky
        movea   backdrop, r0
        call    select_canvas
        movea   mountains, r14
1:      call    draw_model
        with    MODEL_BYTES, add, r14
        movea   mountains_end, r0
        cmp     r0, r14
        branch  ne, 1b
        branch  always, end_job

| Draws one frame on the hidden page.
gpu_draw_page:
        begin_job
        movea   hidden_page, page
        load    (page), page
        call    clear_page
        call    draw_stars
        movea   crystal, r14
        call    draw_model
        movea   ship, r14
        call    draw_model
        call    draw_lake
end_job:
        movei   G_CTRL, r0
        moveq   0, r1
        store   r1, (r0)
        nop
        nop

| Has the Blitter draw on the page or the backdrop at r0, and read from the backdrop.
select_canvas:
        use_blitter
        blitter_store r0, A1_BASE
        blitter_set CANVAS+STEP_PIXEL, A1_FLAGS
        blitter_set (PAGE_HEIGHT<<16)+SCREEN_WIDTH, A1_CLIP
        blitter_set 0, A1_FPIXEL
        movea   backdrop, r0
        blitter_store r0, A2_BASE
        blitter_set CANVAS+STEP_PIXEL, A2_FLAGS
        return

| Copies the backdrop to the page and empties the ship's cell. Rows follow one another in memory, so one long line
| covers many.
clear_page:
        move    page, r0
        call    select_canvas
        blitter_set 0, A1_PIXEL
        blitter_set 0, A2_PIXEL
        blitter_set ONE_LINE+HORIZON*SCREEN_WIDTH, B_COUNT
        blitter_set SRCEN+LFU_SOURCE, B_CMD
        blitter_set SCREEN_HEIGHT<<16, A1_PIXEL
        blitter_set ONE_LINE+SHIP_HEIGHT*SCREEN_WIDTH, B_COUNT
        blitter_set LFU_ZERO, B_CMD
        return

        .include "gpu_scenery.inc"
        .include "gpu_models.inc"

        .bss
        .balign PHRASE
backdrop: .space HORIZON * ROW_BYTES
