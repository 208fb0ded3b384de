/*
 * Builds and reshapes the generator's bitmap glyphs and writes a font_design in the game's font
 * file layout. Glyphs keep one byte a pixel until encode_font_file packs them to one bit a pixel
 * in fixed-size cells.
 */
#include "generator/font_design.h"

#include <algorithm>

#include "generator/generator.h"
#include "platform/byte_io.h"

font_glyph blank_glyph(int width, int height) {
  return font_glyph{width, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), 0)};
}

font_glyph box_glyph(int width, int height) {
  font_glyph g = blank_glyph(width, height);
  // The box leaves the last column blank as spacing and the top and bottom rows empty: width 6 and
  // height 10 outline columns 0..4 and rows 1..8.
  int right = width - 2;
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 0; x <= right; ++x) {
      bool edge = y == 1 || y == height - 2 || x == 0 || x == right;
      g.ink[static_cast<std::size_t>(y * width + x)] = edge ? 1 : 0;
    }
  }
  return g;
}

font_design embolden(const font_design& font) {
  font_design bold = font;
  for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
    const font_glyph& g = font.glyphs[i];
    // The glyph is one column wider, so the copied pixel at x + 1 always fits; the height and
    // ascent stay those of the font.
    font_glyph b = blank_glyph(g.width + 1, font.height);
    for (int y = 0; y < font.height; ++y)
      for (int x = 0; x < g.width; ++x)
        if (g.ink[static_cast<std::size_t>(y * g.width + x)]) {
          b.ink[static_cast<std::size_t>(y * b.width + x)] = 1;
          b.ink[static_cast<std::size_t>(y * b.width + x + 1)] = 1;
        }
    bold.glyphs[i] = b;
  }
  return bold;
}

static int row_bytes(int width) { return (width + 7) / 8; }

std::vector<std::uint8_t> encode_font_file(const font_design& font) {
  // Starting at 1 keeps each cell at least one byte a row, even if every glyph is empty.
  int widest = 1;
  for (const font_glyph& g : font.glyphs) widest = std::max(widest, row_bytes(g.width));
  if (widest * font.height > 255 * 255 || widest > 255 || font.height > 255 || font.height < 1)
    generator_fail("font cell too large for the font file");

  byte_writer w;
  w.u8(static_cast<std::uint8_t>(widest));
  w.u8(static_cast<std::uint8_t>(font.height));
  for (const font_glyph& g : font.glyphs) {
    if (g.width < 0 || g.width > 255) generator_fail("glyph too wide for the font file");
    w.u8(static_cast<std::uint8_t>(g.width));
  }
  // Every glyph has the font's height, so this table repeats that one value.
  for (std::size_t i = 0; i < font.glyphs.size(); ++i) w.u8(static_cast<std::uint8_t>(font.height));

  std::size_t cell = static_cast<std::size_t>(widest * font.height);
  for (const font_glyph& g : font.glyphs) {
    std::vector<std::uint8_t> bits(cell, 0);
    // Rows are packed at this glyph's own byte width, so they fill the front of its cell and the
    // rest stays zero.
    int bytes = row_bytes(g.width);
    for (int y = 0; y < font.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        if (!g.ink[static_cast<std::size_t>(y * g.width + x)]) continue;
        // For example, column 10 lands in byte 1 of its row as bit 0x20.
        bits[static_cast<std::size_t>(y * bytes + x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
    w.bytes(bits.data(), bits.size());
  }
  return w.out;
}
