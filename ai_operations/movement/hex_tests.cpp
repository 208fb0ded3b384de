/*
 * Decides for the computer player's movers whether a ground unit of a nation may stay in a hex or
 * be added to it for an objective, and whether the hex has room for one more.
 * hex_wanted_for_objective runs its private tests in a fixed order: grid, closed to the nation,
 * full, units of other objectives, the London cap, then Allied spacing. The first refusal wins.
 * The moved-unit helpers walk the hex's unit chain and count only ground units with nonzero
 * movement_used, so their answers change as units are moved during the phase. fill_armor_hexes is
 * a global switch that hex_has_room reads.
 */
#include "ai_operations/movement/hex_tests.h"

#include "ai_operations/economy/build_placement.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/movement/unit_choice.h"
#include "ai_planner/objectives/goal_coverage.h"
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/stacking.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/attrition_fronts.h"

// Starts at 0, so a hex holding armour needs two free places like any other until the switch is
// set to 1.
std::int32_t fill_armor_hexes = 0;

namespace {

bool at(int x, int y, int hx, int hy) { return x == hx && y == hy; }

bool hex_controlled_by_allies(int x, int y) { return nation_side(hex_controller(hex_at(x, y))) == SIDE_ALLIES; }

// Looks at every unit in the chain whatever its kind, and stops at the first whose controller
// satisfies the predicate.
bool hex_holds_unit_controlled_by(int x, int y, bool (*wanted)(int controller)) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (wanted(u->controller)) return true;
  return false;
}

bool is_ussr(int n) { return n == NATION_USSR; }
// Takes every nation code from NATION_FRANCE to NATION_USA inclusive, so the answer depends on the
// order of those codes.
bool is_western_ally(int n) { return n >= NATION_FRANCE && n <= NATION_USA; }

// The first rules of hex_wanted_for_objective: where the nation may not be
// at all.
bool hex_closed_to_nation(int x, int y, int nation) {
  const hex_rec& h = hex_at(x, y);
  // A nation past the majors that is not a minor ally may only enter hexes it owns; the upper
  // bound keeps the nation_table index in range.
  if (nation > LAST_MAJOR && nation < NATION_COUNT && nation_table[nation].status != STATUS_MINOR_ALLY &&
      hex_owner(h) != nation)
    return true;
  // A hex whose controller is on the nation's own side, but which is not friendly to this nation,
  // is also closed.
  if (!hex_friendly_to_nation(nation, x, y) && nation_side(hex_controller(h)) == nation_side(nation)) return true;
  if (fronts_all_pass(nation, hex_land_fronts(h)) && enemy_adjacent_on_pass_front(nation, x, y, false)) return true;
  return hex_has_enemy_ground(nation, x, y);
}

// A nonzero stacking_state refuses any arrival (adding 1), and it refuses a stay once two ground
// units have already moved in.
bool hex_full_for(int x, int y, int nation, int adding) {
  const int stacking = stacking_state(nation, x, y);
  if (stacking != 0 && adding == 1) return true;
  if (stacking != 0 && moved_ground_unit_count(x, y) >= 2) return true;
  // A bridgehead away from the enemy need not be crowded.
  return hex_has_bridgehead(x, y) && !enemy_adjacent(nation, x, y, false) && ground_unit_count(x, y) >= 2;
}

bool allied_spacing_refuses(int x, int y, int nation) {
  // The spacing rules apply only while the Allies are phasing; Axis moves are never refused here.
  if (phasing_side != SIDE_ALLIES) return false;
  if (allied_rival_within_two_hexes(x, y, nation)) return true;
  // Dover stays free for the crossing.
  return at(x, y, 13, 12) && hex_has_ground_unit(x, y);
}

}  // namespace

bool hex_has_moved_unit(int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && u->movement_used != 0) return true;
  return false;
}

bool hex_has_moved_infantry(int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && unit_category(u) == CATEGORY_INFANTRY && u->movement_used != 0) return true;
  return false;
}

int moved_ground_unit_count(int x, int y) {
  int count = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && u->movement_used != 0) ++count;
  return count;
}

// Airborne units never count, so they do not block a hex for another objective; callers with
// objective 0 skip this test.
bool hex_holds_other_objective_unit(int x, int y, int objective, int side) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && unit_category(u) != CATEGORY_AIRBORNE &&
        !goal_covers_objective(unit_goal_for_side(u, side), objective))
      return true;
  return false;
}

// Only a western Ally and the USSR have a rival; any other nation gets false at once. The 5x5 scan
// is trimmed to hexes on the map within distance two, and a hex counts only when its controller is
// on the Allied side and it holds a unit controlled by the rival.
bool allied_rival_within_two_hexes(int x, int y, int nation) {
  bool (*rival)(int) = nullptr;
  if (is_western_ally(nation)) rival = is_ussr;
  if (nation == NATION_USSR) rival = is_western_ally;
  if (!rival) return false;
  for (int hx = x - 2; hx <= x + 2; ++hx)
    for (int hy = y - 2; hy <= y + 2; ++hy)
      if (hex_on_map(hx, hy) && hex_distance(x, y, hx, hy) <= 2 && hex_controlled_by_allies(hx, hy) &&
          hex_holds_unit_controlled_by(hx, hy, rival))
        return true;
  return false;
}

bool hex_wanted_for_objective(int x, int y, int nation, int objective, int adding) {
  // adding is passed through to hex_full_for, which is where staying and arriving are treated
  // differently.
  if (!hex_in_grid(x, y) || hex_closed_to_nation(x, y, nation) || hex_full_for(x, y, nation, adding)) return false;
  if (objective != 0 && hex_holds_other_objective_unit(x, y, objective, phasing_side)) return false;
  // London takes no more than two moving British or American units.
  if ((nation == NATION_BRITAIN || nation == NATION_USA) && at(x, y, LONDON_X, LONDON_Y) &&
      moved_ground_unit_count(x, y) >= 2)
    return false;
  return !allied_spacing_refuses(x, y, nation);
}

// For example, with a stacking limit of 3 and two ground units there is one free place. That is
// refused normally, but accepted when the hex holds armour and fill_armor_hexes is 1, or when it
// holds a replacement unit beside enemy ground or on a beach.
bool hex_has_room(int x, int y, int nation) {
  const int free_places = ground_stacking_limit(nation, x, y) - ground_unit_count(x, y);
  const bool armor_fill = hex_has_armor(x, y) && fill_armor_hexes == 1;
  const bool replacement_front =
      hex_has_replacement_unit(x, y) &&
      (enemy_ground_adjacent(nation, x, y, 1) || hex_landform(hex_at(x, y)) == LAND_BEACH);
  return free_places >= (armor_fill || replacement_front ? 1 : 2);
}

// The base is the stacking limit plus 2. It rises by 3 more at the first passable hexside that has
// a river bit (bit d-1) and enemy ground beyond it. For example, a limit of 3 gives 5, or 8 with
// an enemy across such a river.
int exploit_stay_limit(int nation, int x, int y) {
  int limit = ground_stacking_limit(nation, x, y) + 2;
  const unsigned rivers = hex_river_sides(hex_at(x, y));
  for (int d = 1; d <= 6; ++d) {
    if (!hexside_passable(x, y, d, false) || !(rivers & (1u << (d - 1)))) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (hex_on_map(nx, ny) && hex_has_enemy_ground(nation, nx, ny)) return limit + 3;
  }
  return limit;
}
