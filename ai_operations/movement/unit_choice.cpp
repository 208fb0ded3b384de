/*
 * Picks the unit of a hex that a nation can commit to an objective, tests whether a unit may end a
 * move in a hex, and tallies a nation's units serving an objective. The pick depends on the shared
 * flag ai_moved_units_wanted, so it must be set before pick_unit_for_objective runs.
 * count_objective_units only adds to the counts it is given, so one record can build a total over
 * many hexes.
 */
#include "ai_operations/movement/unit_choice.h"

#include "ai_planner/objectives/goal_coverage.h"
#include "model/map/movement_predicates.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/idle.h"
#include "model/state/nations.h"
#include "model/state/units.h"

// Any value other than 1 selects units that have used no movement.
std::int32_t ai_moved_units_wanted = 0;

namespace {

bool movement_state_wanted(const stack_rec* u) {
  return ai_moved_units_wanted == 1 ? u->movement_used != 0 : u->movement_used == 0;
}

// The side of the nation controlling the hex, for comparison with the moving nation's side.
int side_of_controller(int x, int y) { return nation_side(hex_controller(hex_at(x, y))); }

}  // namespace

stack_rec* pick_unit_for_objective(int x, int y, int nation, int objective, int category) {
  if (!hex_in_grid(x, y)) return nullptr;
  if (at_war_both_ways(hex_controller(hex_at(x, y)), nation)) return nullptr;
  const int side = nation_side(nation);
  // The stack is walked from its top, so the first unit that matches is returned; each unit's goal
  // is read for the nation's side.
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->kind != KIND_GROUND || u->controller != nation || !movement_state_wanted(u)) continue;
    if (u->supply == SUPPLY_OUT || u->supply == SUPPLY_AFRICA || u->used != 0) continue;
    if (!goal_covers_objective(unit_goal_for_side(u, side), objective)) continue;
    if (unit_category(u) == category) return u;
  }
  return nullptr;
}

bool unit_may_enter_hex(const stack_rec* unit, int x, int y) {
  if (!unit) return true;
  if (!hex_in_grid(x, y)) return false;
  const int nation = unit->controller;
  const hex_rec& h = hex_at(x, y);
  // A nation numbered past the majors, and not a minor ally, may only enter hexes it owns itself.
  if (nation > LAST_MAJOR && nation < NATION_COUNT && nation_table[nation].status != STATUS_MINOR_ALLY &&
      hex_owner(h) != nation)
    return false;
  // An unfriendly hex is closed only when its controller is on the nation's own side; a hex held
  // by the other side passes this test.
  if (!hex_friendly_to_nation(nation, x, y) && side_of_controller(x, y) == nation_side(nation)) return false;
  if ((nation == NATION_FRANCE || nation == NATION_BRITAIN) && !anglo_french_cooperation_ok(x, y, nation)) return false;
  if (!extra_hex_rule_ok(x, y, nation)) return false;
  // This check goes by the unit's nationality, not by its controller.
  if (unit->nationality > LAST_MAJOR && !minor_ally_hex_allowed(x, y, unit->nationality)) return false;
  return true;
}

void count_objective_units(int x, int y, int objective, objective_unit_counts& counts, int nation, bool orders_only) {
  idle_tick();
  if (!hex_in_grid(x, y)) return;
  const int side = nation_side(nation);
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->controller != nation || (orders_only && !u->orders)) continue;
    if (unit_goal_for_side(u, side) != objective) continue;
    if (u->kind == KIND_AIR) {
      ++counts.air;
      continue;
    }
    if (u->kind != KIND_GROUND) continue;
    const int c = unit_category(u);
    // Without orders_only, replacements and airborne units count nowhere. Categories other than
    // infantry and armour never count.
    if (c == CATEGORY_INFANTRY || (orders_only && (c == CATEGORY_REPLACEMENT || c == CATEGORY_AIRBORNE)))
      ++counts.infantry;
    else if (c == CATEGORY_ARMOR)
      ++counts.armor;
  }
}
