// "hiteyes.blk" and "eyepal.pal": a pair of watchful eyes under a helmet's
// brim, shaded in 256 colours for the intro's fade-in.
#include <algorithm>
#include <cmath>

#include "generator/intro_drawing.h"

namespace intro {

namespace {

constexpr int EYES_WIDTH = 138;
constexpr int EYES_HEIGHT = 100;
constexpr int SKIN = 0;     // 0..95: shadowed to lit skin
constexpr int IRIS = 96;    // 96..159: grey-blue iris
constexpr int WHITE = 160;  // 160..223: eye whites in shadow to lit
constexpr int STEEL = 224;  // 224..255: the helmet's brim

std::array<rgb_colour, 256> eyes_palette() {
  std::array<rgb_colour, 256> p{};
  ramp(p, SKIN, 96, {{0, 0, 0}, {60, 30, 20}, {170, 110, 80}, {235, 190, 150}});
  ramp(p, IRIS, 64, {{5, 10, 20}, {50, 90, 120}, {150, 200, 220}});
  ramp(p, WHITE, 64, {{60, 50, 50}, {200, 195, 190}, {250, 250, 245}});
  ramp(p, STEEL, 32, {{0, 0, 0}, {40, 48, 40}, {110, 120, 105}});
  return p;
}

indexed_picture eyes_picture() {
  indexed_picture p(EYES_WIDTH, EYES_HEIGHT, 0);
  for (int y = 0; y < EYES_HEIGHT; ++y)
    for (int x = 0; x < EYES_WIDTH; ++x) {
      // Skin lit from below the brim, darker at the edges.
      double edge = std::abs(x - EYES_WIDTH / 2.0) / (EYES_WIDTH / 2.0);
      double light = 0.25 + 0.6 * std::min(1.0, (y - 22) / 50.0) - 0.3 * edge * edge;
      std::uint8_t c = shade(SKIN, 96, light);
      for (int side = -1; side <= 1; side += 2) {
        double ex = EYES_WIDTH / 2.0 + side * 31, ey = 52;
        double u = (x - ex) / 22.0, v = (y - ey) / 9.0;
        // An almond: two arcs meeting at the corners.
        double lid = 1.0 - u * u;
        if (lid > 0 && std::abs(v) < lid * (v < 0 ? 1.05 : 0.85)) {
          double r = std::hypot(x - (ex - side * 2), y - (ey + 1));
          if (r < 8.5) {
            double iris = 0.35 + 0.5 * (1.0 - r / 8.5) + 0.15 * std::sin(std::atan2(y - ey, x - ex) * 9);
            c = r < 3.3 ? shade(IRIS, 64, 0.0) : shade(IRIS, 64, iris);
            if (std::hypot(x - (ex - side * 2 + 2.5), y - (ey - 2.5)) < 1.6) c = shade(WHITE, 64, 1.0);
          } else {
            c = shade(WHITE, 64, 0.45 + 0.5 * (1.0 - std::abs(u)) - 0.3 * std::max(0.0, -v));
          }
        } else if (lid > -0.15 && std::abs(v) < std::max(0.0, lid) + 0.3) {
          c = shade(SKIN, 96, light * 0.45);  // the lids' shadow line
        }
        // Brows: a dark band above each eye, sloping down toward the nose.
        double brow = ey - 15 - side * (x - ex) * 0.12;
        if (std::abs(u) < 1.1 && y > brow - 3 && y < brow + 2) c = shade(SKIN, 96, 0.08);
      }
      if (y < 22 + 3 * std::sin(x / 22.0)) c = shade(STEEL, 32, 0.3 + 0.7 * (22 - y) / 22.0);  // the brim
      p.at(x, y) = c;
    }
  return p;
}

// Blocks are stored bottom row first.
std::vector<std::uint8_t> bottom_row_first(const indexed_picture& p) {
  std::vector<std::uint8_t> out;
  for (int y = p.height - 1; y >= 0; --y)
    out.insert(out.end(), p.pixels.begin() + y * p.width, p.pixels.begin() + (y + 1) * p.width);
  return out;
}

std::vector<std::uint8_t> six_bit_palette(const std::array<rgb_colour, 256>& palette) {
  std::vector<std::uint8_t> out;
  for (const rgb_colour& c : palette) out.insert(out.end(), {std::uint8_t(c.r >> 2), std::uint8_t(c.g >> 2), std::uint8_t(c.b >> 2)});
  return out;
}

}  // namespace

std::vector<std::uint8_t> eyes_block() { return bottom_row_first(eyes_picture()); }
std::vector<std::uint8_t> eyes_palette_file() { return six_bit_palette(eyes_palette()); }

}  // namespace intro
