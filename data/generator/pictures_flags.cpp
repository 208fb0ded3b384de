// The flags of the six major powers, 56 x 40 (the last column left black:
// the game shows them on a black box 55 pixels wide).
#include <cmath>

#include "generator/picture_files.h"
#include "generator/pictures.h"

namespace {

// Draws each major power's flag from filled rectangles, thick lines, a star polygon and a circle,
// keeping every drawing within the first 55 columns of a 56 x 40 canvas so the last column stays
// black. flag_canvas chooses the drawing by major number, and 6 or any unmatched value takes the
// default tricolour. Later fills paint over earlier ones, so the order of steps decides what
// shows.
constexpr int flag_width = 55, flag_height = 40;

// Bands of 18, 19 and 18 columns fill the 55 drawn columns.
void vertical_tricolour(canvas& c, std::uint8_t a, std::uint8_t b, std::uint8_t d) {
  fill_rect(c, 0, 0, 17, flag_height - 1, a);
  fill_rect(c, 18, 0, 36, flag_height - 1, b);
  fill_rect(c, 37, 0, flag_width - 1, flag_height - 1, d);
}

void thick_line(canvas& c, double x0, double y0, double x1, double y1, double width, std::uint8_t colour) {
  // Offsets both ends by half the width along the unit normal: for (0,0) to (10,0) at width 2, len
  // is 10 and the corners are (0,1), (10,1), (10,-1), (0,-1).
  double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
  double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  fill_polygon(c, {{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, colour);
}

void union_flag(canvas& c) {
  fill_rect(c, 0, 0, flag_width - 1, flag_height - 1, colour_blue);
  thick_line(c, 0, 0, flag_width, flag_height, 8, colour_white);
  thick_line(c, 0, flag_height, flag_width, 0, 8, colour_white);
  // The narrower red lines go over the white ones to leave white edges, and the straight crosses
  // below then cover the centre.
  thick_line(c, 0, 0, flag_width, flag_height, 2.5, colour_red);
  thick_line(c, 0, flag_height, flag_width, 0, 2.5, colour_red);
  fill_rect(c, 22, 0, 32, flag_height - 1, colour_white);
  fill_rect(c, 0, 15, flag_width - 1, 24, colour_white);
  fill_rect(c, 24, 0, 30, flag_height - 1, colour_red);
  fill_rect(c, 0, 17, flag_width - 1, 22, colour_red);
}

void stars_and_stripes(canvas& c) {
  // Integer division spreads 40 rows over 13 stripes of 3 or 4 rows each: stripe 0 takes rows 0..2
  // and stripe 12 rows 36..39.
  for (int stripe = 0; stripe < 13; ++stripe)
    fill_rect(c, 0, stripe * flag_height / 13, flag_width - 1, (stripe + 1) * flag_height / 13 - 1,
              stripe % 2 ? colour_white : colour_red);
  fill_rect(c, 0, 0, 23, 21, colour_blue);
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 6; ++col) c.plot(2 + col * 4 + (row % 2) * 2, 2 + row * 4, colour_white);
}

void star(canvas& c, double cx, double cy, double r, std::uint8_t colour) {
  std::vector<point> corners;
  for (int i = 0; i < 10; ++i) {
    // Ten corners alternate radius r and 0.4 r, 36 degrees apart, the first pointing straight up
    // because y grows downward.
    double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.4 : r;
    corners.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  fill_polygon(c, corners, colour);
}

void soviet_flag(canvas& c) {
  fill_rect(c, 0, 0, flag_width - 1, flag_height - 1, colour_red);
  star(c, 10, 9, 6, colour_yellow);
  thick_line(c, 6, 23, 16, 14, 2, colour_yellow);
  draw_circle(c, 11, 18, 5, colour_yellow);
}

void german_flag(canvas& c) {
  fill_rect(c, 0, 0, flag_width - 1, 12, colour_black);
  fill_rect(c, 0, 13, flag_width - 1, 26, colour_white);
  fill_rect(c, 0, 27, flag_width - 1, flag_height - 1, colour_red);
  // The black stripe must show on the game's black box: a grey edge.
  frame_rect(c, 0, 0, flag_width - 1, flag_height - 1, colour_dark_grey);
}

}  // namespace

canvas flag_canvas(int major) {
  canvas c(56, flag_height, colour_black);
  switch (major) {
    case 1: vertical_tricolour(c, colour_blue, colour_white, colour_red); break;
    case 2: union_flag(c); break;
    case 3: stars_and_stripes(c); break;
    case 4: soviet_flag(c); break;
    case 5: german_flag(c); break;
    default: vertical_tricolour(c, colour_italian, colour_white, colour_red); break;
  }
  return c;
}
