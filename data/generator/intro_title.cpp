// "korrin.flc": pointed-top hexes like the game map's appear in a wave
// across a sea and a continent, then the year 1939 rises in gold.
#include <algorithm>
#include <cmath>

#include "generator/intro_drawing.h"

namespace intro {

namespace {

constexpr int TITLE_HEIGHT = 180;  // shown from y 150
constexpr int TITLE_FRAMES = 60;

struct hex_cell {
  double cx, cy;
  int column, row;
};

// Pointed-top hexes like the game map's, scaled down: 16 wide, rows 14 apart.
hex_cell nearest_hex(double x, double y, double* border) {
  const double w = 16, step = 14;
  int row0 = static_cast<int>(std::floor(y / step));
  double best = 1e9, second = 1e9;
  hex_cell found{};
  for (int row = row0 - 1; row <= row0 + 2; ++row) {
    double offset = (row & 1) ? w / 2 : 0;
    int col0 = static_cast<int>(std::floor((x - offset) / w));
    for (int col = col0 - 1; col <= col0 + 2; ++col) {
      double cx = col * w + offset + w / 2, cy = row * step + step / 2;
      double d = std::hypot((x - cx) / 1.0, (y - cy) * 1.12);
      if (d < best) {
        second = best;
        best = d;
        found = {cx, cy, col, row};
      } else if (d < second) {
        second = d;
      }
    }
  }
  *border = second - best;
  return found;
}

// Land where these waves add up high: a continent in the east and north,
// a sea reaching in from the west and south.
bool is_land(double cx, double cy) {
  double v = 0.9 * cx / ANIMATION_WIDTH - 0.55 * cy / TITLE_HEIGHT + 0.18 * std::sin(cx / 23.0 + cy / 31.0) +
             0.14 * std::sin(cy / 13.0 - cx / 41.0) + 0.1 * std::cos(cx / 9.0);
  return v > 0.2;
}

indexed_picture title_frame(int frame, const font_design& year_font, const font_design& caption_font) {
  indexed_picture p(ANIMATION_WIDTH, TITLE_HEIGHT, 0);
  // Hexes appear in a wave from the lower left; each brightens over 4 frames.
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      double border;
      hex_cell h = nearest_hex(x, y, &border);
      double start = (h.cx + (TITLE_HEIGHT - h.cy) * 0.8) / 14.0;
      double grown = (frame - start) / 4.0;
      if (grown <= 0) continue;
      double light = std::min(1.0, grown) * (0.55 + 0.12 * std::sin(h.column * 1.7 + h.row * 2.3));
      if (frame >= 36) light *= std::max(0.45, 1.0 - (frame - 36) * 0.05);  // dim behind the year
      if (border < 1.0) light *= 0.45;
      bool land = is_land(h.cx, h.cy);
      p.at(x, y) = land ? shade(LAND, 32, light) : shade(SEA, 32, light * 0.9);
    }
  if (frame >= 36) {
    double t = std::min(1.0, (frame - 36) / 10.0);
    draw_title(p, year_font, "1939", 104, [t](int, int y) { return shade(GOLD, 32, t * (0.55 + (104 - y) * 0.012)); });
  }
  if (frame >= 46) {
    double t = std::min(1.0, (frame - 46) / 8.0);
    draw_title(p, caption_font, "EUROPE GOES TO WAR", 140, [t](int, int) { return shade(GREY, 32, t); });
  }
  return p;
}

}  // namespace

std::vector<indexed_picture> title_animation(const font_design& year_font, const font_design& caption_font) {
  std::vector<indexed_picture> frames;
  for (int f = 0; f < TITLE_FRAMES; ++f) frames.push_back(title_frame(f, year_font, caption_font));
  return frames;
}

}  // namespace intro
