#include "ai_operations/economy/supply_answers.h"

#include "ai_operations/turn/replay.h"
#include "model/map/hex_geometry.h"
#include "model/map/supply_rules.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/attrition_fronts.h"
#include "operations/naval/sea_areas.h"
#include "strategy/production/construction.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"

namespace {

// The nationality rules of the fleet-supply run in hand: British and French
// runs leave out Soviet fleets and units, Soviet runs take only Soviet ones,
// and before turn 12 a run for Britain does not carry French units while
// France holds Paris.
int supply_excludes_french = 0;
int supply_nation_rule = 0;
constexpr int RULE_NO_SOVIETS = 4;
constexpr int RULE_SOVIETS_ONLY = 70;

constexpr int PARIS_X = 13, PARIS_Y = 14;
constexpr int TANGIERS_X = 3, TANGIERS_Y = 27;
constexpr int NATION_SPAIN = 17;  // Tangiers supplies only Spanish units

bool runs_for_minor_ally(int nation) {
  int order = nation_table[nation].setup_order;
  return order == ORDER_ALLIED_MINOR || order == ORDER_AXIS_MINOR;
}

void set_fleet_supply_rules(int nation) {
  if (nation_side(nation) == SIDE_AXIS) return;
  if (turn_number < 12 && nation != NATION_FRANCE && hex_controller(hex_at(PARIS_X, PARIS_Y)) == NATION_FRANCE)
    supply_excludes_french = 1;
  supply_nation_rule = nation == NATION_USSR ? RULE_SOVIETS_ONLY : RULE_NO_SOVIETS;
}

bool fleet_nation_allowed(int nationality) {
  if (supply_nation_rule == RULE_NO_SOVIETS && nationality == NATION_USSR) return false;
  if (supply_nation_rule == RULE_SOVIETS_ONLY && nationality != NATION_USSR) return false;
  return true;
}

bool unit_nation_allowed(int nationality) {
  if (nation_side(nationality) == SIDE_AXIS) return true;
  if (supply_excludes_french && nationality == NATION_FRANCE) return false;
  return fleet_nation_allowed(nationality);
}

// The hex's first out-of-supply unit that the guard has not given up on,
// brought to the top; nullptr when none.
stack_rec* pick_unsupplied_unit(int x, int y, progress_guard& guard, bool extra) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->supply != SUPPLY_OUT || guard.tried(u)) continue;
    if (extra ? !unit_nation_allowed(u->nationality) : runs_for_minor_ally(u->controller)) continue;
    return bring_unit_to_top(u, x, y) ? u : nullptr;
  }
  return nullptr;
}

bool port_takes_supply(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  return (h.terrain_word & HEX_PORT) || hex_has_bridgehead(x, y) || hex_landform(h) == LAND_ISLAND ||
         (x == TANGIERS_X && y == TANGIERS_Y);
}

bool port_friendly_to(int x, int y, const stack_rec& unit) {
  int c = hex_controller(hex_at(x, y));
  return c == unit.controller || (c == NATION_VICHY && nation_side(unit.controller) == SIDE_AXIS) ||
         relation_nibble(c, unit.controller) == REL_ALLIED;
}

bool find_supply_port(int x, int y, const stack_rec& unit, int& px, int& py) {
  int holder = hex_controller(hex_at(x, y));
  if (nation_side(holder) != phasing_side && !(holder == NATION_VICHY && phasing_side == SIDE_AXIS)) return false;
  for (int i = 0; i < MAP_COLUMNS; i++)
    for (int j = 0; j < MAP_ROWS; j++) {
      if (!port_takes_supply(i, j) || !port_friendly_to(i, j, unit)) continue;
      if (i == TANGIERS_X && j == TANGIERS_Y && unit.nationality != NATION_SPAIN) continue;
      if (!supply_path_between(x, y, i, j, unit.controller, unit.nationality)) continue;
      px = i, py = j;
      return true;
    }
  return false;
}

bool find_supply_fleet(int px, int py, int nation, int& fx, int& fy) {
  int port_fronts = static_cast<int>(hex_water_fronts(hex_at(px, py)));
  for (int i = 0; i < MAP_COLUMNS; i++)
    for (int j = 0; j < MAP_ROWS; j++) {
      if ((i == px && j == py) || !sea_areas_connect(static_cast<int>(hex_water_fronts(hex_at(i, j))), port_fronts))
        continue;
      for (stack_rec* u = hex_at(i, j).units; u; u = u->next)
        if (u->outline && u->kind == KIND_NAVAL && fleet_nation_allowed(u->nationality) &&
            french_supply_path_ok(i, j, nation)) {
          if (!bring_unit_to_top(u, i, j)) return false;
          fx = i, fy = j;
          return true;
        }
    }
  return false;
}

int fleet_capacity(const stack_rec& fleet) {
  return fleet.supply_capacity >= 1 ? fleet.supply_capacity : (fleet.type ? fleet.type->naval_factors : 0);
}

// Further units of the run, from column x on, while the fleet has room.
void supply_further_units(int x, int px, int py, int capacity, progress_guard& guard) {
  for (int x2 = x; x2 < MAP_COLUMNS && capacity > 0; x2++)
    for (int y2 = 0; y2 < MAP_ROWS && capacity > 0; y2++) {
      if (!hex_on_map(x2, y2)) continue;
      while (capacity > 0) {
        stack_rec* u = pick_unsupplied_unit(x2, y2, guard, true);
        if (!u || !supply_path_between(x2, y2, px, py, u->controller, u->nationality)) break;
        guard.before(u, x2, y2);
        queue_hex_click(x2, y2);
        capacity--;
        replay_queued_input_now();
        if (!guard.replay_made_progress()) break;
      }
    }
}

// A fleet still on its run, with room left or with a port or unit refused,
// is let go with Done (and yes to ending its run): otherwise the step's own
// Done would only put the fleet back and the step would wait for ever.
void end_fleet_run() {
  const movement_work_rec* work = movement_work();
  if (!work || !work->selected_unit) return;
  queue_done_key();
  queue_yes_no_key(1);
  replay_queued_input_now();
}

// One run: the fleet, the port and the unit, then as many more as it holds.
void supply_by_fleet(stack_rec& unit, int x, int y, progress_guard& guard) {
  int px = 0, py = 0, fx = 0, fy = 0;
  set_fleet_supply_rules(unit.controller);
  if (!find_supply_port(x, y, unit, px, py) || !find_supply_fleet(px, py, unit.controller, fx, fy)) {
    // Nothing was queued: the guard counts the unit as tried.
    guard.before(&unit, x, y);
    guard.replay_made_progress();
    return;
  }
  int capacity = fleet_capacity(*hex_at(fx, fy).units) - 1;
  guard.before(&unit, x, y);
  queue_hex_click(fx, fy);
  queue_hex_click(px, py);
  queue_hex_click(x, y);
  replay_queued_input_now();
  if (!guard.replay_made_progress()) capacity = 0;
  supply_further_units(x, px, py, capacity, guard);
  end_fleet_run();
}

}  // namespace

void ai_run_fleet_supply() {
  supply_excludes_french = supply_nation_rule = 0;
  // A unit the handlers keep out of supply, or that no port and fleet
  // serve, is given up on so that the rescan of its hex ends.
  progress_guard guard;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      if (!hex_on_map(x, y)) continue;
      while (stack_rec* unit = pick_unsupplied_unit(x, y, guard, false)) supply_by_fleet(*unit, x, y, guard);
    }
  queue_ai_done();
}

namespace {

constexpr int AFRICA_FIRST_COLUMN = 3, AFRICA_FIRST_ROW = 10;

// The unit marked for Africa supply that costs most to rebuild and still
// fits the factors left; the first found wins ties.
stack_rec* pick_africa_supply_unit(int left, int& bx, int& by) {
  stack_rec* best = nullptr;
  int best_cost = 0;
  for (int x = AFRICA_FIRST_COLUMN; x < MAP_COLUMNS; x++)
    for (int y = AFRICA_FIRST_ROW; y < MAP_ROWS; y++)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        if (u->supply != SUPPLY_AFRICA || !u->outline || unit_factors(u) > left) continue;
        int cost = unit_build_cost(u);
        if (cost > best_cost) best = u, best_cost = cost, bx = x, by = y;
      }
  return best;
}

}  // namespace

void ai_supply_africa() {
  int left = africa_supply_left;
  progress_guard guard;
  while (left > 0) {
    int x = 0, y = 0;
    stack_rec* unit = pick_africa_supply_unit(left, x, y);
    if (!unit || !bring_unit_to_top(unit, x, y)) break;
    guard.before(unit, x, y);
    queue_hex_click(x, y);
    replay_queued_input_now();
    // A refused click would pick the same unit for ever.
    if (!guard.replay_made_progress()) break;
    left -= unit_factors(unit);
  }
  queue_done_key();
  if (left != 0) queue_yes_no_key(0);
}

// The step asks whether more factors are to be supplied while some are
// left: the computer has chosen all it wanted.
void ai_finish_africa_supply() {
  queue_done_key();
  if (africa_supply_left_second != 0) queue_yes_no_key(0);
}
