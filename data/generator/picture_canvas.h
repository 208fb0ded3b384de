// A picture being drawn by the generator: 16-colour palette indices, one
// byte a pixel, x to the right and y downward from the top-left corner.
// Every drawing operation clips to the canvas, so a shape may run over an
// edge. The encoders turn a canvas into the game's raw picture formats.
#pragma once

#include <cstdint>
#include <vector>

struct canvas {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  canvas(int w, int h, std::uint8_t colour = 0)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, colour) {}

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint8_t at(int x, int y) const { return inside(x, y) ? pixels[static_cast<std::size_t>(y) * width + x] : 0; }
  void plot(int x, int y, std::uint8_t colour) {
    if (inside(x, y)) pixels[static_cast<std::size_t>(y) * width + x] = colour;
  }
};

struct point {
  double x;
  double y;
};

// Filled and outlined shapes; rectangles are inclusive of both corners.
void fill_rect(canvas& c, int x0, int y0, int x1, int y1, std::uint8_t colour);
void frame_rect(canvas& c, int x0, int y0, int x1, int y1, std::uint8_t colour);
void draw_line(canvas& c, int x0, int y0, int x1, int y1, std::uint8_t colour);
void fill_polygon(canvas& c, const std::vector<point>& corners, std::uint8_t colour);
void fill_disc(canvas& c, double cx, double cy, double radius, std::uint8_t colour);
void draw_circle(canvas& c, double cx, double cy, double radius, std::uint8_t colour);
// A raised (or, with raised false, pressed) bevelled face in the toolkit's
// colours: white light edge, dark grey shadow edge.
void bevel_box(canvas& c, int x0, int y0, int x1, int y1, std::uint8_t face, bool raised = true);
// Copies `part` onto `c` with its top-left corner at (x, y); colour 0 of
// `part` is left out when `transparent_black` is set.
void paste(canvas& c, const canvas& part, int x, int y, bool transparent_black = false);
// Replaces every pixel of one colour.
void recolour(canvas& c, std::uint8_t from, std::uint8_t to);

// Raw formats of the game (no header). Packed: two pixels a byte, high
// nibble left, bottom row first. Bitmap: one bit a pixel, most significant
// bit left, bottom row first; set where the pixel has colour `ink`.
// Planar: top row first, 4 bytes for every 8 pixels, byte k holding bit
// plane k. The width must be a multiple of 2 (packed) or 8 (bitmap, planar).
std::vector<std::uint8_t> packed_image(const canvas& c);
std::vector<std::uint8_t> bitmap_image(const canvas& c, std::uint8_t ink);
std::vector<std::uint8_t> planar_picture(const canvas& c);
