// Showing, reading and writing PCX files on the kit's pages.
#include <algorithm>
#include <cstring>

#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/kit_state.h"
#include "platform/pcx.h"
#include "platform/screen_pages.h"

// Returns 2 when decoding fails. The image goes at its own min_x and min_y unless
// GFX_PCX_AT_POSITION is set, and its rows go downwards from there. Rows off the screen are
// skipped and columns are clipped to the screen width.
int gfx_show_pcx_memory(const std::uint8_t* data, std::size_t size, int flags) {
  pcx_image img;
  if (!pcx_decode(data, size, &img)) return 2;
  int left = (flags & GFX_PCX_AT_POSITION) ? kit.x : img.min_x;
  int top = (flags & GFX_PCX_AT_POSITION) ? kit.y : img.min_y;
  for (int r = 0; r < img.height; ++r) {
    int y = top + r;
    if (y < 0 || y >= kit.height) continue;
    const std::uint8_t* src = img.pixels.data() + static_cast<std::size_t>(img.width) * r;
    std::uint8_t* out = active_row(y);
    int from = std::max(0, -left), to = std::min(img.width - 1, kit.width - 1 - left);
    for (int c = from; c <= to; ++c) out[left + c] = mode_colour(src[c]);
  }
  // Only img.colours entries are loaded, from entry 0 upwards.
  if (!(flags & GFX_PCX_KEEP_PALETTE)) set_dac_from_8bit(0, img.colours, img.palette);
  return 0;
}

int gfx_show_pcx(const char* file_name, int flags) {
  std::vector<std::uint8_t> data;
  // 1 when the file cannot be read; otherwise the result of gfx_show_pcx_memory.
  if (!dos_read_file(file_name, &data, PCX_FILE_MOST_BYTES)) return 1;
  return gfx_show_pcx_memory(data.data(), data.size(), flags);
}

int gfx_read_pcx_header(const char* file_name, std::uint8_t header[128]) {
  std::vector<std::uint8_t> bytes;
  // -1 when the read fails, -2 when fewer than 128 bytes came or the header is not valid.
  if (dos_read_file_start(file_name, &bytes, 128) != file_read::read) return -1;
  if (bytes.size() != 128) return -2;
  std::memcpy(header, bytes.data(), 128);
  return pcx_header_valid(header, 128) ? 0 : -2;
}

int gfx_save_pcx(int min_x, int max_x, int min_y, int max_y, const char* file_name) {
  min_x = std::max(min_x, 0);
  min_y = std::max(min_y, 0);
  max_x = std::min(max_x, kit.width - 1);
  max_y = std::min(max_y, kit.height - 1);
  // 1 when the rectangle, clipped to the screen, is empty; otherwise 1 only when the write fails.
  if (min_x > max_x || min_y > max_y) return 1;
  int w = max_x - min_x + 1, h = max_y - min_y + 1;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(w) * y, active_row(min_y + y) + min_x,
                static_cast<std::size_t>(w));
  // The palette as 8-bit values that give back the same 6-bit values.
  std::uint8_t palette[768];
  const std::uint8_t* dac = dac_entries();
  // Scaling by 255/63 undoes set_dac_from_8bit's shift: 32 becomes 129, and 129 >> 2 is 32 again;
  // 63 becomes 255.
  for (int i = 0; i < 768; ++i) palette[i] = static_cast<std::uint8_t>(dac[i] * 255 / 63);
  std::vector<std::uint8_t> file = pcx_encode(pixels.data(), min_x, min_y, w, h, kit.colours, palette);
  return write_file_atomically(file_name, file.data(), file.size()) ? 0 : 1;
}
