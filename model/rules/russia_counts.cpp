/*
 * Sums ground and air factors over the map through count_factors, which takes a hex filter and a
 * unit filter. The public counts differ only in these two lambdas. Units of other kinds never
 * count, whatever the filters say. hex_has_nationless_ground_unit is a separate test of a single
 * hex.
 */
#include "model/rules/russia_counts.h"

#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

bool ground_or_air(const stack_rec& u) { return u.kind == KIND_GROUND || u.kind == KIND_AIR; }

// The factors of the units of the hexes the filter keeps that the unit test keeps.
template <typename HexTest, typename UnitTest>
int count_factors(HexTest keep_hex, UnitTest keep_unit) {
  int sum = 0;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      // The hex filter runs first, so a rejected hex's unit list is never walked.
      if (!keep_hex(x, y)) continue;
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (ground_or_air(*u) && keep_unit(*u)) sum += unit_factors(u);
    }
  return sum;
}

bool owned_by_ussr(int x, int y) { return hex_owner(hex_at(x, y)) == NATION_USSR; }

}  // namespace

int factors_in_russia(int nation) {
  return count_factors(owned_by_ussr, [nation](const stack_rec& u) { return u.controller == nation; });
}

int factors_on_map(int nation) {
  // hex_on_map as the hex filter keeps out grid hexes that are not on the playable map.
  return count_factors(hex_on_map, [nation](const stack_rec& u) { return u.controller == nation; });
}

int side_factors_in_russia(int alignment, bool ground_only) {
  return count_factors(owned_by_ussr, [alignment, ground_only](const stack_rec& u) {
    // With ground_only set, air units are dropped even though count_factors would accept them.
    if (ground_only && u.kind != KIND_GROUND) return false;
    // alignment is compared with setup_order, and a controller outside the table never matches.
    return u.controller < NATION_COUNT && nation_table[u.controller].setup_order == alignment;
  });
}

bool hex_has_nationless_ground_unit(int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && u->nationality == 0) return true;
  return false;
}
