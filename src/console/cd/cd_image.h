// The disc in the drive: a DiscJuggler image, read as needed and never held whole. The application opens it; the CD
// BIOS and the sound chip's serial input read it, from one shared position.
//
// The image holds each 16-bit word of the disc low byte first. With no image open, reads find no data and nothing
// moves.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Obtains the buffer that searches need; cdimage_shutdown gives it back and closes the image.
void cdimage_alloc_buffer();
void cdimage_shutdown();

// If the file cannot be opened, the image that was open stays open.
[[nodiscard]] bool cdimage_open(const std::string& path);
void cdimage_close();
bool cdimage_is_open();

// Positions are bytes from the start of the file.
uint64_t cdimage_size();
uint64_t cdimage_tell();
void cdimage_seek(uint64_t position);
void cdimage_skip(int64_t count);

// Returns how many bytes the file had left for the buffer. Here and in the readers below, missing bytes read as 0xFF.
size_t cdimage_read(std::span<uint8_t> buffer);

uint8_t cdimage_read_byte();
uint16_t cdimage_read_le16();  // Also a word as the console sees it.
uint32_t cdimage_read_le32();
uint32_t cdimage_read_be32();  // A long as the console sees it.

// Both searches leave the file just behind the first match.

// Looks for a little-endian value at every even offset below `length` from the position.
bool cdimage_find_le32(uint64_t position, uint32_t length, uint32_t pattern);

// Looks for a console long at any offset within `count` bytes, an even number up to 128 KB. It is fatal if the file
// ends before they do.
bool cdimage_find_dword(uint64_t position, size_t count, uint32_t pattern);
