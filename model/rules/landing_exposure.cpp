/*
 * Judges whether the computer player's hex lies open to an enemy landing. It reads each sea's
 * enemy fleet factors from fleet_factors_by_sea, so those must be tallied first.
 */
#include "model/rules/landing_exposure.h"

#include "model/map/hex_geometry.h"
#include "model/rules/map_tallies.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"

namespace {

constexpr unsigned BLACK_SEA_MARK = 8;

// The enemy of the side's hex has fleets on a sea.
bool enemy_fleets_on(int side, int area) {
  // The array holds the Allies' areas and then the Axis's, so the Allies' enemy is read at offset
  // SEA_AREAS: for the Atlantic, index 6.
  const int enemy_base = side == SIDE_ALLIES ? SEA_AREAS : 0;
  return fleet_factors_by_sea[enemy_base + area] != 0;
}

}  // namespace

int hex_open_to_invasion(int x, int y) {
  if (x == 4 && y == 26) return 1;
  if (!hex_in_grid(x, y)) return 0;
  const unsigned land = hex_landform(hex_at(x, y));
  return land == LAND_ISLAND || land == LAND_BEACH || land == LAND_ISLAND_FORT ? 1 : 0;
}

int enemy_airborne_near_port(int x, int y, int side) {
  if (!hex_in_grid(x, y) || !(hex_at(x, y).terrain_word & HEX_PORT)) return 0;
  // The 13 by 13 square is cut down to hexes within distance 6. The first enemy airborne ground
  // unit found ends the search.
  for (int sx = x - 6; sx <= x + 6; ++sx)
    for (int sy = y - 6; sy <= y + 6; ++sy) {
      if (!hex_on_map(sx, sy) || hex_distance(x, y, sx, sy) > 6) continue;
      for (const stack_rec* u = hex_at(sx, sy).units; u; u = u->next)
        if (u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_AIRBORNE &&
            nation_side(u->controller) != side)
          return 1;
    }
  return 0;
}

int hex_has_nine_factor_fleet(int side, int x, int y) {
  if (!hex_in_grid(x, y)) return 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && u->type && u->type->naval_factors == 9 && nation_side(u->controller) == side)
      return 1;
  return 0;
}

int hex_exposed_to_landing(int x, int y, int side) {
  if (!hex_in_grid(x, y)) return 0;
  const bool open = hex_open_to_invasion(x, y);
  const bool airborne = enemy_airborne_near_port(x, y, side);
  if (!open && !airborne) return 0;
  // A nine-factor fleet of the side guards a beach or island only when no enemy airborne unit
  // threatens it.
  if (open && !airborne && hex_has_nine_factor_fleet(side, x, y)) return 0;
  const unsigned code = hex_water_fronts(hex_at(x, y));
  // Every sea the hex fronts must hold enemy fleets. A beach fronting only the Mediterranean is
  // safe while the enemy has 0 factors there, and an open hex with no water fronts counts as
  // exposed.
  if ((code & FRONT_WEST) && !enemy_fleets_on(side, SEA_ATLANTIC)) return 0;
  if ((code & FRONT_MED) && !enemy_fleets_on(side, SEA_MEDITERRANEAN)) return 0;
  if ((code & FRONT_EAST) && !enemy_fleets_on(side, (code & BLACK_SEA_MARK) ? SEA_BLACK : SEA_BALTIC)) return 0;
  return 1;
}
