/*
 * Reads the scenario hexside lines and control bitmaps from their text sources and turns each into
 * the bytes of its game file. The line loader checks every side against the loaded map, so the map
 * must be loaded first; both loaders append to caller-owned vectors in source order, and each
 * encoder works on one loaded item.
 */
#include "generator/world_lines.h"

#include "generator/world_sources.h"
#include "platform/byte_io.h"

namespace world_data {

void load_hexside_lines(const generator_context& ctx, const authored_map& map, std::vector<hexside_line>& out) {
  for (const source_line& line : read_source(ctx, "scenarios/lines.txt")) {
    // A "line NAME" row opens a new file; every later hex row goes to the latest one.
    if (line.words[0] == "line") {
      if (line.words.size() != 2) source_fail(line, "a line file reads: line NAME");
      out.push_back({line.words[1], {}});
      continue;
    }
    if (out.empty()) source_fail(line, "a hex before the first line");
    if (line.words.size() < 3) source_fail(line, "a hex of a line reads: x y directions...");
    int x = parse_number(line, line.words[0], 0, MAP_COLUMNS - 1);
    int y = parse_number(line, line.words[1], 0, MAP_ROWS - 1);
    std::uint8_t sides = 0;
    for (std::size_t i = 2; i < line.words.size(); ++i) {
      // Direction d sets bit d-1, so directions 2 and 5 give 0x12; both hexes of the side must be
      // land.
      int d = parse_number(line, line.words[i], 1, 6);
      int nx = 0, ny = 0;
      if (!neighbour_hex(x, y, d, nx, ny) || !is_land(map.hex[x][y]) || !is_land(map.hex[nx][ny]))
        source_fail(line, "the line runs along a side of " + hex_text(x, y) + " that is not between land hexes");
      sides |= static_cast<std::uint8_t>(1u << (d - 1));
    }
    out.back().entries.push_back({x, y, sides});
    // Checked after appending, so the 67th hex passes and the 68th fails.
    if (out.back().entries.size() > MAX_LINE_ENTRIES)
      source_fail(line, "a line file holds at most 67 hexes");
  }
  // These three must be present; any other names are kept as well.
  for (const char* name : {"nsppline.bin", "1942line.bin", "1944line.bin"}) {
    bool found = false;
    for (const hexside_line& l : out) found = found || l.file == name;
    if (!found) generator_fail(std::string("scenarios/lines.txt: the line ") + name + " is missing");
  }
}

void load_control_bitmaps(const generator_context& ctx, std::vector<control_bitmap>& out) {
  static const char* const names[] = {"germ42", "brit42", "italy42", "ussr42", "vichy42",
                                      "germ44", "brit44", "ussr44",  "vichy"};
  for (const char* name : names) {
    control_bitmap bitmap;
    bitmap.file = std::string(name) + ".con";
    bitmap.source = std::string("scenarios/control/") + name + ".txt";
    std::vector<grid_row> rows = read_character_grid(ctx, bitmap.source);
    for (int y = 0; y < MAP_ROWS; ++y) {
      const std::string& cells = rows[y].cells;
      for (int x = 0; x < MAP_COLUMNS; ++x) {
        if (cells[x] != '.' && cells[x] != 'X') source_fail(rows[y].line, "a hex is 'X' (marked) or '.'");
        bitmap.marked[x][y] = cells[x] == 'X';
      }
    }
    out.push_back(bitmap);
  }
}

std::vector<std::uint8_t> encode_hexside_line(const hexside_line& line) {
  byte_writer out;
  // A 16-bit count, then x, y and the side mask as a byte each.
  out.u16(static_cast<std::uint16_t>(line.entries.size()));
  for (const hexside_line::entry& e : line.entries) {
    out.u8(static_cast<std::uint8_t>(e.x));
    out.u8(static_cast<std::uint8_t>(e.y));
    out.u8(static_cast<std::uint8_t>(e.sides));
  }
  return out.out;
}

std::vector<std::uint8_t> encode_control_bitmap(const control_bitmap& bitmap) {
  // Seven bytes a row, with the leftmost hex in the top bit: x = 10 is 0x20 in byte y*7+1.
  std::vector<std::uint8_t> bytes(MAP_ROWS * 7, 0);
  for (int y = 0; y < MAP_ROWS; ++y)
    for (int x = 0; x < MAP_COLUMNS; ++x)
      if (bitmap.marked[x][y]) bytes[y * 7 + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
  return bytes;
}

}  // namespace world_data
