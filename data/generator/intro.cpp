// The intro: "korrin.flc" (a hex map of Europe's seas and lands drawn hex by
// hex, then the year 1939), "mvintro.flc" (searchlights over a night
// skyline and the game's title), and the eyes picture "hiteyes.blk" with its
// palette "eyepal.pal".  Both animations are 330 pixels wide, so at x 155
// they stand centred on the 640-pixel screen.
#include "generator/intro.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "generator/flc_writer.h"
#include "generator/font_design.h"

namespace {

constexpr int ANIMATION_WIDTH = 330;
constexpr int TITLE_HEIGHT = 180;   // "korrin.flc", shown from y 150
constexpr int CLOSING_HEIGHT = 240;  // "mvintro.flc", shown from y 120
constexpr int TITLE_FRAMES = 60;
constexpr int CLOSING_FRAMES = 50;  // the intro shows 50 frames of the closing animation

// The animations' palette, in ramps:
constexpr int NIGHT = 1;    // 1..127: black, navy, blue-grey, pale gold, white
constexpr int GREY = 128;   // 128..159: silhouettes and plain text
constexpr int LAND = 160;   // 160..191: dark to light green
constexpr int SEA = 192;    // 192..223: deep to light blue
constexpr int GOLD = 224;   // 224..255: dark red, gold, pale yellow

rgb_colour mix_colour(rgb_colour a, rgb_colour b, double t) {
  auto m = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
  return rgb_colour{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Fills entries first..first+count-1 through the given stops, evenly spaced.
void ramp(std::array<rgb_colour, 256>& palette, int first, int count, const std::vector<rgb_colour>& stops) {
  for (int i = 0; i < count; ++i) {
    double t = count > 1 ? static_cast<double>(i) / (count - 1) * static_cast<double>(stops.size() - 1) : 0;
    std::size_t k = std::min(static_cast<std::size_t>(t), stops.size() - 2);
    palette[static_cast<std::size_t>(first + i)] = mix_colour(stops[k], stops[k + 1], t - static_cast<double>(k));
  }
}

std::array<rgb_colour, 256> animation_palette() {
  std::array<rgb_colour, 256> p{};
  ramp(p, NIGHT, 127, {{0, 0, 8}, {10, 20, 60}, {60, 80, 120}, {220, 200, 140}, {255, 255, 240}});
  ramp(p, GREY, 32, {{8, 8, 12}, {120, 120, 128}, {235, 235, 235}});
  ramp(p, LAND, 32, {{10, 40, 16}, {70, 130, 60}, {190, 210, 140}});
  ramp(p, SEA, 32, {{4, 16, 50}, {30, 80, 150}, {140, 190, 230}});
  ramp(p, GOLD, 32, {{70, 10, 4}, {200, 140, 30}, {255, 240, 170}});
  return p;
}

std::uint8_t shade(int ramp_first, int count, double level) {
  int i = static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * (count - 1)));
  return static_cast<std::uint8_t>(ramp_first + i);
}

// Draws text with its left end at x and its baseline at y; `colour` gives
// each ink pixel's colour from its place (so text can be shaded).
template <typename colour_of>
void draw_text(indexed_picture& p, const font_design& font, const std::string& text, int x, int y,
               colour_of colour) {
  for (char c : text) {
    if (c < 32 || c > 126) continue;
    const font_glyph& g = font.glyphs[static_cast<std::size_t>(c - 32)];
    for (int row = 0; row < font.height; ++row)
      for (int col = 0; col < g.width; ++col) {
        int px = x + col, py = y - font.ascent + row;
        if (g.ink[static_cast<std::size_t>(row * g.width + col)] && p.inside(px, py)) p.at(px, py) = colour(px, py);
      }
    x += g.width;
  }
}

int text_width(const font_design& font, const std::string& text) {
  int w = 0;
  for (char c : text)
    if (c >= 32 && c <= 126) w += font.glyphs[static_cast<std::size_t>(c - 32)].width;
  return w;
}

// Text centred on x with a one-pixel dark shadow below and right.
template <typename colour_of>
void draw_title(indexed_picture& p, const font_design& font, const std::string& text, int y, colour_of colour) {
  int x = (p.width - text_width(font, text)) / 2;
  draw_text(p, font, text, x + 2, y + 2, [](int, int) { return std::uint8_t{0}; });
  draw_text(p, font, text, x, y, colour);
}

// ---- "korrin.flc": a hex map drawn hex by hex ----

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

// ---- "mvintro.flc": searchlights over a skyline, then the title ----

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
      p.at(x, y) = shade(NIGHT, 127, sky + 0.75 * std::min(1.0, light));
    }
  // A few stars, and the city's dark outline in front of the beams.
  for (int i = 0; i < 40; ++i) {
    int sx = (i * 97 + 13) % ANIMATION_WIDTH, sy = (i * 53 + 7) % 120;
    if (p.at(sx, sy) < NIGHT + 40) p.at(sx, sy) = shade(NIGHT, 127, 0.55 + 0.1 * (i % 3));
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

// ---- "hiteyes.blk" and "eyepal.pal": a pair of watchful eyes ----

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

void generate_intro(const generator_context& ctx) {
  font_design big_serif = rasterise_font(dejavu_face_path("DejaVuSerif-Bold.ttf"), 44, 2);
  font_design caption = rasterise_font(dejavu_face_path("DejaVuSans-Bold.ttf"), 13, 1);
  std::array<rgb_colour, 256> palette = animation_palette();

  std::vector<indexed_picture> title;
  for (int f = 0; f < TITLE_FRAMES; ++f) title.push_back(title_frame(f, big_serif, caption));
  write_game_file(ctx, "korrin.flc", encode_flc(title, palette, 70));

  std::vector<indexed_picture> closing;
  for (int f = 0; f < CLOSING_FRAMES; ++f) closing.push_back(closing_frame(f, big_serif, caption));
  write_game_file(ctx, "mvintro.flc", encode_flc(closing, palette, 80));

  write_game_file(ctx, "hiteyes.blk", bottom_row_first(eyes_picture()));
  write_game_file(ctx, "eyepal.pal", six_bit_palette(eyes_palette()));
}
