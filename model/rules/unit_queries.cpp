/*
 * Tests one hex's unit list for a unit of a given nationality.
 */
#include "model/rules/unit_queries.h"

#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"

bool hex_has_unit_of_nationality(int x, int y, int nation) {
  if (!hex_in_grid(x, y)) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind != KIND_BRIDGEHEAD && u->nationality == nation) return true;
  return false;
}
