/*
 * Converts a page's palette-indexed pixels into an 8-bit RGB PNG with libpng, looking each index
 * up in the DAC table and writing one row at a time.
 */
#include "tests/support/screenshot.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/gfx.h"
#include "platform/screen_pages.h"

bool save_screenshot_png(const char* path, int page) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by longjmp back to this point, so a failure in any later png call frees
  // both structs, closes the file and returns false.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(f);
    return false;
  }
  int w = gfx_screen_width(), h = gfx_screen_height();
  png_init_io(png, f);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const std::uint8_t* pixels = page_pixels(page);
  const std::uint8_t* dac = dac_entries();
  std::vector<png_byte> row(static_cast<std::size_t>(w) * 3);
  for (int y = 0; y < h; ++y) {
    // Rows step by GFX_PAGE_WIDTH, not w. A DAC value is scaled by 255/63, so 63 gives 255 and 32
    // gives 129.
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        row[x * 3 + c] = static_cast<png_byte>(dac[pixels[y * GFX_PAGE_WIDTH + x] * 3 + c] * 255 / 63);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}
