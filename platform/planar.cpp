// Planar picture rows into a page.
#include "platform/planar.h"

#include <cstring>

#include "platform/bit_spread.h"
#include "platform/gfx.h"
#include "platform/kit_state.h"
#include "platform/screen_pages.h"

namespace {

std::uint64_t group_pixels(const std::uint8_t* group) {
  return bit_spread[group[0]] | bit_spread[group[1]] << 1 | bit_spread[group[2]] << 2 | bit_spread[group[3]] << 3;
}

}  // namespace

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
      std::uint64_t eight = group_pixels(group);
      if (left >= 0 && left + 8 <= kit.width) {
        std::memcpy(out + left, &eight, 8);
        continue;
      }
      for (int bit = 0; bit < 8; ++bit) {
        int px = left + bit;
        if (px >= 0 && px < kit.width) out[px] = static_cast<std::uint8_t>(eight >> (8 * bit));
      }
    }
  }
}
