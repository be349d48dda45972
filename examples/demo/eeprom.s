| Reads and writes the words of the cartridge's EEPROM, a bit at a time. Both routines change d0 to d3.

        .include "hardware.inc"

        .global eeprom_read, eeprom_write

COMMAND_BITS    = 9
READ            = 0b110000000   | These two take the word's number in their low bits.
WRITE           = 0b101000000
ALLOW_WRITES    = 0b100110000
FORBID_WRITES   = 0b100000000

        .text

| Gives word d0 in d0.
eeprom_read:
        move.w  #READ, %d2
        or.w    %d0, %d2
        bsr     send_command
        moveq   #16-1, %d3
1:      move.w  EEPROM_OUT, %d2
        lsr.w   #1, %d2
        addx.w  %d0, %d0
        dbra    %d3, 1b
        rts

| Sets word d0 to d1.
eeprom_write:
        move.w  #ALLOW_WRITES, %d2
        bsr     send_command
        move.w  #WRITE, %d2
        or.w    %d0, %d2
        bsr     send_command
        move.w  %d1, %d2
        moveq   #16-1, %d3
        bsr     send_bits
        tst.w   EEPROM_SELECT
1:      moveq   #1, %d2                         | The chip answers 0 until the word is stored.
        and.w   EEPROM_OUT, %d2
        beq     1b
        move.w  #FORBID_WRITES, %d2
        bra     send_command

| Selects the chip and sends it the command in d2.
send_command:
        tst.w   EEPROM_SELECT
        lsl.w   #16-COMMAND_BITS, %d2
        moveq   #COMMAND_BITS-1, %d3

| Sends the top d3 + 1 bits of the word in d2.
send_bits:
        rol.w   #1, %d2
        move.w  %d2, EEPROM_IN
        dbra    %d3, send_bits
        rts
