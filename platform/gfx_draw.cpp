// Colour, position, clipping and the drawing primitives.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/kit_state.h"

namespace {
// Fills a rectangle already bounded by the caller.
void fill_bounded(int min_x, int max_x, int min_y, int max_y) {
  if (!kit_draws() || min_x > max_x || min_y > max_y) return;
  std::uint8_t c = mode_colour(kit.colour);
  for (int y = min_y; y <= max_y; ++y)
    std::memset(active_span(y, min_x, max_x) + min_x, c, static_cast<std::size_t>(max_x - min_x + 1));
}

// Bresenham line from (x0, y0) to (x1, y1), clipped, drawing the pixels whose
// pattern bit is set (bit 15 first).
void draw_line(int x0, int y0, int x1, int y1, unsigned pattern) {
  if (!kit_draws()) return;
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  int bit = 15;
  // Lines far outside the page are cut short once they have left the clip
  // region for good; the walk is bounded by the line's length anyway.
  for (;;) {
    if ((pattern >> bit) & 1) put_pixel_clipped(x0, y0, kit.colour);
    bit = (bit + 15) & 15;
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// Vertical radius for a horizontal radius r: mode 21's pixels are shown 5/3
// times as wide as they are tall.
int vertical_radius(int r) { return kit.mode == GFX_MODE_EYES ? r * 5 / 3 : r; }

// Keeps the coordinates of a line within a range that cannot overflow.
int limit(int v) { return std::clamp(v, -32768, 32767); }
}  // namespace

void gfx_set_colour(int colour) { kit.colour = colour; }
int gfx_get_colour() { return kit.colour; }

void gfx_move_to(int x, int y) {
  // Far beyond any page; keeps the arithmetic of every drawing call in range.
  kit.x = std::clamp(x, -100000, 100000);
  kit.y = std::clamp(y, -100000, 100000);
}

void gfx_get_position(int* x, int* y) {
  *x = kit.x;
  *y = kit.y;
}

void gfx_set_clip(int min_x, int max_x, int min_y, int max_y) {
  kit.clip_min_x = std::max(min_x, 0);
  kit.clip_min_y = std::max(min_y, 0);
  kit.clip_max_x = std::min(max_x, kit.width - 1);
  kit.clip_max_y = std::min(max_y, kit.height - 1);
}

void gfx_fill_rect(int min_x, int max_x, int min_y, int max_y) {
  fill_bounded(std::max(min_x, 0), std::min(max_x, kit.width - 1), std::max(min_y, 0),
               std::min(max_y, kit.height - 1));
}

void gfx_fill_rect_clipped(int min_x, int max_x, int min_y, int max_y) {
  fill_bounded(std::max(min_x, kit.clip_min_x), std::min(max_x, kit.clip_max_x),
               std::max(min_y, kit.clip_min_y), std::min(max_y, kit.clip_max_y));
}

void gfx_draw_box(int min_x, int max_x, int min_y, int max_y) {
  if (!kit_draws()) return;
  for (int x = min_x; x <= max_x; ++x) {
    put_pixel_clipped(x, min_y, kit.colour);
    put_pixel_clipped(x, max_y, kit.colour);
  }
  for (int y = min_y; y <= max_y; ++y) {
    put_pixel_clipped(min_x, y, kit.colour);
    put_pixel_clipped(max_x, y, kit.colour);
  }
}

void gfx_clear_screen() {
  int colour = kit.colour;
  kit.colour = 0;
  fill_bounded(0, kit.width - 1, 0, kit.height - 1);
  kit.colour = colour;
}

void gfx_dissolve_fill() {
  // Visits every pixel once in a scattered order: a full-period linear
  // congruential walk over a power of two at least the screen's size.
  const std::uint32_t total = static_cast<std::uint32_t>(kit.width * kit.height);
  std::uint32_t span = 1;
  while (span < total) span <<= 1;
  // The fill is shown in steps over about a second.
  constexpr int steps = 32, step_ms = 30;
  std::uint8_t c = mode_colour(kit.colour);
  std::uint32_t v = 0;
  const std::uint32_t step = total / steps + 1;
  std::uint32_t done = 0;
  for (std::uint32_t i = 0; i < span; ++i) {
    v = (v * 1103515245u + 12345u) & (span - 1);
    if (v >= total) continue;
    active_row(static_cast<int>(v) / kit.width)[v % kit.width] = c;
    if (++done % step == 0) delay_ms(step_ms);
  }
  host_present();
}

void gfx_line_to(int x, int y) {
  draw_line(limit(kit.x), limit(kit.y), limit(x), limit(y), 0xFFFF);
  gfx_move_to(x, y);
}

void gfx_line_by(int dx, int dy) { gfx_line_to(kit.x + dx, kit.y + dy); }

void gfx_dashed_line_to(int x, int y, unsigned pattern) {
  draw_line(limit(kit.x), limit(kit.y), limit(x), limit(y), pattern & 0xFFFF);
  gfx_move_to(x, y);
}

void gfx_circle(int radius) {
  if (!kit_draws() || radius < 0) return;
  radius = std::min(radius, 4096);
  int cx = kit.x, cy = kit.y, ry = vertical_radius(radius);
  int x = radius, y = 0, err = 1 - radius;
  auto plot8 = [&](int px, int py) {
    int qy = radius ? py * ry / radius : 0;
    int qx = px;
    put_pixel_clipped(cx + qx, cy + qy, kit.colour);
    put_pixel_clipped(cx - qx, cy + qy, kit.colour);
    put_pixel_clipped(cx + qx, cy - qy, kit.colour);
    put_pixel_clipped(cx - qx, cy - qy, kit.colour);
  };
  while (x >= y) {
    plot8(x, y);
    plot8(y, x);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
}

void gfx_fill_circle(int radius) {
  if (!kit_draws() || radius < 0) return;
  radius = std::min(radius, 4096);
  int ry = vertical_radius(radius);
  for (int dy = -ry; dy <= ry; ++dy) {
    // Half-width of the row at this height (scaled back to a round circle).
    long long sy = ry ? static_cast<long long>(dy) * radius / ry : 0;
    long long w2 = static_cast<long long>(radius) * radius - sy * sy;
    int half = static_cast<int>(std::sqrt(static_cast<double>(w2)));
    while (static_cast<long long>(half) * half > w2) --half;
    while (static_cast<long long>(half + 1) * (half + 1) <= w2) ++half;
    int y = kit.y + dy;
    if (y < kit.clip_min_y || y > kit.clip_max_y) continue;
    int from = std::max(kit.x - half, kit.clip_min_x), to = std::min(kit.x + half, kit.clip_max_x);
    std::uint8_t* line = active_span(y, from, to);
    for (int x = from; x <= to; ++x) line[x] = mode_colour(kit.colour);
  }
}

void gfx_plot_pixel(int x, int y) { put_pixel_clipped(x, y, kit.colour); }

int gfx_read_pixel(int x, int y) {
  if (!in_clip(x, y)) return -1;
  return active_span(y, x, x)[x];
}
