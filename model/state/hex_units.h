// The units standing in a hex: the walk that many rules make when they ask
// whether one of them is of a kind, on a mission or at war with a nation.
#pragma once

#include "model/state/hex_map.h"
#include "model/state/units.h"

// Some unit of the hex passes `test`; a hex off the grid holds none.
template <typename Test>
bool any_unit_in_hex(int x, int y, Test test) {
  if (!hex_in_grid(x, y)) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (test(*u)) return true;
  return false;
}
