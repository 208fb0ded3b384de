// The neighbour of a hex in one of its six directions, as the computer's
// searches walk round a hex.
#pragma once

#include "model/map/hex_geometry.h"
#include "model/map/hex_shape.h"

// The neighbour of (x, y) in direction d (1..6) in (nx, ny); false when it
// lies off the map.
inline bool neighbour_on_map(int x, int y, int d, int& nx, int& ny) {
  nx = x;
  ny = y;
  hex_neighbour(nx, ny, d);
  return hex_on_map(nx, ny);
}

// The neighbours of a hex list's head hex that the list must hold, as the
// computer's movers order them round it: across a land hexside or a
// crossing and on the map, in direction order, with their directions; the
// count found.
int head_hex_neighbours(int x, int y, int nx[6], int ny[6], int directions[6]);
