// Writes FLC animations: 256 colours, the palette with the first frame,
// which is stored whole; each later frame whole or as its changes from the
// one before, whichever is smaller.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct rgb_colour {
  std::uint8_t r = 0, g = 0, b = 0;  // 0..255
};

// An 8-bit picture, one byte a pixel, top row first.
struct indexed_picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  indexed_picture(int w, int h, std::uint8_t colour = 0)
      : width(w), height(h), pixels(static_cast<std::size_t>(w * h), colour) {}
  std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// The whole file: a 128-byte header, then one frame chunk per picture (all
// of one size), shown `frame_ms` milliseconds apart.
std::vector<std::uint8_t> encode_flc(const std::vector<indexed_picture>& frames,
                                     const std::array<rgb_colour, 256>& palette, int frame_ms);

// One line of a picture in the byte-run packing: a packet count, then
// packets (positive count: repeat the next byte; negative: copy literally).
void pack_byte_run_line(const std::uint8_t* line, int width, std::vector<std::uint8_t>& out);
