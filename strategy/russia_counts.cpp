/*
 * Reports whether a hex inside the grid holds a ground unit whose nationality code is zero.
 */
#include "strategy/russia_counts.h"

#include "model/codes.h"
#include "model/hex_map.h"
#include "model/units.h"

bool hex_has_nationless_ground_unit(int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && u->nationality == 0) return true;
  return false;
}
