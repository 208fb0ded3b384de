#include "generator/picture_files.h"

#include <algorithm>

#include "model/byte_io.h"

const std::array<rgb, 16>& game_palette() {
  static const std::array<rgb, 16> palette = {{
      {0, 0, 0},        {136, 16, 16},    {208, 124, 84},   {148, 156, 72},
      {196, 160, 104},  {140, 172, 124},  {64, 104, 172},   {180, 180, 180},
      {96, 96, 96},     {228, 40, 32},    {100, 176, 72},   {248, 224, 72},
      {36, 64, 216},    {236, 224, 188},  {140, 180, 236},  {252, 252, 252},
  }};
  return palette;
}

namespace {

void pcx_header(byte_writer& w, const canvas& c, int line_bytes) {
  w.u8(0x0a);
  w.u8(5);
  w.u8(1);
  w.u8(1);
  w.u16(0);
  w.u16(0);
  w.u16(static_cast<std::uint16_t>(c.width - 1));
  w.u16(static_cast<std::uint16_t>(c.height - 1));
  w.u16(96);
  w.u16(96);
  for (const rgb& colour : game_palette()) {
    w.u8(colour.r);
    w.u8(colour.g);
    w.u8(colour.b);
  }
  w.u8(0);
  w.u8(4);
  w.u16(static_cast<std::uint16_t>(line_bytes));
  w.u16(1);
  w.fill(0, 128 - w.out.size());
}

// Runs never cross the end of one plane line.
void pcx_run_length(byte_writer& w, const std::vector<std::uint8_t>& line) {
  std::size_t i = 0;
  while (i < line.size()) {
    std::size_t run = 1;
    while (i + run < line.size() && run < 63 && line[i + run] == line[i]) ++run;
    if (run > 1 || line[i] >= 0xc0) w.u8(static_cast<std::uint8_t>(0xc0 | run));
    w.u8(line[i]);
    i += run;
  }
}

}  // namespace

std::vector<std::uint8_t> pcx_file(const canvas& c) {
  int line_bytes = (c.width + 7) / 8;
  line_bytes += line_bytes & 1;
  byte_writer w;
  pcx_header(w, c, line_bytes);
  std::vector<std::uint8_t> line(static_cast<std::size_t>(line_bytes));
  for (int y = 0; y < c.height; ++y)
    for (int plane = 0; plane < 4; ++plane) {
      std::fill(line.begin(), line.end(), 0);
      for (int x = 0; x < c.width; ++x)
        if ((c.at(x, y) >> plane) & 1) line[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      pcx_run_length(w, line);
    }
  return w.out;
}
