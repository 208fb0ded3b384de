// Packed images, bitmaps and blocks, drawn with the position as their
// lower-left corner from buffers that hold the bottom row first.
#include <algorithm>

#include "platform/gfx.h"
#include "platform/kit_state.h"

namespace {
// The nibble of pixel `col` in a packed row: high nibble on the left.
int packed_pixel(const std::uint8_t* row, int col) {
  std::uint8_t b = row[col >> 1];
  return (col & 1) ? (b & 15) : (b >> 4);
}

// Draws a packed image inside the given bounds; returns whether any pixel
// position fell inside them.
bool put_packed(const std::uint8_t* buffer, int width_bytes, int rows, int min_x, int max_x,
                int min_y, int max_y) {
  if (!buffer || width_bytes <= 0 || rows <= 0) return false;
  bool visible = false;
  int width = width_bytes * 2;
  for (int r = 0; r < rows; ++r) {
    int y = kit.y - r;
    if (y < min_y || y > max_y) continue;
    const std::uint8_t* row = buffer + static_cast<long>(r) * width_bytes;
    std::uint8_t* out = active_row(y);
    int from = std::max(0, min_x - kit.x), to = std::min(width - 1, max_x - kit.x);
    if (from <= to) visible = true;
    for (int c = from; c <= to; ++c) {
      int v = packed_pixel(row, c);
      if (v) out[kit.x + c] = static_cast<std::uint8_t>(v);
    }
  }
  return visible;
}
}  // namespace

void gfx_put_packed_image(const std::uint8_t* buffer, int width_bytes, int rows) {
  put_packed(buffer, width_bytes, rows, 0, kit.width - 1, 0, kit.height - 1);
}

int gfx_put_packed_image_clipped(const std::uint8_t* buffer, int width_bytes, int rows) {
  return put_packed(buffer, width_bytes, rows, kit.clip_min_x, kit.clip_max_x, kit.clip_min_y,
                    kit.clip_max_y)
             ? 0
             : -1;
}

void gfx_draw_bitmap(const std::uint8_t* buffer, int width_bytes, int rows) {
  if (!buffer || width_bytes <= 0 || rows <= 0) return;
  std::uint8_t c = mode_colour(kit.colour);
  int width = width_bytes * 8;
  for (int r = 0; r < rows; ++r) {
    int y = kit.y - r;
    if (y < 0 || y >= kit.height) continue;
    const std::uint8_t* row = buffer + static_cast<long>(r) * width_bytes;
    std::uint8_t* out = active_row(y);
    int from = std::max(0, -kit.x), to = std::min(width - 1, kit.width - 1 - kit.x);
    for (int col = from; col <= to; ++col)
      if (row[col >> 3] & (0x80 >> (col & 7))) out[kit.x + col] = c;
  }
}

int gfx_block_bytes(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  return (kit.colours == 16 ? (width + 1) / 2 : width) * height;
}

void gfx_get_block(std::uint8_t* buffer, int width, int height) {
  if (!buffer || width <= 0 || height <= 0) return;
  bool packed = kit.colours == 16;
  int row_bytes = packed ? (width + 1) / 2 : width;
  for (int r = 0; r < height; ++r) {
    int y = kit.y - r;
    std::uint8_t* row = buffer + static_cast<long>(r) * row_bytes;
    for (int c = 0; c < width; ++c) {
      int x = kit.x + c;
      int v = on_screen(x, y) ? active_row(y)[x] : 0;
      if (!packed)
        row[c] = static_cast<std::uint8_t>(v);
      else if (c & 1)
        row[c >> 1] = static_cast<std::uint8_t>((row[c >> 1] & 0xF0) | (v & 15));
      else
        row[c >> 1] = static_cast<std::uint8_t>((v & 15) << 4);
    }
  }
}

void gfx_put_block(const std::uint8_t* buffer, int width, int height) {
  if (!buffer || width <= 0 || height <= 0) return;
  bool packed = kit.colours == 16;
  int row_bytes = packed ? (width + 1) / 2 : width;
  for (int r = 0; r < height; ++r) {
    int y = kit.y - r;
    if (y < 0 || y >= kit.height) continue;
    const std::uint8_t* row = buffer + static_cast<long>(r) * row_bytes;
    std::uint8_t* out = active_row(y);
    int from = std::max(0, -kit.x), to = std::min(width - 1, kit.width - 1 - kit.x);
    for (int c = from; c <= to; ++c)
      out[kit.x + c] = packed ? static_cast<std::uint8_t>(packed_pixel(row, c)) : row[c];
  }
}
