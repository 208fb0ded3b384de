/*
 * Finds a naval unit in a hex that can escort for a nationality: naval factors of 9, not yet used,
 * and still in its origin hex.
 */
#include "strategy/grants/escort_fleets.h"

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

constexpr int ESCORT_FLEET_FACTORS = 9;

bool may_escort_for(const stack_rec& fleet, int nationality) {
  // A Vichy fleet may escort for an Axis nationality only while Vichy is a minor ally; every other
  // fleet passes this test.
  if (fleet.nationality != NATION_VICHY || nation_side(nationality) != SIDE_AXIS) return true;
  return nation_table[NATION_VICHY].status == STATUS_MINOR_ALLY;
}

}  // namespace

stack_rec* escort_fleet_in_hex(int nationality, int x, int y) {
  if (!hex_in_grid(x, y)) return nullptr;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && u->type && u->type->naval_factors == ESCORT_FLEET_FACTORS && u->used == USE_NONE &&
        u->origin_x == x && u->origin_y == y && may_escort_for(*u, nationality))
      return u;
  return nullptr;
}

bool hex_has_escort_fleet(int nationality, int x, int y) { return escort_fleet_in_hex(nationality, x, y) != nullptr; }

bool no_escort_fleet_for(int nation) {
  for (int x = 0; x <= 16; ++x)
    for (int y = 0; y <= 12; ++y) {
      if (hex_owner(hex_at(x, y)) != nation) continue;
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_NAVAL && u->nationality == nation) return false;
    }
  return true;
}
