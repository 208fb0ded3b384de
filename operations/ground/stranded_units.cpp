/*
 * Eliminates ground units that stand in hexes not friendly to their controller, either one hex at
 * a time or across the whole map, and shows each hex that lost units.
 */
#include "operations/ground/stranded_units.h"

#include "model/map/movement_predicates.h"
#include "model/rules/elimination.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "ui/map/map_view.h"

namespace {

// Only ground units can be stranded by this test.
bool stranded(const stack_rec* u, int x, int y) {
  return u->kind == KIND_GROUND && !hex_friendly_to_nation(u->controller, x, y);
}

}  // namespace

void remove_stranded_units_in_hex(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  bool any = false;
  // Each elimination changes the list, so the search starts again from its head.
  for (bool found = true; found;) {
    found = false;
    for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
      if (!stranded(u, x, y)) continue;
      eliminate_unit(hex_at(x, y).units, u);
      any = found = true;
      break;
    }
  }
  if (any) show_hex(x, y);
}

void remove_stranded_ground_units() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->nationality != 0 && stranded(u, x, y)) {
          remove_stranded_units_in_hex(x, y);
          break;
        }
}
