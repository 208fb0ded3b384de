/*
 * Decides which hexes and nations border the USSR by checking the six neighbours of a hex.
 * borders_ussr applies that test to every hex of a nation, counting the special area for East
 * Europe, and stops at the first hex that borders.
 */
#include "model/rules/soviet_borders.h"

#include "model/map/hex_geometry.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"

namespace {

bool conquered_nation(int nation) {
  return nation < NATION_COUNT && nation_table[nation].status == STATUS_CONQUERED;
}

// A conquered nation the USSR occupies counts as Soviet. The extra case turns on the owner of the
// starting hex, not of the neighbour.
bool neighbour_counts_as_soviet(int owner, int from_owner) {
  if (owner == NATION_USSR) return true;
  if (!conquered_nation(owner)) return false;
  if (nation_table[owner].occupier == NATION_USSR) return true;
  // For a hex owned by 14 or 18, any conquered neighbour counts once the USSR occupies nation 10,
  // whoever occupies the neighbour.
  return (from_owner == 14 || from_owner == 18) && nation_table[10].occupier == NATION_USSR;
}

}  // namespace

bool hex_borders_ussr(int x, int y) {
  int from_owner = hex_owner(hex_at(x, y));
  for (int direction = 1; direction <= 6; direction++) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, direction);
    // Neighbours off the playable map are skipped.
    if (!hex_on_map(nx, ny)) continue;
    if (neighbour_counts_as_soviet(hex_owner(hex_at(nx, ny)), from_owner)) return true;
  }
  return false;
}

bool borders_ussr(int nation) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      bool own = hex_owner(h) == nation || (nation == NATION_EAST_EUROPE && (h.owner_word & HEX_SPECIAL_AREA));
      if (own && hex_borders_ussr(x, y)) return true;
    }
  return false;
}
