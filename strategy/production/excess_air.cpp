/*
 * Cuts air factors down to each hex's capacity: eliminate_excess_air walks every hex and repeats
 * reduce_one_air_unit until it reports nothing more to cut. Each pass brings the first
 * over-capacity air unit to the top and reduces it by the excess or its whole strength, whichever
 * is less.
 */
#include "strategy/production/excess_air.h"

#include "model/map/hex_geometry.h"
#include "model/map/stacking.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "operations/combat/unit_losses.h"
#include "ui/map/map_view.h"

namespace {

// Reduces one air unit of the hex over capacity; false when none is.
bool reduce_one_air_unit(int x, int y) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->kind != KIND_AIR) continue;
    int excess = hex_air_factors(x, y) - air_capacity(x, y, u->controller);
    if (excess <= 0) continue;
    int factors = unit_factors(u);
    bring_unit_to_top(u, x, y);
    if (reduce_hex_top_unit(x, y, excess < factors ? excess : factors) == 0) return false;
    redraw_hex(x, y);
    return true;
  }
  return false;
}

}  // namespace

void eliminate_excess_air() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      while (reduce_one_air_unit(x, y)) {
      }
}
