/*
 * Answers whether a hex inside the grid holds a unit other than a bridgehead of the given
 * nationality. Hexes outside the grid answer false.
 */
#include "model/unit_queries.h"

#include "model/codes.h"
#include "model/hex_map.h"
#include "model/units.h"

bool hex_has_unit_of_nationality(int x, int y, int nation) {
  if (!hex_in_grid(x, y)) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind != KIND_BRIDGEHEAD && u->nationality == nation) return true;
  return false;
}
