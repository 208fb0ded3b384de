// The neighbours of a hex reached over land: the walk that many rules make
// when they look for a unit or a hex beside another.
#pragma once

#include "model/map/hex_geometry.h"
#include "model/state/hex_map.h"

// Some neighbour across a land hexside (with the flag also across a
// crossing) lies on the map and passes `test` (x, y).
template <typename Test>
bool some_neighbour(int x, int y, bool with_crossings, Test test) {
  if (!hex_in_grid(x, y)) return false;
  for (int d = 1; d <= 6; ++d) {
    if (!hexside_passable(x, y, d, with_crossings)) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (hex_on_map(nx, ny) && test(nx, ny)) return true;
  }
  return false;
}
