/*
 * Runs the phasing side's strategic redeployment as queued clicks. ai_redeploy_by_priority clears
 * or keeps the units' marks, plays the scripted opening moves, then makes four passes over the
 * objectives in precedence order. For each objective that has a serving major, ai_sr_for_objective
 * orders the objective's hexes by threat. Each serving major, in SERVING_ORDER, then moves units
 * class by class through ai_sr_one_unit, and the clicks are replayed after every unit.
 */
#include "ai_operations/redeployment/redeployment.h"

#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/redeployment/sea_redeployment.h"
#include "ai_operations/redeployment/sr_search.h"
#include "ai_operations/turn/replay.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/priorities/priorities.h"
#include "model/map/hex_geometry.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/idle.h"
#include "model/state/land_neighbours.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/redeploy_work.h"
#include "model/state/units.h"
#include "strategy/redeployment/sr_allowances.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

namespace {

// One class of unit the search is run for: its category, its search rule, and whether it also runs
// while sr_first_pass is 1.
struct unit_class {
  int category, rule;
  bool first_pass;
};
// Airborne, armour, infantry, air, replacements.
constexpr unit_class classes[] = {{CATEGORY_AIRBORNE, SR_SEARCH_AIRBORNE, false},
                                  {CATEGORY_ARMOR, SR_SEARCH_FRONT, true},
                                  {CATEGORY_INFANTRY, SR_SEARCH_FRONT, true},
                                  {0, SR_SEARCH_PLAIN, false},
                                  {CATEGORY_REPLACEMENT, SR_SEARCH_REPLACEMENT, true}};
// The order in which the serving majors move their units for an objective.
constexpr int SERVING_ORDER[] = {NATION_BRITAIN, NATION_FRANCE, NATION_USA, NATION_USSR, NATION_GERMANY, NATION_ITALY};

void reset_cursors(const unit_class& c) {
  // Every class starts from pick column 0 and list cursor 0 for both m. The front rule also
  // restarts its second-line, any and port cursors, and the front and replacement rules restart
  // their exposed cursor.
  sr_pick_column = 0;
  for (int m = 0; m < 2; m++) {
    sr_list_cursor[m] = 0;
    if (c.rule == SR_SEARCH_FRONT) sr_second_line_cursor[m] = sr_any_cursor[m] = sr_port_column[m] = 0;
    if (c.rule == SR_SEARCH_FRONT || c.rule == SR_SEARCH_REPLACEMENT) sr_exposed_cursor[m] = 0;
  }
}

// Flags the majors that serve the objective, indexed by nation from 1 to NATION_ITALY. It then
// clears any major with no redeployment left, and clears Italy on two fixed turns.
void serving_majors(int objective, int side, std::int32_t flags[7]) {
  ai_nations_for_objective(side, flags, objective);
  for (int m = 1; m <= NATION_ITALY; m++)
    if (sr_left_of(m) == 0) flags[m] = 0;
  if (turn_number == 2 && axis_computer_mode == 1) flags[NATION_ITALY] = 0;
  if (turn_number == 12 && scenario == SCENARIO_1942) flags[NATION_ITALY] = 0;
}

// Picks the objective whose hexes are listed: for the Axis, 41 and 42 list the USSR's hexes; for
// the Allies, 30 lists 29's hexes.
int list_objective(int objective, int side) {
  if (side == SIDE_AXIS && (objective == 41 || objective == 42)) return NATION_USSR;
  if (side == SIDE_ALLIES && objective == 30) return 29;
  return objective;
}

// The side's hex: its top unit's controlling nation is of the side.
stack_rec* side_top(int x, int y, int side) {
  stack_rec* top = hex_at(x, y).units;
  return top && nation_table[top->controller].setup_order == side ? top : nullptr;
}
int top_goal(const stack_rec* top, int side) { return side == SIDE_AXIS ? top->axis_goal : top->allied_goal; }

// Looks one step out: an adjacent enemy, or a neighbour that passes the line test.
// hex_quiet_for_objective looks a step further, so a hex can be neither near a threat nor quiet.
bool hex_near_threat(int x, int y, int nation, int goal) {
  if (enemy_adjacent(nation, x, y, false)) return true;
  return some_neighbour(x, y, true, [&](int nx, int ny) { return ai_line_hex_test(nation, nx, ny, goal); });
}

template <typename Each>
void each_side_hex(int side, Each each) {
  // Clears the message line, then visits the side's hexes column by column and row by row.
  set_message_line("");
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      if (stack_rec* top = side_top(x, y, side)) each(x, y, top);
}

void ai_clear_sr_markers(int side) {
  // Nothing is cleared on the Axis's turn 2.
  if (turn_number == 2 && side == SIDE_AXIS) return;
  each_side_hex(side, [&](int x, int y, stack_rec* top) {
    // Quietness is judged once for the whole stack, by the top unit's controller and goal. In a
    // quiet hex every unit keeps its orders and loses its turn flags; in any other hex every
    // unit's orders are freed.
    bool quiet = hex_quiet_for_objective(x, y, top->controller, top_goal(top, side));
    for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
      if (quiet)
        u->turn_flags = 0;
      else
        free_unit_orders(u);
  });
}

bool from_here(const stack_rec* u, int x, int y) { return u->origin_x == x && u->origin_y == y; }

void ai_mark_sr_units_2(int side) {
  if (turn_number == 2 && side == SIDE_AXIS) return;
  each_side_hex(side, [&](int x, int y, stack_rec* top) {
    // Only air units already used this turn and still at their origin, in hexes with no threat a
    // step away, get a new redeployment order.
    if (hex_near_threat(x, y, top->controller, top_goal(top, side))) return;
    for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
      if (u->kind == KIND_AIR && u->used != USE_NONE && from_here(u, x, y)) new_sr_order(u);
  });
}

void ai_mark_sr_in_quiet_hexes(int side) {
  each_side_hex(side, [&](int x, int y, stack_rec* top) {
    // Every unit still at its origin in a quiet hex gets a new order; unlike the other markings,
    // this one has no turn-2 exception.
    if (!hex_quiet_for_objective(x, y, top->controller, top_goal(top, side))) return;
    for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
      if (from_here(u, x, y)) new_sr_order(u);
  });
}

void run_pass(const int* positions, int count, int side) {
  // positions is read from index 1 up to count, so count must stay below the array's size. Zero
  // entries and objectives with no serving major are skipped.
  for (int p = 1; p <= count; p++)
    if (positions[p] != 0 && objective_has_sr_capacity(positions[p], side)) ai_sr_for_objective(positions[p], side);
}

void opening_moves(int side) {
  if (side == SIDE_ALLIES && scenario == SCENARIO_CAMPAIGN && turn_number == 12) {
    ai_opening_sr_allied_1();
    ai_opening_sr_allied_2();
  }
  if (side == SIDE_ALLIES && scenario == SCENARIO_CAMPAIGN && turn_number == 13) ai_opening_sr_allied_3();
  if (side == SIDE_AXIS && turn_number == 2) {
    ai_sr_for_objective(NATION_POLAND, SIDE_AXIS);
    ai_sr_for_objective(16, SIDE_AXIS);
  }
  if (side == SIDE_AXIS && turn_number == 3) ai_opening_sr_axis_turn3();
}

}  // namespace

bool hex_quiet_for_objective(int x, int y, int nation, int goal) {
  if (enemy_adjacent(nation, x, y, false)) return false;
  return !some_neighbour(x, y, true, [&](int nx, int ny) {
    if (ai_line_hex_test(nation, nx, ny, goal) || enemy_adjacent(nation, nx, ny, false)) return true;
    return some_neighbour(nx, ny, true, [&](int mx, int my) { return ai_line_hex_test(nation, mx, my, goal); });
  });
}

bool objective_has_sr_capacity(int objective, int side) {
  // An objective with no posture takes no units, whatever majors could serve it.
  if (priority_table(side)[objective].posture == POSTURE_NONE) return false;
  std::int32_t flags[7] = {};
  serving_majors(objective, side, flags);
  for (int m = 1; m <= NATION_ITALY; m++)
    if (flags[m]) return true;
  return false;
}

void ai_sr_for_objective(int objective, int side) {
  candidate_hex_list list;
  collect_objective_hexes(list, list_objective(objective, side));
  ai_order_hexes_by_threat(list, side);
  std::int32_t flags[7] = {};
  serving_majors(objective, side, flags);
  for (int major : SERVING_ORDER) {
    if (!flags[major]) continue;
    for (const unit_class& c : classes) {
      // In the first pass only armour, infantry and replacements are searched.
      if (sr_first_pass == 1 && !c.first_pass) continue;
      reset_cursors(c);
      // Each unit picked is marked busy, so the class runs out of units.
      while (sr_left_of(major) > 0 && ai_sr_one_unit(list, major, objective, c.category, c.rule)) replay_sr_clicks();
    }
  }
}

void replay_sr_clicks() {
  replay_queued_input_now();
  redeploy_work_rec* work = redeploy_work();
  // Without a work record or a picked unit, only the queued clicks are replayed.
  if (!work || !work->unit) return;
  bring_unit_to_top(work->unit, work->unit_x, work->unit_y);
  queue_hex_click(work->unit_x, work->unit_y);
  replay_queued_input_now();
}

void ai_redeploy_by_priority() {
  int side = phasing_side;
  int positions[PRIORITY_ENTRIES] = {};
  int count = objectives_by_precedence(side, positions);
  ai_clear_sr_markers(side);
  opening_moves(side);
  // Pass one runs with sr_first_pass set, so only the first-pass classes move; pass two takes
  // every class.
  sr_first_pass = 1;
  run_pass(positions, count, side);
  sr_first_pass = 0;
  run_pass(positions, count, side);
  // Passes three and four each follow clear_all_orders and a fresh marking: first the used air
  // units away from threats, then every unit in a quiet hex.
  clear_all_orders();
  ai_mark_sr_units_2(side);
  run_pass(positions, count, side);
  clear_all_orders();
  ai_mark_sr_in_quiet_hexes(side);
  run_pass(positions, count, side);
  ai_sr_mode = 0;
}
