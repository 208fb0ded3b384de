/*
 * Sets and clears the outline flag on map units. The map-wide clear redraws only the hexes where
 * some unit had an outline. The per-hex call changes only ground units and leaves redrawing to its
 * caller.
 */
#include "operations/ground/unit_outlines.h"

#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "ui/map/map_view.h"

void clear_unit_outlines() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      // Tracked across the whole stack, so a hex is redrawn once even when several of its units
      // had outlines.
      bool had = false;
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        had = had || u->outline;
        u->outline = 0;
      }
      if (had) redraw_hex(x, y);
    }
}

void outline_ground_units(int x, int y, bool on) {
  // An off-grid hex is ignored rather than indexed.
  if (!hex_in_grid(x, y)) return;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND) u->outline = on ? 1 : 0;
}
