/*
 * Scans every hex's stack for an air unit whose outline is 1. Without a map it answers false.
 */
#include "model/state/unit_marks.h"

#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"

bool any_air_unit_marked() {
  if (!hex_map) return false;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_AIR && u->outline == 1) return true;
  return false;
}
