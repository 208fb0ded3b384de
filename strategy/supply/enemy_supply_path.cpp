/*
 * Looks across each land hexside of a hex, direction d being bit d - 1 of the land-side mask, for
 * an in-grid neighbour carrying HEX_CAPTURED whose controller is at war with the nation both ways;
 * an off-grid hex gives false.
 */
#include "strategy/supply/enemy_supply_path.h"

#include "model/map/hex_geometry.h"
#include "model/rules/rule_predicates.h"
#include "model/state/hex_map.h"

bool adjacent_to_enemy_supply_path(int nation, int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  unsigned land = hex_land_sides(hex_at(x, y));
  for (int direction = 1; direction <= 6; direction++) {
    if (!(land & (1u << (direction - 1)))) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, direction);
    if (!hex_in_grid(nx, ny)) continue;
    const hex_rec& h = hex_at(nx, ny);
    if ((h.owner_word & HEX_CAPTURED) && at_war_both_ways(hex_controller(h), nation)) return true;
  }
  return false;
}
