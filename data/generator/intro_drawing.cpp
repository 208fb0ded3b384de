/*
 * Builds the intro's palette from linear colour ramps, and maps levels and text onto its entries.
 */
#include "generator/intro_drawing.h"

#include <algorithm>
#include <cmath>

namespace intro {

namespace {

rgb_colour mix_colour(rgb_colour a, rgb_colour b, double t) {
  // Each component of the straight-line mix is rounded; t 0 gives a and t 1 gives b.
  auto m = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
  return rgb_colour{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

}  // namespace

void ramp(std::array<rgb_colour, 256>& palette, int first, int count, const std::vector<rgb_colour>& stops) {
  for (int i = 0; i < count; ++i) {
    double t = count > 1 ? static_cast<double>(i) / (count - 1) * static_cast<double>(stops.size() - 1) : 0;
    // Clamping k to the last segment lets the final entry land exactly on the last stop: 32
    // entries over 3 stops put entry 31 at t 2, k 1, fraction 1. There must be at least two stops.
    std::size_t k = std::min(static_cast<std::size_t>(t), stops.size() - 2);
    palette[static_cast<std::size_t>(first + i)] = mix_colour(stops[k], stops[k + 1], t - static_cast<double>(k));
  }
}

std::array<rgb_colour, 256> animation_palette() {
  // Entries outside the ramps and PROMPT stay black.
  std::array<rgb_colour, 256> p{};
  p[PROMPT] = {250, 230, 160};
  ramp(p, NIGHT, NIGHT_COUNT, {{0, 0, 8}, {10, 20, 60}, {60, 80, 120}, {220, 200, 140}, {255, 255, 240}});
  ramp(p, GREY, 32, {{8, 8, 12}, {120, 120, 128}, {235, 235, 235}});
  ramp(p, LAND, 32, {{10, 40, 16}, {70, 130, 60}, {190, 210, 140}});
  ramp(p, SEA, 32, {{4, 16, 50}, {30, 80, 150}, {140, 190, 230}});
  ramp(p, GOLD, 32, {{70, 10, 4}, {200, 140, 30}, {255, 240, 170}});
  return p;
}

std::uint8_t shade(int ramp_first, int count, double level) {
  // For example, level 0.5 on a 32-entry ramp rounds 15.5 up to entry 16.
  int i = static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * (count - 1)));
  return static_cast<std::uint8_t>(ramp_first + i);
}

int text_width(const font_design& font, const std::string& text) {
  int w = 0;
  for (char c : text)
    if (c >= 32 && c <= 126) w += font.glyphs[static_cast<std::size_t>(c - 32)].width;
  return w;
}

}  // namespace intro
