/*
 * Reads the generated game files for the world tests: whole binary files, text files as lines, and
 * single records of the binary map. It also steps from a map hex to a neighbour. Each file name is
 * taken relative to generated_game_dir().
 */
#include "tests/world/game_files.h"

#include <fstream>
#include <iterator>

#include "platform/byte_io.h"
#include "tests/support/game_dir.h"

// A file that cannot be opened yields an empty vector, since the iterator on a failed stream is
// already at its end.
std::vector<std::uint8_t> read_game_file(const std::string& name) {
  std::ifstream in(generated_game_dir() + "/" + name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// getline drops each line's newline, and a missing file gives no lines.
std::vector<std::string> read_game_lines(const std::string& name) {
  std::ifstream in(generated_game_dir() + "/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

map_hex read_map_hex(const std::vector<std::uint8_t>& binmap, int x, int y) {
  byte_reader r(binmap);
  // Records are 22 bytes each, stored column by column with 40 rows per column. Hex 2,5 starts at
  // (2*40+5)*22 = 1870.
  r.seek(static_cast<std::size_t>((x * 40 + y) * 22));
  map_hex h{};
  r.skip(7);
  h.letter = r.u8();
  h.number = r.u8();
  r.skip(1);
  std::uint32_t owner = r.u32();
  std::uint32_t terrain = r.u32();
  h.snapshot = r.u8() & 0x3f;
  h.owner = owner & 0x3f;
  h.controller = owner >> 6 & 0x3f;
  h.special = owner >> 12 & 1;
  h.ocean1 = owner >> 16 & 0x3f;
  h.ocean2 = owner >> 22 & 0x3f;
  h.water = owner >> 28 & 0xf;
  h.land = terrain & 0x3f;
  h.crossing = terrain >> 6 & 0x3f;
  h.fronts = terrain >> 12 & 0xf;
  h.river = terrain >> 16 & 0x3f;
  h.capital = terrain >> 22 & 1;
  h.objective = terrain >> 23 & 1;
  h.port = terrain >> 24 & 1;
  h.city = terrain >> 25 & 1;
  h.dual_city = terrain >> 26 & 1;
  h.dual_port = terrain >> 27 & 1;
  h.landform = terrain >> 28 & 0xf;
  return h;
}

// Odd rows are shifted, so their horizontal steps differ. Direction 0 stays put. nx and ny are
// written even when the step leaves the 51 by 40 map and false is returned.
bool map_neighbour(int x, int y, int direction, int& nx, int& ny) {
  bool odd = y & 1;
  static const int dx_even[] = {0, 0, 1, 0, -1, -1, -1};
  static const int dx_odd[] = {0, 1, 1, 1, 0, -1, 0};
  static const int dy[] = {0, -1, 0, 1, 1, 0, -1};
  nx = x + (odd ? dx_odd[direction] : dx_even[direction]);
  ny = y + dy[direction];
  return nx >= 0 && nx <= 50 && ny >= 0 && ny <= 39;
}
