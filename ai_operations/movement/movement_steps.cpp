/*
 * Per-hex movement steps the computer player runs for an objective. Each step takes a hex,
 * objective, nation, the candidate list and a counter, and moves units into, within or out of the
 * hex, lowering the counter once for each unit it moves. Staying is checked with
 * hex_wanted_for_objective at adding 0 and arriving at adding 1. A unit already in the hex is held
 * with hold_unit_of_category, while units from elsewhere arrive through route_unit_in. The line
 * steps go through around_hostile_hex, which builds a line only when ai_line_hex_test finds the
 * hex hostile. The two objective-30 counters are globals that persist between calls.
 */
#include "ai_operations/movement/movement_steps.h"

#include <algorithm>

#include "ai_operations/economy/build_placement.h"
#include "ai_operations/movement/ai_routes.h"
#include "ai_operations/movement/hex_tests.h"
#include "model/rules/landing_exposure.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/movement/mover_actions.h"
#include "ai_operations/movement/unit_choice.h"
#include "ai_planner/assignment/candidate_list.h"
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/map/stacking.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/attrition_fronts.h"

// Not reset in this file; once a counter reaches 1, its hex takes no more units.
std::int32_t objective_30_first_hex_units = 0;
std::int32_t objective_30_second_hex_units = 0;

namespace {

using line_builder = void (*)(int, int, int, bool, int, const candidate_hex_list&, std::int32_t&, int);

void around_hostile_hex(line_builder build, int mode, int x, int y, int objective, int nation,
                        const candidate_hex_list& list, std::int32_t& counter) {
  // Crossings are always allowed when a line is built around a hostile hex.
  if (ai_line_hex_test(nation, x, y, objective)) build(nation, x, y, true, objective, list, counter, mode);
}

bool may_stay(int x, int y, int nation, int objective) { return hex_wanted_for_objective(x, y, nation, objective, 0); }
bool may_add(int x, int y, int nation, int objective) { return hex_wanted_for_objective(x, y, nation, objective, 1); }

// The four ways of garrisoning a hex, in order, while `more` allows; each
// stops at its first failure. `placed` is called for every unit.
template <typename More, typename Placed>
void garrison(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& infantry,
              std::int32_t& armor, More more, Placed placed) {
  // Holding in place comes before routing in, and infantry before armour within each. A failed
  // action moves on to the next way instead of ending the garrison.
  struct way {
    int category;
    bool route;
    std::int32_t& counter;
  } ways[] = {{CATEGORY_INFANTRY, false, infantry},
              {CATEGORY_ARMOR, false, armor},
              {CATEGORY_INFANTRY, true, infantry},
              {CATEGORY_ARMOR, true, armor}};
  for (way& w : ways)
    while (more() && hex_wanted_for_objective(x, y, nation, objective, w.route ? 1 : 0)) {
      const bool done = w.route ? route_unit_in(x, y, w.category, list, objective, nation)
                                : hold_unit_of_category(x, y, nation, objective, w.category, true);
      if (!done) break;
      --w.counter;
      placed();
    }
}

// An occupied objective wants 0 units, and so do objective 3 and NATION_EAST_EUROPE. Otherwise a
// hex wants its stacking limit, except that in scenario 3 an unoccupied conquered minor wants
// exactly 1. The range check keeps the nation_table index valid for objective 0.
int capital_garrison_wanted(int x, int y, int objective, int nation) {
  const nation_rec* o = objective >= 1 && objective < NATION_COUNT ? &nation_table[objective] : nullptr;
  const bool occupied = o && o->occupied;
  int wanted = occupied ? 0 : ground_stacking_limit(nation, x, y);
  if (objective == 3 || objective == NATION_EAST_EUROPE) return 0;
  if (scenario == 3 && objective > LAST_MAJOR && !occupied && o && o->status == STATUS_CONQUERED) wanted = 1;
  return wanted;
}

void advance(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& counter,
             int category) {
  // Holding is tried only in a hex that may be stayed in for any objective (0) and that holds no
  // moved unit yet. At most one unit moves per call.
  if (may_stay(x, y, nation, 0) && !hex_has_moved_unit(x, y) &&
      hold_unit_of_category(x, y, nation, objective, category, true)) {
    --counter;
    return;
  }
  if (may_add(x, y, nation, objective) && hex_has_room(x, y, nation) &&
      route_unit_in(x, y, category, list, objective, nation))
    --counter;
}

// An unmoved unit of the category leaves the hex when it has a route out;
// false when the hex has no such unit.
bool move_unit_out(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& counter,
                   int category) {
  stack_rec* u = pick_unit_for_objective(x, y, nation, objective, category);
  if (!u) return false;
  // The unit is brought to the top before routing, and the counter drops only when a route is
  // found. The function still returns true without a route, so callers stop only when no unit is
  // left.
  bring_unit_to_top(u, x, y);
  if (route_unit_from_hex(u, x, y, list, objective, nation)) {
    replay_route_of(u);
    --counter;
  }
  return true;
}

void move_stacked_out(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& counter,
                      int category) {
  // Moves at most five units per call. It stops when the hex's controller is at war with the
  // nation both ways, when the count fits the stacking limit, or when no unit is found.
  for (int round = 0; round < 5; ++round) {
    if (at_war_both_ways(hex_controller(hex_at(x, y)), nation)) return;
    if (ground_unit_count(x, y) <= ground_stacking_limit(nation, x, y)) return;
    if (!move_unit_out(x, y, objective, nation, list, counter, category)) return;
  }
}

bool city_type(int x, int y) {
  constexpr std::uint32_t bits = HEX_CAPITAL | HEX_OBJECTIVE | HEX_PORT | HEX_CITY | HEX_DUAL_CITY | HEX_DUAL_PORT;
  return (hex_at(x, y).terrain_word & bits) != 0;
}

bool city_or_air_base(int x, int y, int nation) { return city_type(x, y) || hex_has_air_base(x, y, nation); }

bool paratrooper_route(stack_rec* u, int x, int y, int objective, int nation, const candidate_hex_list& list,
                       bool bases_only) {
  const int allowance = u->type ? u->type->movement : 0;
  // A unit with no type has an allowance of 0. For example, movement 8 with 3 used gives 5, and
  // movement 10 unused gives 6.
  const int budget = std::min(6, allowance - u->movement_used);
  for (int i = 0; i < list.count; ++i) {
    const int dx = list.x[i], dy = list.y[i];
    if (!may_stay(dx, dy, nation, objective) || !unit_may_enter_hex(u, dx, dy)) continue;
    if (bases_only && !city_or_air_base(dx, dy, nation)) continue;
    if (enemy_ground_adjacent(nation, dx, dy, true)) continue;
    // The previous route is freed before each search, and the first list hex that yields a route
    // is replayed and ends the search.
    free_ai_route();
    ai_route = find_route(u->controller, u->controller, x, y, dx, dy, budget, list.x, list.y, list.count, budget);
    if (!ai_route) continue;
    replay_route_of(u);
    return true;
  }
  return false;
}

// The hexes two steps from the hostile hex through a neighbour held by the
// nation's side, in list order.
int exploit_hexes(int hx, int hy, int nation, const candidate_hex_list& list, int* xs, int* ys) {
  int count = 0;
  const int side = nation_side(nation);
  for (int d = 1; d <= 6; ++d) {
    int mx = hx, my = hy;
    hex_neighbour(mx, my, d);
    if (!hexside_passable(hx, hy, d, true) || !hex_on_map(mx, my)) continue;
    if (nation_side(hex_controller(hex_at(mx, my))) != side) continue;
    for (int e = 1; e <= 6; ++e) {
      int ex = mx, ey = my;
      hex_neighbour(ex, ey, e);
      // Only hexes exactly two steps from the hostile hex are taken, reached through a neighbour
      // held by the nation's side, up to 18 of them.
      if (!hexside_passable(mx, my, e, true) || !hex_on_map(ex, ey) || hex_distance(hx, hy, ex, ey) != 2) continue;
      bool listed = false;
      for (int k = 0; k < count; ++k) listed = listed || (xs[k] == ex && ys[k] == ey);
      if (listed || count >= 18) continue;
      xs[count] = ex;
      ys[count] = ey;
      ++count;
    }
  }
  intersect_hex_lists(count, xs, ys, list.x, list.y, list.count);
  return count;
}

void armor_to_exploit_hex(int x, int y, int objective, int nation, const candidate_hex_list& list,
                          std::int32_t& counter, bool armor_only, int& budget) {
  // budget is shared by reference across every exploit hex and both passes. Each unit held or
  // routed in lowers both the budget and the counter, and the first hex where neither works ends
  // this hex's loop.
  while (may_stay(x, y, nation, 0) && budget > 0 &&
         unit_beside_enemy_for_objective(nation, x, y, true, objective, armor_only)) {
    if (!hold_unit_of_category(x, y, nation, objective, CATEGORY_ARMOR, true) &&
        !(may_add(x, y, nation, 0) && route_unit_in(x, y, CATEGORY_ARMOR, list, objective, nation)))
      return;
    --counter;
    --budget;
  }
}

}  // namespace

void move_in_front_line_infantry(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  around_hostile_hex(build_front_line, LINE_INFANTRY, x, y, o, n, l, c);
}
void move_in_front_line_armor_attacking(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  around_hostile_hex(build_front_line, LINE_ATTACK_ARMOR, x, y, o, n, l, c);
}
void fill_in_infantry_gaps(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  around_hostile_hex(build_front_line, LINE_FILL_INFANTRY, x, y, o, n, l, c);
}
void move_in_front_line_armor_holding(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  around_hostile_hex(build_front_line, LINE_ARMOR, x, y, o, n, l, c);
}
void fill_in_armor_gaps(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  around_hostile_hex(build_front_line, LINE_FILL_ARMOR, x, y, o, n, l, c);
}
void grab_hexes_with_armor(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  around_hostile_hex(build_front_line, LINE_GRAB_ARMOR, x, y, o, n, l, c);
}
void move_in_second_line_infantry(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  around_hostile_hex(build_second_line, LINE_INFANTRY, x, y, o, n, l, c);
}
void fill_in_infantry_gaps_second_line(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  around_hostile_hex(build_second_line, LINE_FILL_INFANTRY, x, y, o, n, l, c);
}
void move_in_second_line_armor(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  around_hostile_hex(build_second_line, LINE_ARMOR, x, y, o, n, l, c);
}
void fill_in_armor_gaps_second_line(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  around_hostile_hex(build_second_line, LINE_FILL_ARMOR, x, y, o, n, l, c);
}
void move_in_third_line_armor(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  around_hostile_hex(build_third_line, LINE_ARMOR, x, y, o, n, l, c);
}
void move_in_third_line_infantry(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  around_hostile_hex(build_third_line, LINE_INFANTRY, x, y, o, n, l, c);
}

void advance_infantry(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  advance(x, y, o, n, l, c, CATEGORY_INFANTRY);
}
void advance_armor(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  advance(x, y, o, n, l, c, CATEGORY_ARMOR);
}
void move_stacked_armor_out(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  move_stacked_out(x, y, o, n, l, c, CATEGORY_ARMOR);
}
void move_stacked_infantry_out(int x, int y, int o, int n, const candidate_hex_list& l, std::int32_t& c) {
  move_stacked_out(x, y, o, n, l, c, CATEGORY_INFANTRY);
}

void move_stacked_front_line_armor(int x, int y, int objective, int nation, const candidate_hex_list& list,
                                   std::int32_t& counter) {
  // Acts only on an unmoved hex that is not a bridgehead and not held by a nation at war with the
  // nation both ways, and that is beside the enemy for the objective.
  if (at_war_both_ways(hex_controller(hex_at(x, y)), nation) || hex_has_moved_unit(x, y) ||
      hex_has_bridgehead(x, y) || !enemy_adjacent_for_objective(nation, x, y, true, objective))
    return;
  const int side = nation_side(nation);
  int armor = 0;
  for (const stack_rec* u = hex_at(x, y).units; u && armor < 2; u = u->next)
    if (u->type && u->type->category == CATEGORY_ARMOR && unit_goal_for_side(u, phasing_side) == objective &&
        nation_side(u->controller) == side)
      ++armor;
  // Two armour units of the objective and the nation's side must be present before one is moved
  // out.
  if (armor < 2) return;
  move_unit_out(x, y, objective, nation, list, counter, CATEGORY_ARMOR);
}

void protect_beaches(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& counter) {
  // The first unit held or routed in leaves a moved unit here, so at most
  // one unit guards each beach.
  while (may_stay(x, y, nation, objective) && !hex_has_moved_unit(x, y) &&
         hex_exposed_to_landing(x, y, phasing_side)) {
    if (!hold_unit_of_category(x, y, nation, objective, CATEGORY_INFANTRY, false) &&
        !(may_add(x, y, nation, objective) && route_unit_in(x, y, CATEGORY_INFANTRY, list, objective, nation)))
      return;
    --counter;
  }
}

void move_in_exploiters(int x, int y, int objective, int nation, const candidate_hex_list& list,
                        std::int32_t& counter) {
  if (!ai_line_hex_test(nation, x, y, objective)) return;
  // At most five armour units move per hostile hex: first to hexes where a neighbouring unit
  // beside the enemy is armour, then with infantry counted too.
  int budget = 5;
  int xs[18], ys[18];
  const int count = exploit_hexes(x, y, nation, list, xs, ys);
  for (bool armor_only : {true, false})
    for (int i = 0; i < count; ++i) armor_to_exploit_hex(xs[i], ys[i], objective, nation, list, counter, armor_only, budget);
}

void move_to_capital(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& infantry,
                     std::int32_t& armor) {
  // placed counts units across all four ways, so the garrison stops at wanted in total; a wanted
  // of 0 moves nothing.
  const int wanted = capital_garrison_wanted(x, y, objective, nation);
  int placed = 0;
  garrison(
      x, y, objective, nation, list, infantry, armor, [&] { return placed < wanted; }, [&] { ++placed; });
}

void move_to_capital_objective_30(int nation, const candidate_hex_list& list, std::int32_t& infantry,
                                  std::int32_t& armor) {
  // Two fixed hexes are garrisoned for objective 30, each until its persistent counter reaches 1.
  struct place {
    int x, y;
    std::int32_t& units;
  } places[] = {{18, 34, objective_30_first_hex_units}, {26, 36, objective_30_second_hex_units}};
  for (place& p : places)
    garrison(
        p.x, p.y, 30, nation, list, infantry, armor, [&] { return p.units < 1; }, [&] { ++p.units; });
}

void move_paratrooper(int x, int y, int objective, int nation, const candidate_hex_list& list) {
  stack_rec* u = pick_unit_for_objective(x, y, nation, objective, CATEGORY_AIRBORNE);
  if (!u) return;
  // A paratrooper already in a city or air base stays there unless enemy armour exerts zone of
  // control on its hex.
  if (!enemy_armor_zoc(x, y) && city_or_air_base(x, y, nation)) return;
  bring_unit_to_top(u, x, y);
  // Listed cities and air bases are tried first, then any listed hex the unit may stay in.
  if (!paratrooper_route(u, x, y, objective, nation, list, true)) paratrooper_route(u, x, y, objective, nation, list, false);
}
