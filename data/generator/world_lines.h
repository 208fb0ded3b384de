// Hexside-line files (the partition line and the opening front lines) and
// control bitmaps (who holds which hexes at the start of 1942 and 1944,
// and the Vichy territory).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "generator/generator.h"
#include "generator/world_map.h"

// The world generator's own names, kept apart from the picture step's.
namespace world_data {

struct hexside_line {
  std::string file;
  struct entry {
    int x, y;
    std::uint8_t sides;  // bit d-1 for direction d
  };
  std::vector<entry> entries;
};

struct control_bitmap {
  std::string file;    // e.g. "germ42.con"
  std::string source;  // e.g. "scenarios/control/germ42.txt"
  bool marked[MAP_COLUMNS][MAP_ROWS] = {};
};

// Most triples a line file may hold; the game drops the rest.
constexpr int MAX_LINE_ENTRIES = 67;

void load_hexside_lines(const generator_context& ctx, const authored_map& map, std::vector<hexside_line>& out);
void load_control_bitmaps(const generator_context& ctx, std::vector<control_bitmap>& out);
std::vector<std::uint8_t> encode_hexside_line(const hexside_line& line);
std::vector<std::uint8_t> encode_control_bitmap(const control_bitmap& bitmap);

}  // namespace world_data
