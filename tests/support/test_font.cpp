/*
 * Builds an in-memory font image: two header bytes (bytes per row, height), 96 glyph widths, 96
 * glyph heights, then one fixed-size cell per character 32..127. Ink bits are set with the
 * leftmost pixel in the high bit.
 */
#include "tests/support/test_font.h"

#include <algorithm>

std::vector<std::uint8_t> make_block_font(int height, int descent,
                                          const std::function<int(int)>& width) {
  int widest = 0;
  for (int c = 32; c < 128; ++c) widest = std::max(widest, width(c));
  // A widest glyph of 10 pixels gives 2 bytes a row; with height 12 each cell is 24 bytes.
  int row_bytes = std::max(1, (widest + 7) / 8);
  int cell = row_bytes * height;
  std::vector<std::uint8_t> out(2 + 96 * (cell + 2), 0);
  out[0] = static_cast<std::uint8_t>(row_bytes);
  out[1] = static_cast<std::uint8_t>(height);
  for (int c = 32; c < 128; ++c) {
    int w = width(c), i = c - 32;
    out[2 + i] = static_cast<std::uint8_t>(w);
    out[98 + i] = static_cast<std::uint8_t>(height);
    if (c == 32 || c == 127) continue;
    int bytes = (w + 7) / 8;
    for (int r = 0; r < height - descent; ++r)  // top row first in the file
      for (int x = 0; x + 1 < w; ++x)
        out[194 + cell * i + r * bytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
  }
  return out;
}
