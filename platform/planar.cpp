// Planar picture rows into a page.
#include "platform/planar.h"

#include <algorithm>
#include <cstring>

#include "platform/bit_spread.h"
#include "platform/gfx.h"
#include "platform/kit_state.h"

namespace {

// Combines the group's four plane bytes into one 64-bit value, plane k shifted left by k;
// planar_put_rows takes byte i of it as pixel i of the group.
std::uint64_t group_pixels(const std::uint8_t* group) {
  return bit_spread[group[0]] | bit_spread[group[1]] << 1 | bit_spread[group[2]] << 2 | bit_spread[group[3]] << 3;
}

}  // namespace

void planar_put_rows(const std::uint8_t* source, int source_stride, int x, int bottom_y,
                     int ncols, int rows, int page) {
  if (!kit_draws() || !source || ncols <= 0 || rows <= 0 || page < 0 || page >= GFX_PAGES) return;
  // The waiting drawing is made only when its area on this page meets the rectangle these rows
  // cover.
  if (kit_waiting_drawing && meets_waiting_area(page, x, x + 8 * ncols - 1, bottom_y - rows + 1, bottom_y))
    gfx_make_waiting_drawing();
  std::uint8_t* pixels = kit_pages[page];
  const long width = kit.width, height = kit.height, left0 = x;
  // The groups that reach onto the page, [first, last] (C++20 shifts
  // negative values arithmetically: these are floor divisions by 8).
  const long first = std::max(0L, -left0 >> 3), last = std::min(ncols - 1L, (width - left0 - 1) >> 3);
  for (int r = 0; r < rows; ++r) {
    const long y = static_cast<long>(bottom_y) - r;
    // Rows off the page are skipped, but each row still finds its source at r * source_stride.
    if (y < 0 || y >= height) continue;
    const std::uint8_t* group = source + static_cast<long>(r) * source_stride;
    std::uint8_t* out = pixels + y * GFX_PAGE_WIDTH;
    for (long g = first; g <= last; ++g) {
      const long left = left0 + 8 * g;
      const std::uint64_t eight = group_pixels(group + 4 * g);
      // A group wholly on the page is copied in one piece; only edge groups go pixel by pixel.
      if (left >= 0 && left + 8 <= width) {
        std::memcpy(out + left, &eight, 8);
        continue;
      }
      for (int bit = 0; bit < 8; ++bit) {
        const long px = left + bit;
        if (px >= 0 && px < width) out[px] = static_cast<std::uint8_t>(eight >> (8 * bit));
      }
    }
  }
}
