// Planar picture rows into a page.
#include "platform/planar.h"

#include "platform/gfx.h"
#include "platform/kit_state.h"
#include "platform/screen_pages.h"

void planar_put_rows(const std::uint8_t* source, int source_stride, int x, int bottom_y,
                     int ncols, int rows, int page) {
  if (!source || ncols <= 0 || rows <= 0 || page < 0 || page >= GFX_PAGES) return;
  std::uint8_t* pixels = page_pixels(page);
  for (int r = 0; r < rows; ++r) {
    int y = bottom_y - r;
    if (y < 0 || y >= kit.height) continue;
    const std::uint8_t* group = source + static_cast<long>(r) * source_stride;
    std::uint8_t* out = pixels + y * GFX_PAGE_WIDTH;
    for (int g = 0; g < ncols; ++g, group += 4) {
      int left = x + 8 * g;
      if (left + 8 <= 0 || left >= kit.width) continue;
      for (int bit = 0; bit < 8; ++bit) {
        int px = left + bit;
        if (px < 0 || px >= kit.width) continue;
        int mask = 0x80 >> bit;
        out[px] = static_cast<std::uint8_t>(((group[0] & mask) ? 1 : 0) | ((group[1] & mask) ? 2 : 0) |
                                            ((group[2] & mask) ? 4 : 0) | ((group[3] & mask) ? 8 : 0));
      }
    }
  }
}
