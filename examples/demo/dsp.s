| The DSP's program: it plays the tune on voices made from the wave tables, with an echo from side to side.
|
| The main program mixes a little ahead into a ring of samples, from which the serial interrupt sends them. The ring
| is long enough to hold the echo too.

        .include "hardware.inc"
        .include "risc.inc"

        .global dsp_start

SERIAL_DIVIDER  = 18
SAMPLE_RATE     = SYSTEM_CLOCK / (2 * SERIAL_DIVIDER + 2) / 32
SIXTEENTH       = SAMPLE_RATE * 15 / 104        | In samples, at 104 beats a minute.

PAIR_LEFT       = 0             | The ring holds pairs of longs.
PAIR_RIGHT      = 4
PAIR_BYTES      = 8
RING_BYTES      = 16384 * PAIR_BYTES
LEAD_BYTES      = 32 * PAIR_BYTES
ECHO_BYTES      = 3 * SIXTEENTH * PAIR_BYTES
ECHO_VOLUME     = 80            | Of 256.

| A voice, in longs. Its notes are pairs of longs, a length in samples and a pitch, and a length of 0 starts them again.
VOICE_WAVE      = 0
VOICE_DECAY     = 4             | A note loses 1 / 2^decay of its level with each sample.
VOICE_LEFT      = 8             | The volume on each side, of 256.
VOICE_RIGHT     = 12
VOICE_FIRST_NOTE = 16
VOICE_NEXT_NOTE = 20
VOICE_TIME_LEFT = 24
VOICE_PITCH     = 28            | The phase's step from one sample to the next.
VOICE_PHASE     = 32
VOICE_LEVEL     = 36
VOICE_GAIN      = 40            | Follows the level at a distance, so that a note starts without a click.
VOICE_BYTES     = 44

FULL_LEVEL      = 0x7FFF0000

| Both banks of registers have these.
ring = r20
ring_mask = r21
position = r22                  | Where the interrupt reads, or the main program writes.

| Adds the echo from the pair at r14 to one side's sum, and stores that in the pair at r15.
        .macro  finish_side sum, echo_side, own_side
        load    (r14+\echo_side), r0
        with    ECHO_VOLUME, imult, r0
        add     r0, \sum
        sharq   8, \sum
        sat16s  \sum
        store   \sum, (r15+\own_side)
        .endm

        program D_RAM

        .org    16                              | The serial interrupt's entry. It runs in the first bank.
        movei   D_FLAGS, r3
        load    (r3), r4
        move    ring, r14
        add     position, r14
        movei   LTXD, r15
        load    (r14+PAIR_LEFT), r0
        store   r0, (r15)
        load    (r14+PAIR_RIGHT), r0
        store   r0, (r15+RTXD-LTXD)
        addq    PAIR_BYTES, position
        and     ring_mask, position
        bclr    INT_MASK_BIT, r4
        bset    SERIAL_INT_CLEAR_BIT, r4
        fetch   r31, r0
        addq    2, r0                           | What was pushed is the address of the last instruction executed.
        jump    always, (r0)
        store   r4, (r3)

dsp_start:
        movei   D_RAM_END, r31
        movea   samples, ring
        movei   RING_BYTES-1, ring_mask
        moveq   0, position
        .irp    register, ring, ring_mask, position
        moveta  \register, \register
        .endr
        movei   SCLK, r14
        moveq   SERIAL_DIVIDER, r0
        store   r0, (r14)
        moveq   SERIAL_MASTER, r0
        store   r0, (r14+SMODE-SCLK)
        movei   D_FLAGS, r1
        movei   SECOND_BANK+SERIAL_INT_ON, r0
        store   r0, (r1)
        nop
        nop

left = r10
right = r11
next_pair:
        addq    PAIR_BYTES, position
        and     ring_mask, position
        move    position, r1
        with    LEAD_BYTES, sub, r1
        and     ring_mask, r1
1:      movefa  position, r0                    | Far enough ahead: wait for the interrupt to move on.
        cmp     r0, r1
        jr      eq, 1b
        nop
        moveq   0, left
        moveq   0, right
        movea   voices, r14

next_voice:
        load    (r14+VOICE_TIME_LEFT), r0
        subq    1, r0
        store   r0, (r14+VOICE_TIME_LEFT)
        branch  eq, start_note

sound_voice:
        load    (r14+VOICE_PHASE), r0
        load    (r14+VOICE_PITCH), r1
        add     r1, r0
        store   r0, (r14+VOICE_PHASE)
        load    (r14+VOICE_WAVE), r1
        smooth_sample r1, r0, r4, r2

        load    (r14+VOICE_LEVEL), r0
        load    (r14+VOICE_DECAY), r1
        move    r0, r2
        sh      r1, r2
        sub     r2, r0
        store   r0, (r14+VOICE_LEVEL)
        load    (r14+VOICE_GAIN), r1
        sub     r1, r0
        sharq   6, r0
        add     r0, r1
        store   r1, (r14+VOICE_GAIN)
        shrq    16, r1
        imult   r1, r4
        sharq   15, r4

        load    (r14+VOICE_LEFT), r0
        imult   r4, r0
        add     r0, left
        load    (r14+VOICE_RIGHT), r0
        imult   r4, r0
        add     r0, right

        with    VOICE_BYTES, add, r14
        movea   voices_end, r0
        cmp     r0, r14
        branch  ne, next_voice

        move    position, r14
        with    ECHO_BYTES, sub, r14
        and     ring_mask, r14
        add     ring, r14
        move    position, r15
        add     ring, r15
        finish_side left, PAIR_RIGHT, PAIR_LEFT
        finish_side right, PAIR_LEFT, PAIR_RIGHT
        branch  always, next_pair

start_note:
        load    (r14+VOICE_NEXT_NOTE), r1
        load    (r1), r0
        cmpq    0, r0
        jr      ne, 1f
        nop
        load    (r14+VOICE_FIRST_NOTE), r1
1:      fetch   r1, r0
        store   r0, (r14+VOICE_TIME_LEFT)
        fetch   r1, r0
        store   r0, (r14+VOICE_PITCH)
        store   r1, (r14+VOICE_NEXT_NOTE)
        movei   FULL_LEVEL, r0
        store   r0, (r14+VOICE_LEVEL)
        branch  always, sound_voice

        .include "tune.inc"

        .bss
        .balign 4
samples: .space RING_BYTES
