/*
 * Decides whether a nation at set-up can still place anything. It first reads the force pool for a
 * ground unit at the head of a list and for the smallest air counter the remaining air factors
 * cover. It then scans the map for a hex the nation both owns and controls, outside a special
 * area, that takes one of these. Finding either pooled item and no such hex means no room.
 */
#include "strategy/setup/setup_room.h"

#include "model/map/hex_geometry.h"
#include "model/map/stacking.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

// The factors of the smallest air counter in the pool that the air factors
// left cover; 0 when none does.
int smallest_fitting_air(const nation_rec& n) {
  int smallest = 0;
  for (const stack_rec* head : n.pool) {
    if (!head || head->kind != KIND_AIR || !head->type) continue;
    const int factors = head->type->factors;
    // Example: pooled air counters of 5 and 3 factors with 4 factors left to place give 3; heads
    // with 0 factors never count.
    if (factors > 0 && factors <= n.air_to_place && (smallest == 0 || factors < smallest)) smallest = factors;
  }
  return smallest;
}

}  // namespace

bool pool_has_ground_unit(const nation_rec& n) {
  for (const stack_rec* head : n.pool)
    if (head && head->kind == KIND_GROUND) return true;
  return false;
}

bool setup_room_left(int nation) {
  // A missing nation table or a nation number outside 1 to NATION_COUNT - 1 gives no room.
  if (!nation_table || nation <= 0 || nation >= NATION_COUNT) return false;
  const nation_rec& n = nation_table[nation];
  const bool ground = pool_has_ground_unit(n);
  const int air = smallest_fitting_air(n);
  if (!ground && air == 0) return false;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      if (!hex_on_map(x, y)) continue;
      const hex_rec& h = hex_at(x, y);
      if (hex_owner(h) != nation || hex_controller(h) != nation || (h.owner_word & HEX_SPECIAL_AREA)) continue;
      // A stacking_state of 0 is taken as room for one more ground unit.
      if (ground && stacking_state(nation, x, y) == 0) return true;
      if (air > 0 && air_capacity_left(x, y, nation) >= air) return true;
    }
  return false;
}
