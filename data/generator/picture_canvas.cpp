/*
 * Drawing primitives and raw-format encoders for the palette-indexed canvas. Every shape reaches
 * pixels only through canvas::plot, which drops points off the canvas, so callers may pass
 * coordinates past any edge. frame_rect and bevel_box are built from draw_line and fill_rect. The
 * three encoders read pixels with canvas::at and stop the generator through generator_fail when
 * the width does not suit the format.
 */
#include "generator/picture_canvas.h"

#include <algorithm>
#include <cmath>

#include "generator/generator.h"

// The loop bounds are clamped to the canvas, so a rectangle far off the edge costs only its
// visible part; with x0 > x1 or y0 > y1 nothing is drawn.
void fill_rect(canvas& c, int x0, int y0, int x1, int y1, std::uint8_t colour) {
  for (int y = std::max(0, y0); y <= std::min(c.height - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(c.width - 1, x1); ++x) c.plot(x, y, colour);
}

// Each draw_line includes both of its ends, so the four corner pixels are plotted twice, with the
// same colour.
void frame_rect(canvas& c, int x0, int y0, int x1, int y1, std::uint8_t colour) {
  draw_line(c, x0, y0, x1, y0, colour);
  draw_line(c, x0, y1, x1, y1, colour);
  draw_line(c, x0, y0, x0, y1, colour);
  draw_line(c, x1, y0, x1, y1, colour);
}

// Integer Bresenham line with dy kept negative, so err holds dx + dy; each step moves in x, in y
// or in both, which covers any slope and direction with both end points drawn. For (0,0) to (3,1):
// dx 3, dy -1, err 2, and the pixels are (0,0), (1,0), (2,1), (3,1).
void draw_line(canvas& c, int x0, int y0, int x1, int y1, std::uint8_t colour) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    c.plot(x0, y0, colour);
    // The end test comes after the plot, so the last point is drawn and a zero-length line plots
    // one pixel.
    if (x0 == x1 && y0 == y1) return;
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

// Scan-line fill sampling each pixel at its centre.
void fill_polygon(canvas& c, const std::vector<point>& corners, std::uint8_t colour) {
  if (corners.size() < 3) return;
  double top = corners[0].y, bottom = corners[0].y;
  for (const point& p : corners) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<double> crossings;
  // Scans every row from the floor of the top to the ceiling of the bottom, clipped to the canvas.
  for (int y = std::max(0, static_cast<int>(std::floor(top))); y <= std::min(c.height - 1, static_cast<int>(std::ceil(bottom))); ++y) {
    double sy = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const point& a = corners[i];
      const point& b = corners[(i + 1) % corners.size()];
      // The half-open test (one end at or above sy, the other below) counts a corner shared by two
      // edges once and never picks a horizontal edge, so crossings come in pairs and b.y - a.y is
      // never zero.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
        crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings pair up as enter and leave points (even-odd rule). A pixel is filled when
    // its centre x + 0.5 lies in the span, hence ceil(a - 0.5) to floor(b - 0.5): a span 2.3..5.6
    // fills x 2 to 5.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
      int to = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
      for (int x = from; x <= to; ++x) c.plot(x, y, colour);
    }
  }
}

// Fills each pixel whose centre lies within radius of (cx, cy). The scan box reaches one pixel
// past ceil(radius) on every side, so truncating cx and cy loses no edge pixel.
void fill_disc(canvas& c, double cx, double cy, double radius, std::uint8_t colour) {
  int r = static_cast<int>(std::ceil(radius));
  for (int y = static_cast<int>(cy) - r - 1; y <= static_cast<int>(cy) + r + 1; ++y)
    for (int x = static_cast<int>(cx) - r - 1; x <= static_cast<int>(cx) + r + 1; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= radius * radius) c.plot(x, y, colour);
    }
}

// A ring about one pixel wide: the pixels whose centre distance differs from the radius by less
// than half a pixel.
void draw_circle(canvas& c, double cx, double cy, double radius, std::uint8_t colour) {
  int r = static_cast<int>(std::ceil(radius));
  for (int y = static_cast<int>(cy) - r - 1; y <= static_cast<int>(cy) + r + 1; ++y)
    for (int x = static_cast<int>(cx) - r - 1; x <= static_cast<int>(cx) + r + 1; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double d = std::sqrt(dx * dx + dy * dy);
      if (std::abs(d - radius) < 0.5) c.plot(x, y, colour);
    }
}

// Light edges run along the top and left, and dark edges along the bottom and right, starting one
// pixel in, so the top-right and bottom-left corners keep the light colour. Indices 15 and 8 are
// colour_white and colour_dark_grey.
void bevel_box(canvas& c, int x0, int y0, int x1, int y1, std::uint8_t face, bool raised) {
  fill_rect(c, x0, y0, x1, y1, face);
  std::uint8_t light = raised ? 15 : 8, dark = raised ? 8 : 15;
  draw_line(c, x0, y0, x1, y0, light);
  draw_line(c, x0, y0, x0, y1, light);
  draw_line(c, x0 + 1, y1, x1, y1, dark);
  draw_line(c, x1, y0 + 1, x1, y1, dark);
}

// Pixels that land outside c are dropped by plot, so part may overhang any edge.
void paste(canvas& c, const canvas& part, int x, int y, bool transparent_black) {
  for (int py = 0; py < part.height; ++py)
    for (int px = 0; px < part.width; ++px) {
      std::uint8_t v = part.at(px, py);
      if (!(transparent_black && v == 0)) c.plot(x + px, y + py, v);
    }
}

void recolour(canvas& c, std::uint8_t from, std::uint8_t to) {
  std::replace(c.pixels.begin(), c.pixels.end(), from, to);
}

// For width 30, each row becomes 15 bytes. Only the low four bits of each index are kept.
std::vector<std::uint8_t> packed_image(const canvas& c) {
  if (c.width % 2) generator_fail("packed picture of odd width");
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(c.width / 2) * c.height);
  for (int y = c.height - 1; y >= 0; --y)
    for (int x = 0; x < c.width; x += 2)
      out.push_back(static_cast<std::uint8_t>(((c.at(x, y) & 15) << 4) | (c.at(x + 1, y) & 15)));
  return out;
}

// Each row takes width / 8 bytes. Every colour other than ink becomes a clear bit.
std::vector<std::uint8_t> bitmap_image(const canvas& c, std::uint8_t ink) {
  if (c.width % 8) generator_fail("bitmap picture width not a multiple of 8");
  std::vector<std::uint8_t> out;
  for (int y = c.height - 1; y >= 0; --y)
    for (int x = 0; x < c.width; x += 8) {
      std::uint8_t byte = 0;
      for (int b = 0; b < 8; ++b)
        if (c.at(x + b, y) == ink) byte |= static_cast<std::uint8_t>(0x80 >> b);
      out.push_back(byte);
    }
  return out;
}

// Each 8-pixel group yields four bytes, so a row takes width / 2 bytes, the same as packed. For
// example, a pixel of colour 5 (binary 0101) sets its bit in plane bytes 0 and 2.
std::vector<std::uint8_t> planar_picture(const canvas& c) {
  if (c.width % 8) generator_fail("planar picture width not a multiple of 8");
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(c.width / 2) * c.height);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; x += 8)
      for (int plane = 0; plane < 4; ++plane) {
        std::uint8_t byte = 0;
        for (int b = 0; b < 8; ++b)
          if ((c.at(x + b, y) >> plane) & 1) byte |= static_cast<std::uint8_t>(0x80 >> b);
        out.push_back(byte);
      }
  return out;
}
