/*
 * Supplies the game's 16-entry palette and wraps a canvas as a PCX file that carries it. write_png
 * in picture_sheets_io uses the same palette to turn indices into RGB.
 */
#include "generator/picture_files.h"

#include "platform/pcx.h"

// A function-local static, built on the first call and returned by reference afterwards.
const std::array<rgb, 16>& game_palette() {
  static const std::array<rgb, 16> palette = {{
      {0, 0, 0},        {136, 16, 16},    {208, 124, 84},   {148, 156, 72},
      {196, 160, 104},  {140, 172, 124},  {64, 104, 172},   {180, 180, 180},
      {96, 96, 96},     {228, 40, 32},    {100, 176, 72},   {248, 224, 72},
      {36, 64, 216},    {236, 224, 188},  {140, 180, 236},  {252, 252, 252},
  }};
  return palette;
}

std::vector<std::uint8_t> pcx_file(const canvas& c) {
  // The encoder takes a 256-entry table; entries 16 and up stay zero.
  std::uint8_t palette[256 * 3] = {};
  for (std::size_t i = 0; i < game_palette().size(); ++i) {
    palette[i * 3] = game_palette()[i].r;
    palette[i * 3 + 1] = game_palette()[i].g;
    palette[i * 3 + 2] = game_palette()[i].b;
  }
  return pcx_encode(c.pixels.data(), 0, 0, c.width, c.height, 16, palette);
}
