// "mvintro.flc": searchlights sweep a night sky over a city's skyline, then
// the game's title and its subtitle fade in.
#include <algorithm>
#include <cmath>

#include "generator/intro_drawing.h"

namespace intro {

namespace {

constexpr int CLOSING_HEIGHT = 240;  // shown from y 120, clear of the closing line at y 430
constexpr int CLOSING_FRAMES = 50;   // the intro shows 50 frames of the closing animation

// Building heights along the skyline, from a fixed pattern.
int skyline_top(int x) {
  static const int heights[] = {26, 34, 30, 52, 40, 22, 36, 60, 44, 30, 38, 28, 48, 33, 24, 42, 56, 35, 27, 31};
  int block = x / 17;
  int h = heights[block % 20];
  if (block % 7 == 3 && std::abs(x % 17 - 8) <= 1) h += 18;  // a spire
  return CLOSING_HEIGHT - h;
}

double beam_light(double x, double y, double base_x, double angle) {
  double dx = x - base_x, dy = CLOSING_HEIGHT - y;
  if (dy <= 0) return 0;
  double off = std::atan2(dx, dy) - angle;
  double width = 0.055;
  double core = std::exp(-(off * off) / (2 * width * width));
  return core * std::max(0.0, 1.0 - dy / 320.0);
}

indexed_picture closing_frame(int frame, const font_design& title_font, const font_design& caption_font) {
  indexed_picture p(ANIMATION_WIDTH, CLOSING_HEIGHT, 0);
  double t = frame / static_cast<double>(CLOSING_FRAMES - 1);
  double a1 = -0.7 + 1.1 * t, a2 = 0.75 - 1.2 * t, a3 = 0.35 * std::sin(t * 5.0);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      double sky = 0.05 + 0.12 * y / CLOSING_HEIGHT;
      double light = beam_light(x, y, 60, a1) + beam_light(x, y, 270, a2) + 0.8 * beam_light(x, y, 165, a3);
      p.at(x, y) = shade(NIGHT, NIGHT_COUNT, sky + 0.75 * std::min(1.0, light));
    }
  // A few stars, and the city's dark outline in front of the beams.
  for (int i = 0; i < 40; ++i) {
    int sx = (i * 97 + 13) % ANIMATION_WIDTH, sy = (i * 53 + 7) % 120;
    if (p.at(sx, sy) < NIGHT + NIGHT_COUNT / 3) p.at(sx, sy) = shade(NIGHT, NIGHT_COUNT, 0.55 + 0.1 * (i % 3));
  }
  for (int x = 0; x < p.width; ++x)
    for (int y = skyline_top(x); y < p.height; ++y) p.at(x, y) = GREY + 1;
  for (int x = 3; x < p.width; x += 7)  // lit windows
    for (int y = skyline_top(x) + 6; y < p.height - 4; y += 9)
      if ((x * 7 + y * 3) % 5 == 0) p.at(x, y) = shade(GOLD, 32, 0.55);

  if (frame >= 14) {
    double f = std::min(1.0, (frame - 14) / 12.0);
    int y = 96 - static_cast<int>(std::lround((1.0 - f) * 20));
    draw_title(p, title_font, "MORVANE", y, [f, y](int, int py) {
      return shade(GOLD, 32, f * (0.45 + (y - py) * 0.016));
    });
  }
  if (frame >= 30) {
    double f = std::min(1.0, (frame - 30) / 10.0);
    draw_title(p, caption_font, "THE WAR IN EUROPE 1939 - 1945", 126, [f](int, int) { return shade(GREY, 32, f); });
  }
  return p;
}

}  // namespace

std::vector<indexed_picture> closing_animation(const font_design& title_font, const font_design& caption_font) {
  std::vector<indexed_picture> frames;
  for (int f = 0; f < CLOSING_FRAMES; ++f) frames.push_back(closing_frame(f, title_font, caption_font));
  return frames;
}

}  // namespace intro
