/*
 * Collects the neighbours of a hex that can be reached across a land hexside or a crossing and
 * that lie on the map, in direction order.
 */
#include "model/map/hex_neighbours.h"

int head_hex_neighbours(int x, int y, int nx[6], int ny[6], int directions[6]) {
  int n = 0;
  for (int d = 1; d <= 6; ++d) {
    // An off-map neighbour is written into slot n but not counted, so the next one found
    // overwrites it.
    if (!hexside_passable(x, y, d, true) || !neighbour_on_map(x, y, d, nx[n], ny[n])) continue;
    directions[n++] = d;
  }
  return n;
}
