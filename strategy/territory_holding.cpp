/*
 * Scans every hex for two ways a nation can hold territory. A hex it controls counts when the
 * hex's owner is the territory nation, or is occupied with that nation as occupier. Otherwise a
 * unit of its nationality standing in a territory hex counts. The scan stops at the first hit.
 */
#include "strategy/territory_holding.h"

#include "model/codes.h"
#include "model/hex_map.h"
#include "model/nations.h"
#include "model/units.h"

namespace {

bool territory_of(const hex_rec& h, int territory) {
  if (territory == NATION_EAST_EUROPE) return (h.owner_word & HEX_SPECIAL_AREA) != 0;
  return hex_owner(h) == territory;
}

bool held_for(int owner, int territory) {
  if (owner == territory) return true;
  const nation_rec& o = nation_table[owner];
  return o.occupied && o.occupier == territory;
}

}  // namespace

int nation_holds_territory_of(int nation, int territory) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      // The owner is range-checked before held_for indexes nation_table with it.
      if (hex_controller(h) == nation && hex_owner(h) < NATION_COUNT && held_for(hex_owner(h), territory)) return 1;
      if (!territory_of(h, territory)) continue;
      for (const stack_rec* u = h.units; u; u = u->next)
        if (u->nationality == nation) return 1;
    }
  return 0;
}
