// Bitmap fonts: loading ".fgf"/".fgx" files and drawing text with them.
//
// File format: byte 0 factor a, byte 1 factor b, G = a * b bytes a glyph
// cell; 96 glyph widths (pixels) then 96 glyph heights (rows) for the
// characters 32..127; then 96 cells of G bytes. A glyph of width w and height
// h uses the first ((w + 7) / 8) * h bytes of its cell, top row first, the
// leftmost pixel in the most significant bit, 1 = ink. A file shorter than
// 2 + 96 * (G + 2) bytes, or a glyph that does not fit its cell, is refused.
// The font's descent is the number of wholly blank rows at the bottom of 'A';
// glyphs stand on a common bottom line and the baseline is that line raised
// by the descent.
//
// Text is drawn in the kit's current colour at the graphics position, clipped
// to the clipping region, and the position moves past it. In a string, byte
// 127 followed by '_' switches underlining, byte 127 followed by another byte
// makes that byte the colour, and other bytes outside 32..126 are skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int FONT_SLOTS = 32;

// One loaded font, glyph rows bottom row first.
struct font_rec {
  int widths[96] = {};
  int heights[96] = {};
  int bytes_per_row[96] = {};
  std::vector<std::uint8_t> glyphs[96];
  int max_height = 0;  // tallest glyph: the line height
  int descent = 0;     // blank rows at the bottom of 'A'
};

// Reads a font file's bytes; false (and `out` untouched) when refused.
bool font_parse(const std::uint8_t* data, std::size_t size, font_rec* out);

// The longest font file: 96 glyphs of at most 255 rows of 255 pixels and
// their tables.
constexpr std::size_t FONT_FILE_MOST_BYTES = 1024 * 1024;
// Loads a font into a free slot and makes it current: handle 1..32, or 0 when
// the file is missing, no slot is free or the file is refused.
int font_load(const char* file_name);
// The same from bytes in memory.
int font_load_memory(const std::uint8_t* data, std::size_t size);
void font_select(int handle);
// Frees one slot, or all of them for -1.
void font_unload(int handle);
// h: -1 starts at the position, 0 centres on it, 1 ends at it.
// v: -1 baseline on the position, 0 centred on it, 1 top on it.
void font_justify(int h, int v);
// Width in pixels of the first `length` bytes (escapes and skipped bytes add nothing).
int font_text_width(const char* text, int length);
void font_draw_text(const char* text, int length);
// The current font and justification, to be put back as they were.
struct font_choice {
  int handle, h, v;
};
font_choice font_chosen();
void font_choose(font_choice choice);
// The current font's handle (0 none) and its line height and descent.
int font_current();
int font_height();
int font_descent();
