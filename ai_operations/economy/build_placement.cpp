/*
 * Places the computer's new counters from a nation's force pool onto the map. place_nation_builds
 * walks a fixed order of steps, first for the nation's own objective and then for each objective
 * by precedence: infantry, replacements and airborne, then armour and air, then fleets. Each step
 * repeats ai_place_pool_unit, which earmarks a pool counter for the objective, finds a hex through
 * ai_find_build_hex and queues the placement, which is replayed before the next choice. home_list
 * and objective_list must be filled before a step runs, since the hex search reads them, and
 * build_hex_from_home carries from the search to the placement whether the hex came from the home
 * list. The United States has its own loop, driven by a progress guard.
 */
#include "ai_operations/economy/build_placement.h"

#include "ai_operations/economy/build_hexes.h"
#include "ai_operations/turn/input_macros.h"
#include "ai_operations/turn/replay.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/priorities/priorities.h"
#include "model/map/path_search.h"
#include "model/map/stacking.h"
#include "model/map/supply_rules.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "strategy/production/construction.h"

// Set to 1 by the search when the hex came from home_list; each exit of ai_place_pool_unit puts it
// back to 0.
int build_hex_from_home = 0;

namespace {

// home_list holds the nation's own objective hexes and objective_list the hexes of the objective
// being served; each group of steps refills them before searching.
candidate_hex_list home_list, objective_list;

// Each counter keeps separate Axis and Allied goals; side picks which one is read or written.
std::int16_t& goal_of(stack_rec& u, int side) { return side == SIDE_AXIS ? u.axis_goal : u.allied_goal; }
int goal_of(const stack_rec& u, int side) { return side == SIDE_AXIS ? u.axis_goal : u.allied_goal; }

// A nonzero turn_flags marks a counter already placed this turn. Fleets match on naval factors and
// any nonzero goal; other counters on category (air counts as 0, the air class), factors and a
// goal equal to the objective.
bool counter_matches(const stack_rec& u, int size, int objective, int side, int build_class) {
  if (u.turn_flags != 0 || !u.type) return false;
  if (build_class == BUILD_CLASS_FLEET)
    return u.kind == KIND_NAVAL && u.type->naval_factors == size && goal_of(u, side) != 0;
  if (u.kind == KIND_NAVAL) return false;
  int category = u.kind == KIND_AIR ? 0 : u.type->category;
  return category == build_class && u.type->factors == size && goal_of(u, side) == objective;
}

// The cost must fit both the BRPs held and the room left under the spending limit. Example: 30
// BRPs, limit 25, 20 spent allow a cost of at most 5.
bool payer_affords(const stack_rec& u, int payer) {
  const nation_rec& p = nation_table[payer];
  int cost = unit_build_cost(&u);
  return cost <= p.brps && cost <= p.spending_limit - p.brps_spent;
}

// The head counter of the slot takes the earmark (all counters of a slot
// are alike, and the pick takes the head); the counter that carried the
// objective takes the head's former goal.
void pool_unit_for_objective(int objective, int nation, int slot, int side) {
  stack_rec* head = nation_table[nation].pool[slot];
  if (!head) return;
  std::int16_t former = goal_of(*head, side);
  goal_of(*head, side) = static_cast<std::int16_t>(objective);
  // Only the first other counter earmarked for the objective gets the head's former goal, so the
  // number of counters carrying each goal stays the same.
  for (stack_rec* u = head->next; u; u = u->next)
    if (goal_of(*u, side) == objective) {
      goal_of(*u, side) = former;
      return;
    }
}

// The first matching counter the payer can pay for; -1 when none.
int find_pool_counter(int nation, int size, int objective, int side, int build_class, stack_rec*& found) {
  // Nations numbered after Italy are paid for by their occupier.
  int payer = nation > NATION_ITALY ? nation_table[nation].occupier : nation;
  // Slots are scanned in order and the first counter that matches and can be paid for wins.
  for (int slot = 0; slot < POOL_SLOT_COUNT; slot++)
    for (stack_rec* u = nation_table[nation].pool[slot]; u; u = u->next)
      if (counter_matches(*u, size, objective, side, build_class) && payer_affords(*u, payer)) {
        found = u;
        return slot;
      }
  return -1;
}

bool ai_place_pool_unit(int nation, int size, int objective, int side, int code, int build_class) {
  stack_rec* found = nullptr;
  int slot = find_pool_counter(nation, size, objective, side, build_class, found);
  if (slot < 0) return false;
  pool_unit_for_objective(objective, nation, slot, side);
  if (build_class == BUILD_CLASS_FLEET) goal_of(*found, side) = 0;
  stack_rec* head = nation_table[nation].pool[slot];
  int x = 0, y = 0;
  if (!ai_find_build_hex(nation, objective, side, code, build_class, x, y)) {
    // Kept for a later step when the search only looked at empty rear hexes
    // or at the objective's first hex.
    bool kept = build_class != BUILD_CLASS_FLEET && (code == BUILD_SEARCH_QUIET_EMPTY || code == BUILD_SEARCH_FIRST_HEX);
    if (!kept) goal_of(*head, side) = 0;
    build_hex_from_home = 0;
    return false;
  }
  // A counter placed from the home list, or on a hex build_marked_for_redeploy picks, also gets a
  // strategic-redeployment order; fleets never do.
  if (build_class != BUILD_CLASS_FLEET && (build_hex_from_home || build_marked_for_redeploy(x, y, objective)))
    new_sr_order(head);
  // Marks the head busy, so counter_matches refuses it from now on and place_step's loop ends once
  // no unmarked counter fits.
  head->turn_flags = 1;
  queue_place_unit(slot, x, y);
  build_hex_from_home = 0;
  return true;
}

bool ai_place_unit_of_class(int nation, int objective, int side, int code, int build_class) {
  if (build_class == BUILD_CLASS_FLEET) return ai_place_pool_unit(nation, 9, objective, side, code, build_class);
  if (build_class == BUILD_CLASS_AIR) return ai_place_pool_unit(nation, 1, objective, side, code, build_class);
  // Sizes run from 6 down to 1, so the largest counter that matches and can be paid for goes
  // first; fleets are tried only at 9 and air only at 1.
  for (int size = 6; size >= 1; size--)
    if (ai_place_pool_unit(nation, size, objective, side, code, build_class)) return true;
  return false;
}

// One step: counters of the class placed one by one, each replayed before
// the next is chosen. Every placed counter is marked busy, so a refused
// placement is not tried again.
void place_step(int nation, int objective, int side, int code, int build_class) {
  while (ai_place_unit_of_class(nation, objective, side, code, build_class)) replay_queued_input_now();
}

bool attack_posture(int posture) { return posture == POSTURE_NORMAL_ATTACK || posture == POSTURE_BEST_ATTACK; }

// Front search for the Axis on turn 2 against objective 15, for an Axis conquest of an open
// objective under an attack posture, and for any Allied objective under an attack posture;
// otherwise quiet-empty.
int infantry_code(int o, int nation, int side) {
  const priority_rec& p = priority_table(side)[o];
  bool open = objective_open_to_nation(nation, objective_defender(o));
  if (side == SIDE_AXIS && turn_number == 2 && o == 15) return BUILD_SEARCH_FRONT;
  if (side == SIDE_AXIS && open && p.kind == PRIORITY_CONQUER && attack_posture(p.posture)) return BUILD_SEARCH_FRONT;
  if (side == SIDE_ALLIES && attack_posture(p.posture)) return BUILD_SEARCH_FRONT;
  return BUILD_SEARCH_QUIET_EMPTY;
}

// The Axis takes the first acceptable hex from either list; the Allies get the ordered front
// search on empty hexes.
int replacement_code() { return phasing_side == SIDE_AXIS ? BUILD_SEARCH_EMPTY_EITHER : BUILD_SEARCH_EMPTY; }

// objective_list starts as a copy of home_list, so the steps for the nation's own objective search
// its home hexes.
void fill_home_list(int nation) {
  collect_objective_hexes(home_list, nation);
  objective_list = home_list;
}

void place_nation_builds(int nation, int side) {
  // Entries are read from index 1 to count; entries that are 0 or the nation itself are skipped.
  int positions[PRIORITY_ENTRIES] = {};
  int count = objectives_by_precedence(side, positions);
  fill_home_list(nation);
  place_step(nation, nation, side, BUILD_SEARCH_FIRST_HEX, BUILD_CLASS_INFANTRY);
  place_step(nation, nation, side, replacement_code(), BUILD_CLASS_REPLACEMENT);
  place_step(nation, nation, side, BUILD_SEARCH_QUIET_EMPTY, BUILD_CLASS_INFANTRY);
  place_step(nation, nation, side, BUILD_SEARCH_FRONT, BUILD_CLASS_INFANTRY);
  place_step(nation, nation, side, BUILD_SEARCH_REAR, BUILD_CLASS_AIRBORNE);
  for (int p = 1; p <= count; p++) {
    int o = positions[p];
    if (o == 0 || o == nation) continue;
    collect_objective_hexes(objective_list, o);
    place_step(nation, o, side, infantry_code(o, nation, side), BUILD_CLASS_INFANTRY);
    place_step(nation, o, side, BUILD_SEARCH_FRONT, BUILD_CLASS_INFANTRY);
    place_step(nation, o, side, replacement_code(), BUILD_CLASS_REPLACEMENT);
    place_step(nation, o, side, BUILD_SEARCH_REAR, BUILD_CLASS_AIRBORNE);
  }
  // Refilled because the objective loop left objective_list holding the last objective's hexes.
  fill_home_list(nation);
  place_step(nation, nation, side, BUILD_SEARCH_QUIET_EMPTY, BUILD_CLASS_ARMOR);
  place_step(nation, nation, side, BUILD_SEARCH_FRONT, BUILD_CLASS_ARMOR);
  place_step(nation, nation, side, BUILD_SEARCH_AIR, BUILD_CLASS_AIR);
  for (int p = 1; p <= count; p++) {
    int o = positions[p];
    if (o == 0 || o == nation) continue;
    collect_objective_hexes(objective_list, o);
    bool open = objective_open_to_nation(nation, objective_defender(o));
    int code = open && priority_table(side)[o].kind == PRIORITY_CONQUER ? BUILD_SEARCH_FRONT : BUILD_SEARCH_QUIET_EMPTY;
    place_step(nation, o, side, code, BUILD_CLASS_ARMOR);
    place_step(nation, o, side, BUILD_SEARCH_FRONT, BUILD_CLASS_ARMOR);
    place_step(nation, o, side, BUILD_SEARCH_AIR, BUILD_CLASS_AIR);
  }
  // Fleets search the nation's objective sea hexes.
  collect_objective_sea_hexes(home_list, nation);
  objective_list = home_list;
  place_step(nation, nation, side, BUILD_SEARCH_PORT, BUILD_CLASS_FLEET);
}

bool us_counter_fits(const stack_rec& u, int size, int build_class) {
  // Only a counter already earmarked with an Allied goal qualifies, whatever that goal is.
  if (!u.type || u.allied_goal == 0) return false;
  if (build_class == BUILD_CLASS_FLEET) return u.kind == KIND_NAVAL && u.type->naval_factors == size;
  return u.kind != KIND_NAVAL && (u.kind == KIND_AIR ? 0 : u.type->category) == build_class && u.type->factors == size;
}

// The United States builds into its box: the pick places the head counter
// of the slot, which takes the earmark so that one earmark buys one
// counter. The guard passes over a counter whose placement changed nothing.
bool ai_place_us_unit(int size, int build_class, progress_guard& guard) {
  for (int slot = 0; slot < POOL_SLOT_COUNT; slot++) {
    stack_rec* head = nation_table[NATION_USA].pool[slot];
    if (!head || guard.tried(head)) continue;
    for (stack_rec* u = head; u; u = u->next) {
      // The United States' cost is checked against BRPs alone, with no spending limit.
      if (!us_counter_fits(*u, size, build_class) || unit_build_cost(u) > nation_table[NATION_USA].brps) continue;
      if (build_class == BUILD_CLASS_FLEET) {
        u->allied_goal = 0;
      } else {
        pool_unit_for_objective(u->allied_goal, NATION_USA, slot, SIDE_ALLIES);
        new_sr_order(head);
      }
      // The head is recorded before the placement so that a replay that changes nothing leaves it
      // tried, and the outer while loop ends on false.
      guard.before(head, -1, -1);
      queue_place_unit(slot, 0, 0);
      build_hex_from_home = 0;
      replay_queued_input_now();
      return guard.replay_made_progress();
    }
  }
  return false;
}

bool ai_place_us_unit_of_class(int build_class, progress_guard& guard) {
  if (build_class == BUILD_CLASS_FLEET) return ai_place_us_unit(9, build_class, guard);
  if (build_class == BUILD_CLASS_AIR) return ai_place_us_unit(1, build_class, guard);
  for (int size = 6; size >= 1; size--)
    if (ai_place_us_unit(size, build_class, guard)) return true;
  return false;
}

void ai_place_us_builds() {
  progress_guard guard;
  // Each class is placed until a pass places nothing, in this order, before the next class starts.
  for (int build_class : {BUILD_CLASS_REPLACEMENT, BUILD_CLASS_INFANTRY, BUILD_CLASS_ARMOR, BUILD_CLASS_AIRBORNE,
                          BUILD_CLASS_AIR, BUILD_CLASS_FLEET})
    while (ai_place_us_unit_of_class(build_class, guard)) {
    }
}

// Returns the first hex in list order that is acceptable and passes the filter; a null filter asks
// only for acceptability.
bool scan_list(const candidate_hex_list& list, int nation, int objective, int side, int code, int build_class,
               bool (*front)(int, int, int, int), int& x, int& y) {
  for (int i = 0; i < list.count; i++)
    if (build_hex_acceptable(list.x[i], list.y[i], nation, objective, side, code, build_class) &&
        (!front || front(list.x[i], list.y[i], nation, objective))) {
      x = list.x[i], y = list.y[i];
      return true;
    }
  return false;
}

bool find_front_hex(int nation, int objective, int side, int code, int build_class, int& x, int& y) {
  auto in = [&](const candidate_hex_list& list, bool (*front)(int, int, int, int)) {
    return scan_list(list, nation, objective, side, code, build_class, front, x, y);
  };
  // Objective hexes are tried with each filter from the closest to the front to none at all; the
  // exposed filter applies only to the Allies.
  bool allies = phasing_side == SIDE_ALLIES;
  if (in(objective_list, build_hex_on_front) || in(objective_list, build_hex_near_front) ||
      in(objective_list, build_hex_behind_front) || (allies && in(objective_list, build_hex_exposed)) ||
      in(objective_list, nullptr))
    return true;
  // Set before the home scans so a success returns with the flag already 1; it is cleared again
  // when nothing is found.
  build_hex_from_home = 1;
  // Only the Soviet Union tries the front filters on its home hexes.
  if (nation == NATION_USSR && (in(home_list, build_hex_on_front) || in(home_list, build_hex_behind_front))) return true;
  if (allies && in(home_list, build_hex_exposed)) return true;
  if (in(home_list, nullptr)) return true;
  build_hex_from_home = 0;
  return false;
}

bool find_capacity_hex(const candidate_hex_list& list, int nation, int objective, int side, int code, int build_class,
                       int& x, int& y) {
  for (int i = 0; i < list.count; i++) {
    int hx = list.x[i], hy = list.y[i];
    if (!build_hex_acceptable(hx, hy, nation, objective, side, code, build_class)) continue;
    // A fleet needs more than 8 naval room; any other class needs some air room.
    bool room = build_class == BUILD_CLASS_FLEET ? naval_capacity_left(hx, hy) > 8 : air_capacity_left(hx, hy, nation) > 0;
    if (room) {
      x = hx, y = hy;
      return true;
    }
  }
  return false;
}

}  // namespace

bool build_marked_for_redeploy(int x, int y, int objective) {
  // Only on turn 2: objective 16 anywhere, or objective 15 on German-owned hexes with x below 24.
  if (turn_number != 2) return false;
  return objective == 16 || (objective == 15 && hex_owner(hex_at(x, y)) == NATION_GERMANY && x < 24);
}

bool ai_find_build_hex(int nation, int objective, int side, int code, int build_class, int& x, int& y) {
  // The search only reads the map: a hex asked again is answered from
  // memory, and a hex a failed search reached fails at once.
  kept_supply_answers supply_answers;
  supply_sweep sweep;
  switch (code) {
    case BUILD_SEARCH_FRONT: case BUILD_SEARCH_REAR: case BUILD_SEARCH_QUIET_EMPTY: case BUILD_SEARCH_EMPTY:
      return find_front_hex(nation, objective, side, code, build_class, x, y);
    case BUILD_SEARCH_EMPTY_EITHER:
      if (scan_list(objective_list, nation, objective, side, code, build_class, nullptr, x, y)) return true;
      if (!scan_list(home_list, nation, objective, side, code, build_class, nullptr, x, y)) return false;
      build_hex_from_home = 1;
      return true;
    // Only the objective's first listed hex is ever tried.
    case BUILD_SEARCH_FIRST_HEX:
      if (objective_list.count == 0 ||
          !build_hex_acceptable(objective_list.x[0], objective_list.y[0], nation, objective, side, code, build_class))
        return false;
      x = objective_list.x[0], y = objective_list.y[0];
      return true;
    case BUILD_SEARCH_AIR:
      if (!find_capacity_hex(objective_list, nation, objective, side, code, build_class, x, y)) {
        if (!find_capacity_hex(home_list, nation, objective, side, code, build_class, x, y)) return false;
        build_hex_from_home = 1;
      }
      // Only air counters are moved on toward the enemy; airborne keeps the capacity hex.
      if (build_class == BUILD_CLASS_AIR) nearest_build_hex(x, y, nation, objective, side, code, build_class);
      return true;
    // A port found in home_list does not set build_hex_from_home.
    case BUILD_SEARCH_PORT:
      return find_capacity_hex(objective_list, nation, objective, side, code, build_class, x, y) ||
             find_capacity_hex(home_list, nation, objective, side, code, build_class, x, y);
    // Any other code finds no hex.
    default: return false;
  }
}

void ai_place_builds(int nation, int side) {
  // The United States ignores side and always builds for the Allies.
  if (nation == NATION_USA)
    ai_place_us_builds();
  else
    place_nation_builds(nation, side);
}

bool hex_has_replacement_unit(int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_REPLACEMENT) return true;
  return false;
}
