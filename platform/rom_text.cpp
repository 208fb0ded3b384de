// Text in the BIOS font: 8x14 cells, each glyph a 5x7 pattern drawn with
// its rows doubled, as the intro's one line of such text wants.
#include <cstring>

#include "platform/gfx.h"
#include "platform/kit_state.h"
#include "platform/rom_font.h"

namespace {
constexpr int cell_width = 8, cell_height = 14;
}

void gfx_rom_text_justify(int h, int v) {
  kit.rom_h = h;
  kit.rom_v = v;
}

void gfx_rom_text(const char* text, int length) {
  if (!text || length <= 0) return;
  int n = static_cast<int>(strnlen(text, static_cast<std::size_t>(length)));
  int width = n * cell_width;
  int left = kit.rom_h == 0 ? kit.x - width / 2 : kit.rom_h > 0 ? kit.x - width : kit.x;
  int top = kit.rom_v == 0 ? kit.y - cell_height / 2 : kit.rom_v > 0 ? kit.y : kit.y - cell_height + 1;
  for (int i = 0; i < n; ++i) {
    const std::uint8_t* glyph = rom_glyph(static_cast<unsigned char>(text[i]));
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (glyph[row] & (0x10 >> col)) {
          int x = left + i * cell_width + 1 + col, y = top + 2 * row;
          put_pixel_clipped(x, y, kit.colour);
          put_pixel_clipped(x, y + 1, kit.colour);
        }
  }
  kit.x = left + width;
}
