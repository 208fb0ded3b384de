/*
 * Sums the ground factors of a side's units standing in one country's hexes, scanning every column
 * and row from 1 on and counting a hex only when counts_for_country accepts it.
 */
#include "ai_operations/map_tallies.h"

#include "model/codes.h"
#include "model/factor_sums.h"
#include "model/hex_map.h"
#include "model/rule_predicates.h"
#include "model/units.h"

namespace {

bool counts_for_country(const hex_rec& h, int country, int y) {
  // Rows past 12 never count for Britain, even on hexes it owns.
  if (country == NATION_BRITAIN && y > 12) return false;
  if (hex_owner(h) == country) return true;
  return country == NATION_EAST_EUROPE && (h.owner_word & HEX_SPECIAL_AREA);
}

}  // namespace

int side_ground_factors_in_country(int country, int side) {
  int sum = 0;
  for (int x = 1; x < MAP_COLUMNS; ++x)
    for (int y = 1; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      if (!counts_for_country(h, country, y)) continue;
      for (const stack_rec* u = h.units; u; u = u->next)
        if (u->kind == KIND_GROUND && nation_side(u->nationality) == side) sum += unit_factors(u);
    }
  return sum;
}
