// The playable outline of the 51 x 40 grid and the distance between hexes:
// every step of every search asks them, so they are inline and the outline
// is a table made when the program is built.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

#include "model/files/fatal_errors.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"

namespace hex_shape {

// The playable outline of a row, apart from the gap of rows 17 and 18.
constexpr bool inside_outline(int x, int y) {
  if (y == 0 || y == 2) return x >= 8;
  if (y == 1 || y == 3) return x >= 7;
  if (y <= 10) return x >= 4;
  if (y <= 27) return true;
  if (y == 28) return x <= 45;
  if (y == 29) return x <= 44;
  if (y == 30) return x <= 5 || (x >= 12 && x <= 45);
  if (y == 31) return x <= 4 || (x >= 12 && x <= 44);
  if (y == 32) return x >= 12 && x <= 45;
  return x >= 12 && x <= 40;
}

constexpr bool in_row_gap(int x, int y) { return (y == 17 || y == 18) && (x == 15 || x == 16); }

// INSIDE within the outline (the odd rows end a column short), OFF_GAP
// outside the gap of rows 17 and 18 as well.
constexpr std::uint8_t INSIDE = 1, OFF_GAP = 2;
inline constexpr auto map_shape = [] {
  std::array<std::array<std::uint8_t, MAP_COLUMNS>, MAP_ROWS> shape{};
  for (int y = 0; y < MAP_ROWS; ++y)
    for (int x = 0; x < MAP_COLUMNS; ++x)
      if (inside_outline(x, y) && !((y % 2) != 0 && x > 49))
        shape[y][x] = static_cast<std::uint8_t>(INSIDE | (in_row_gap(x, y) ? 0 : OFF_GAP));
  return shape;
}();

// The hex lies on the grid, its shape has the wanted bits and its terrain
// is not impassable.
inline bool playable(int x, int y, std::uint8_t wanted) {
  return hex_in_grid(x, y) && (map_shape[y][x] & wanted) == wanted &&
         hex_landform(hex_at(x, y)) != LAND_IMPASSABLE;
}

// The distance of the greedy walk: diagonal steps toward hex 2 until the
// row or the column is reached, then straight on. A diagonal step gains a
// column on every other row (odd rows going east, even rows going west), so
// the walk's length is found without walking it. `limit` diagonal steps at
// most (0: none); the walk stops with fatal 94 past it.
inline int walk_distance(int x1, int y1, int x2, int y2, int limit) {
  const int rows = std::abs(y2 - y1), columns = std::abs(x2 - x1);
  const bool first_row_gains = (x2 > x1) == ((y1 % 2) != 0);
  auto columns_gained = [&](int steps) { return (steps + (first_row_gains ? 1 : 0)) / 2; };
  if (limit && rows > limit + 1 && columns > columns_gained(limit + 1)) fatal_error(94);
  const int gained = columns_gained(rows);
  return rows + (columns > gained ? columns - gained : 0);
}

}  // namespace hex_shape

// True when the hex is part of the playable map.
inline bool hex_on_map(int x, int y) { return hex_shape::playable(x, y, hex_shape::INSIDE | hex_shape::OFF_GAP); }
// Single steps on the shortest path, ignoring terrain and the outline.
inline int hex_distance(int x1, int y1, int x2, int y2) { return hex_shape::walk_distance(x1, y1, x2, y2, 0); }

// The path search's own variants: the 15-16 gap of rows 17 and 18 counts as
// playable; the distance stops with fatal 94 after 50 diagonal steps.
inline bool path_hex_on_map(int x, int y) { return hex_shape::playable(x, y, hex_shape::INSIDE); }
inline int path_hex_distance(int x1, int y1, int x2, int y2) { return hex_shape::walk_distance(x1, y1, x2, y2, 50); }
