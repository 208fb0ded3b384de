// A picture of the map for people checking the geography: owners in
// colour, seas by area, landforms, hexsides, places and owner numbers.
#include <png.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "generator/picture_text.h"
#include "generator/world_map.h"

using namespace world_data;

namespace {

// ROW_STEP is the width times the sine of 60 degrees. With that step, the centres of neighbouring
// hexes in adjacent rows are also one width (22 pixels) apart.
constexpr double HEX_WIDTH = 22.0;                    // pixels between centres in a row
constexpr double ROW_STEP = HEX_WIDTH * 0.8660254;    // pixels between rows
constexpr int MARGIN = 24;
// The extra half hex of width holds the odd rows, which sit half a hex further east. The margin of
// 24 pixels lies on every side.
constexpr int IMAGE_WIDTH = static_cast<int>(MARGIN * 2 + HEX_WIDTH * (MAP_COLUMNS + 0.5));
constexpr int IMAGE_HEIGHT = static_cast<int>(MARGIN * 2 + ROW_STEP * MAP_ROWS);

struct rgb {
  std::uint8_t r, g, b;
};

struct image {
  // Pixels are stored row by row and start white. set silently drops any point outside the image,
  // so marks near the edge need no clipping.
  std::vector<rgb> pixels = std::vector<rgb>(IMAGE_WIDTH * IMAGE_HEIGHT, rgb{255, 255, 255});
  void set(int x, int y, rgb c) {
    if (x >= 0 && x < IMAGE_WIDTH && y >= 0 && y < IMAGE_HEIGHT) pixels[y * IMAGE_WIDTH + x] = c;
  }
};

// Even rows put column x at x+0.5 widths and odd rows at x+1. With the margin of 24, (0,0) lies at
// 35 pixels and (0,1) at 46.
double centre_x(int x, int y) { return MARGIN + HEX_WIDTH * (x + ((y & 1) ? 1.0 : 0.5)); }
double centre_y(int y) { return MARGIN + ROW_STEP * (y + 0.5); }

// Nations 1..6 and 39 have fixed colours; all others, nation 0 included, take tints from the
// nation number. Nation 7 gives r 150+71=221, g 150+17=167 and b 130+97=227, and each channel
// stays within 255.
rgb nation_colour(int nation) {
  static const rgb majors[] = {{0, 0, 0},       {120, 150, 230}, {230, 200, 120}, {150, 200, 120},
                               {220, 110, 100}, {150, 150, 150}, {120, 180, 110}};
  if (nation >= 1 && nation <= 6) return majors[nation];
  if (nation == 39) return {200, 170, 200};
  // Minor countries and territories: a spread of pale colours.
  std::uint8_t r = static_cast<std::uint8_t>(150 + (nation * 53) % 100);
  std::uint8_t g = static_cast<std::uint8_t>(150 + (nation * 31) % 100);
  std::uint8_t b = static_cast<std::uint8_t>(130 + (nation * 71) % 100);
  return {r, g, b};
}

// The colour is chosen in this order: boxes, then off-map hexes (lighter when owned), then ocean
// by sea letter, then the owner's colour. Hexes in the East Europe area have red and green
// darkened by 15 percent.
rgb hex_colour(const authored_hex& hex) {
  if (hex.box) return {170, 120, 200};
  if (hex.landform == LAND_IMPASSABLE) return hex.owner ? rgb{120, 120, 120} : rgb{70, 70, 70};
  if (hex.landform == LAND_OCEAN) {
    switch (hex.sea) {
      case 'A': return {70, 110, 190};
      case 'B': return {90, 150, 210};
      case 'M': return {60, 140, 180};
      case 'K': return {50, 90, 140};
      default: return {110, 120, 150};
    }
  }
  rgb c = nation_colour(hex.owner);
  if (hex.special_area) c = {static_cast<std::uint8_t>(c.r * 0.85), static_cast<std::uint8_t>(c.g * 0.85), c.b};
  return c;
}

// The hex whose centre is nearest to a pixel, and the next nearest.
void nearest_hexes(double px, double py, int& ax, int& ay, double& da, int& bx, int& by, double& db) {
  // The search covers the pixel's row and one row on each side. It takes columns from two left to
  // one right, because odd-row centres sit half a hex right of the column the pixel falls in. A
  // pixel beyond every row leaves ax at -1.
  da = db = 1e9;
  ax = ay = bx = by = -1;
  int row = static_cast<int>((py - MARGIN) / ROW_STEP);
  for (int y = row - 1; y <= row + 1; ++y) {
    if (y < 0 || y >= MAP_ROWS) continue;
    int col = static_cast<int>((px - MARGIN) / HEX_WIDTH);
    for (int x = col - 2; x <= col + 1; ++x) {
      if (x < 0 || x >= MAP_COLUMNS) continue;
      double d = std::hypot(px - centre_x(x, y), py - centre_y(y));
      if (d < da) {
        db = da, bx = ax, by = ay;
        da = d, ax = x, ay = y;
      } else if (d < db) {
        db = d, bx = x, by = y;
      }
    }
  }
}

// Only hex a's side bits are read, using the direction from a to b. When the hexes are not
// neighbours the bit is 0, so only the owner border can be drawn. Rivers take precedence, then
// crossings, then a clear land-side bit between two land hexes, then borders where owners differ
// and at least one hex is land.
rgb side_colour(const authored_map& map, int ax, int ay, int bx, int by, bool& drawn) {
  drawn = true;
  int d = direction_between(ax, ay, bx, by);
  const authored_hex& a = map.hex[ax][ay];
  const authored_hex& b = map.hex[bx][by];
  std::uint8_t bit = d ? static_cast<std::uint8_t>(1u << (d - 1)) : 0;
  if (a.river_sides & bit) return {0, 60, 255};
  if (a.crossing_sides & bit) return {255, 0, 0};
  if (is_land(a) && is_land(b) && !(a.land_sides & bit)) return {0, 220, 255};
  if (a.owner != b.owner && (is_land(a) || is_land(b))) return {20, 20, 20};
  drawn = false;
  return {};
}

// Digits 0-9 in a 3 x 5 font.
const char* const digits[] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                              "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                              "111101111101111", "111101111001111"};

// Centres the digits: each is 3 pixels wide with a 1-pixel gap, so "12" starts 4 pixels left of
// cx, and the 5 rows run from cy-2 to cy+2.
void draw_number(image& img, int number, int cx, int cy, rgb colour) {
  std::string text = std::to_string(number);
  int x = cx - static_cast<int>(text.size()) * 2;
  for (char ch : text) {
    for (int i = 0; i < 15; ++i)
      if (digits[ch - '0'][i] == '1') img.set(x + i % 3, cy - 2 + i / 3, colour);
    x += 4;
  }
}

// Marks are drawn at fixed offsets from the centre. The city square, capital dot, objective bar
// and port anchor all sit around cx+6, and the capital dot is drawn over the city square.
void draw_marks(image& img, const authored_hex& hex, int cx, int cy) {
  rgb dark{40, 40, 40};
  switch (hex.landform) {
    case LAND_MOUNTAIN:
      for (int i = 0; i < 5; ++i) img.set(cx - 8 + i, cy - 3 - i, dark), img.set(cx - 3 + i, cy - 7 + i, dark);
      break;
    case LAND_SWAMP:
      for (int i = -6; i <= 6; i += 3) img.set(cx + i, cy - 6, {30, 120, 60}), img.set(cx + i + 1, cy - 4, {30, 120, 60});
      break;
    case LAND_FORTRESS:
    case LAND_ISLAND_FORT:
      for (int i = -3; i <= 3; ++i)
        for (int j = -3; j <= 3; ++j) img.set(cx - 6 + i, cy - 5 + j, {0, 0, 0});
      break;
    case LAND_BEACH:
      for (int i = -7; i <= 7; ++i) img.set(cx + i, cy + 8, {240, 220, 80});
      break;
    case LAND_QUATTERA:
      for (int i = -4; i <= 4; ++i) img.set(cx + i, cy - 6, {200, 150, 50});
      break;
    default:
      break;
  }
  if (hex.flags & HEX_CITY)
    for (int i = -2; i <= 2; ++i)
      for (int j = -2; j <= 2; ++j) img.set(cx + 6 + i, cy - 5 + j, {255, 255, 255});
  if (hex.flags & HEX_CAPITAL)
    for (int i = -1; i <= 1; ++i)
      for (int j = -1; j <= 1; ++j) img.set(cx + 6 + i, cy - 5 + j, {200, 0, 0});
  if (hex.flags & HEX_OBJECTIVE)
    for (int i = -3; i <= 3; ++i) img.set(cx + 6 + i, cy - 9, {200, 0, 0});
  if (hex.flags & HEX_PORT)
    for (int i = -2; i <= 2; ++i) img.set(cx + 6, cy + 2 + i, {0, 0, 160}), img.set(cx + 6 + i, cy + 4, {0, 0, 160});
}

// Any libpng error jumps back to the setjmp branch, which frees the structures and closes the
// file. The result of fclose is returned, so a failed final write is still reported.
bool write_png(const image& img, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, IMAGE_WIDTH, IMAGE_HEIGHT, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < IMAGE_HEIGHT; ++y)
    png_write_row(png, reinterpret_cast<png_const_bytep>(&img.pixels[y * IMAGE_WIDTH]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

// The names of capitals and objectives beside their hexes, with a light
// halo so they read over any colour.
void draw_place_names(image& img, const authored_map& map) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const authored_hex& hex = map.hex[x][y];
      if (hex.name.empty() || !(hex.flags & (HEX_CAPITAL | HEX_OBJECTIVE))) continue;
      int width = text_width(typeface::sans, 9, hex.name);
      // The text canvas holds 0 for background, 1 for glyph and 2 for halo. Only 1 and 2 are
      // copied, so the map shows through everywhere else. Each name is centred just below its hex
      // centre.
      canvas text(width + 4, 14, 0);
      draw_text_halo(text, typeface::sans, 9, text.width / 2, 10, hex.name, 1, 2);
      int left = static_cast<int>(centre_x(x, y)) - text.width / 2, top = static_cast<int>(centre_y(y)) + 2;
      for (int ty = 0; ty < text.height; ++ty)
        for (int tx = 0; tx < text.width; ++tx) {
          if (text.at(tx, ty) == 1) img.set(left + tx, top + ty, {0, 0, 0});
          if (text.at(tx, ty) == 2) img.set(left + tx, top + ty, {255, 255, 230});
        }
    }
}

}  // namespace

void draw_world_picture(const generator_context& ctx, const std::string& png_path) {
  // Keeps the map's large grid of hexes off the stack.
  auto map = std::make_unique<authored_map>();
  load_world_map(ctx, *map);
  image img;
  for (int py = 0; py < IMAGE_HEIGHT; ++py)
    for (int px = 0; px < IMAGE_WIDTH; ++px) {
      int ax, ay, bx, by;
      double da, db;
      nearest_hexes(px + 0.5, py + 0.5, ax, ay, da, bx, by, db);
      // Pixels further than 0.6 widths from every centre stay white, which leaves the margin
      // blank.
      if (ax < 0 || da > HEX_WIDTH * 0.6) continue;
      rgb c = hex_colour(map->hex[ax][ay]);
      bool drawn = false;
      // A pixel lies on a hexside when its two nearest centres are within 1.6 pixels of the same
      // distance. A line is drawn there only for sides that side_colour marks.
      if (bx >= 0 && db - da < 1.6) {
        rgb side = side_colour(*map, ax, ay, bx, by, drawn);
        if (drawn) c = side;
      }
      img.set(px, py, c);
    }
  // Marks and owner numbers go on after the fill, so hexside lines never cover them. Place names
  // follow, then labels on every fifth column and row.
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const authored_hex& hex = map->hex[x][y];
      int cx = static_cast<int>(centre_x(x, y)), cy = static_cast<int>(centre_y(y));
      draw_marks(img, hex, cx, cy);
      if (is_land(hex)) draw_number(img, hex.owner, cx - 2, cy + 2, {0, 0, 0});
    }
  draw_place_names(img, *map);
  // Column numbers along the top and bottom, row numbers down both sides.
  for (int x = 0; x < MAP_COLUMNS; x += 5) {
    draw_number(img, x, static_cast<int>(centre_x(x, 0)), 8, {0, 0, 0});
    draw_number(img, x, static_cast<int>(centre_x(x, 0)), IMAGE_HEIGHT - 8, {0, 0, 0});
  }
  for (int y = 0; y < MAP_ROWS; y += 5) {
    draw_number(img, y, 10, static_cast<int>(centre_y(y)), {0, 0, 0});
    draw_number(img, y, IMAGE_WIDTH - 10, static_cast<int>(centre_y(y)), {0, 0, 0});
  }
  if (!write_png(img, png_path)) generator_fail("cannot write " + png_path);
}
