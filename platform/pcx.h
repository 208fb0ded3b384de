// PCX pictures in memory: decoding any 16-colour (1 to 4 planes of 1 bit) or
// 256-colour (1 plane of 8 bits) file, and encoding the kit's two kinds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct pcx_image {
  int min_x = 0, min_y = 0;  // where the header places the picture
  int width = 0, height = 0;
  int colours = 16;                   // 16 or 256
  std::vector<std::uint8_t> pixels;   // width x height colour indices, top row first
  std::uint8_t palette[256 * 3] = {}; // 8-bit RGB as stored in the file
};

// Largest picture accepted, far above any the game shows.
constexpr int PCX_MAX_SIDE = 4096;

// True when the bytes are a PCX picture the kit can show; false for anything
// else, damaged or cut short.
bool pcx_decode(const std::uint8_t* data, std::size_t size, pcx_image* out);
// Checks the 128-byte header alone.
bool pcx_header_valid(const std::uint8_t* header, std::size_t size);
// Encodes pixels (top row first) placed at (min x, min y): 16 colours as four bit planes with the
// palette's first 16 entries in the header, or 256 colours as one plane with
// the palette after the picture. `palette` holds 8-bit RGB.
std::vector<std::uint8_t> pcx_encode(const std::uint8_t* pixels, int min_x, int min_y, int width,
                                     int height, int colours, const std::uint8_t* palette);
