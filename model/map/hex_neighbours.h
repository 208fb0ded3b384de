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
