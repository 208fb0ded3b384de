// A bitmap font as the generator designs it, before it is written in the
// game's font file format.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One glyph: `width` columns (ink plus the spacing after it) by the font's
// height, one byte a pixel (1 = ink), top row first.
struct font_glyph {
  int width = 0;
  std::vector<std::uint8_t> ink;
};

// Characters 32..127; every glyph has the font's height, and the baseline
// lies below row `ascent - 1`, so all glyphs share it.
struct font_design {
  int height = 0;
  int ascent = 0;
  std::array<font_glyph, 96> glyphs;

  font_glyph& glyph(char c) { return glyphs[static_cast<unsigned char>(c) - 32]; }
};

// A glyph of `width` columns with no ink.
font_glyph blank_glyph(int width, int height);

// Character 127 is in every font file but never drawn: a hollow box.
font_glyph box_glyph(int width, int height);

// The same font with every stroke one pixel wider: each glyph gains a
// column and its ink is doubled to the right.
font_design embolden(const font_design& font);

// Writes the font file: factors a (widest glyph's bytes a row) and b (the
// height), 96 widths, 96 heights, then 96 cells of a * b bytes, each glyph's
// rows top row first, leftmost pixel in the high bit.
std::vector<std::uint8_t> encode_font_file(const font_design& font);

// The pixel font drawn in a text source (see data/fonts/small.txt);
// `source` names it in messages.
font_design read_pixel_font(const std::string& text, const std::string& source);

// Where a face of the fonts-dejavu-core package is installed, e.g. for
// "DejaVuSans.ttf"; stops the generator when it is missing.
std::string dejavu_face_path(const std::string& face);

// Rasterises a scalable face one bit a pixel at `pixels` pixels an em, with
// `spacing` extra blank columns after every glyph.
font_design rasterise_font(const std::string& face_path, int pixels, int spacing);
