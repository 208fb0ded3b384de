/*
 * Resets the headless host and video mode, and reads a page's pixels directly for checksums,
 * single pixels and text pictures.
 */
#include "tests/support/kit_fixture.h"

#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/screen_pages.h"

void reset_kit(int mode) {
  host_reset_for_test();
  gfx_set_video_mode(mode);
}

std::uint32_t page_checksum(int page) {
  const std::uint8_t* p = page_pixels(page);
  // The FNV-1a offset basis and prime. Rows step by GFX_PAGE_WIDTH, but only the visible width and
  // height are hashed.
  std::uint32_t h = 2166136261u;
  for (int y = 0; y < gfx_screen_height(); ++y)
    for (int x = 0; x < gfx_screen_width(); ++x) {
      h ^= p[y * GFX_PAGE_WIDTH + x];
      h *= 16777619u;
    }
  return h;
}

int page_pixel(int x, int y, int page) { return page_pixels(page)[y * GFX_PAGE_WIDTH + x]; }

std::string page_picture(int min_x, int max_x, int min_y, int max_y, int page) {
  std::string out;
  for (int y = min_y; y <= max_y; ++y) {
    for (int x = min_x; x <= max_x; ++x) {
      int v = page_pixel(x, y, page);
      // Colour 0 shows as '.', and other values by their low four bits, so 16 shows as '0'.
      out += v == 0 ? '.' : "0123456789abcdef"[v & 15];
    }
    out += '\n';
  }
  return out;
}
