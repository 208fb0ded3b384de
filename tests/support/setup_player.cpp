/*
 * Plays the set-up panel with simulated clicks: it selects a panel cell, then clicks map hexes
 * column by column until the count left to place drops, which is the only sign of success it
 * reads. place_all meets the scenario's garrison requirements first, taking a unit back from
 * elsewhere when one cannot be met. It then places the rest in preferred hexes, then in hexes the
 * nation holds, then in any hex. The placing flag marks the run for callers that pump input
 * meanwhile. The Italian fleet and Murmansk helpers click candidate hexes until the mode or the
 * box's top unit changes.
 */
#include "tests/support/setup_player.h"

#include <functional>
#include <vector>

#include "game/step_dispatch.h"
#include "model/map/hex_geometry.h"
#include "model/map/stacking.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "strategy/production/build_panel.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/windows.h"

namespace {

// Set only around place_all by place_current_nation_forces, which also uses it to refuse a nested
// call; setup_player_busy reads it.
bool placing = false;
bool place_all();

// Negative, so they stand apart from the pool slot numbers in the plans; take_back_one rejects
// them through its slot < 0 test.
constexpr int AIR = -1, FLEET = -2, ANY_GROUND = -3;

using hex_test = std::function<bool(int x, int y)>;

// One garrison rule: count units of cell go into hexes passing where, and place_all tries each
// unit separately.
struct requirement {
  int cell;  // a pool slot of ground units, AIR, FLEET or ANY_GROUND
  hex_test where;
  int count;
};

// The nation list is captured by value, so the test outlives the caller's vector; it passes when
// the hex's owner is any listed nation.
hex_test owned_by(std::vector<int> nations) {
  return [nations](int x, int y) {
    for (int n : nations)
      if (hex_owner(hex_at(x, y)) == n) return true;
    return false;
  };
}
hex_test the_hex(int hx, int hy) {
  return [hx, hy](int x, int y) { return x == hx && y == hy; };
}
// Distance at most 1 takes in the centre hex and the hexes next to it.
hex_test around(int cx, int cy) {
  return [cx, cy](int x, int y) { return hex_distance(cx, cy, x, y) <= 1; };
}
hex_test land_front(unsigned front) {
  return [front](int x, int y) { return (hex_land_fronts(hex_at(x, y)) & front) != 0; };
}
hex_test capital_of(int nation) {
  return [nation](int x, int y) {
    const hex_rec& h = hex_at(x, y);
    return hex_owner(h) == nation && (h.terrain_word & HEX_CAPITAL);
  };
}
// Tries directions 1 to 6 and skips a neighbour that is off the map before reading it.
hex_test next_to_poland() {
  return [](int x, int y) {
    for (int d = 1; d <= 6; d++) {
      int nx = x, ny = y;
      hex_neighbour(nx, ny, d);
      if (hex_on_map(nx, ny) && hex_owner(hex_at(nx, ny)) == NATION_POLAND) return true;
    }
    return false;
  };
}

// What each scenario's garrison rules ask of a nation, as placements.
std::vector<requirement> garrison_plan(int nation) {
  int s = scenario == SCENARIO_CAMPAIGN ? SCENARIO_1939 : scenario;
  std::vector<requirement> plan;
  // Vichy always garrisons that one hex. Nations numbered above LAST_MAJOR garrison their capital,
  // except minor allies outside diplomacy mode.
  if (nation == NATION_VICHY)
    plan.push_back({ANY_GROUND, the_hex(12, 17), 1});
  else if (nation > LAST_MAJOR && (nation_table[nation].status != STATUS_MINOR_ALLY || current_mode == MODE_DIPLOMACY))
    plan.push_back({ANY_GROUND, capital_of(nation), 1});  // a minor ally joining in play holds its capital
  if (s == SCENARIO_1939) {
    switch (nation) {
      case NATION_FRANCE: plan.insert(plan.end(), {{0, owned_by({28, 37, 38}), 1}, {0, owned_by({33}), 1}}); break;
      case NATION_BRITAIN:
        plan.insert(plan.end(), {{2, the_hex(19, 32), 1}, {AIR, the_hex(19, 32), 1}, {AIR, the_hex(4, 26), 1},
                                 {FLEET, the_hex(4, 26), 2}, {2, owned_by({31}), 1}, {2, owned_by({30}), 1},
                                 {5, owned_by({30}), 1}, {FLEET, owned_by({30}), 1}, {AIR, owned_by({30}), 1}});
        break;
      case NATION_USSR:
        plan.insert(plan.end(), {{2, the_hex(29, 3), 1}, {5, the_hex(34, 7), 1}, {3, the_hex(30, 19), 1},
                                 {3, the_hex(34, 14), 1}, {3, the_hex(42, 20), 1}});
        break;
      case NATION_ITALY: plan.insert(plan.end(), {{3, owned_by({35}), 1}, {3, owned_by({29}), 2}}); break;
      default: break;
    }
  } else if (s == SCENARIO_1942) {
    switch (nation) {
      case NATION_BRITAIN:
        plan.insert(plan.end(), {{2, owned_by({33}), 1}, {0, owned_by({29, 30}), 2}, {4, owned_by({30}), 1}});
        break;
      case NATION_USSR:
        plan.insert(plan.end(), {{ANY_GROUND, around(29, 3), 3}, {ANY_GROUND, around(34, 7), 3}});
        break;
      case NATION_GERMANY: plan.insert(plan.end(), {{0, owned_by({29}), 1}, {4, owned_by({29}), 1}}); break;
      case NATION_ITALY: plan.insert(plan.end(), {{3, owned_by({35}), 1}, {3, owned_by({29}), 2}}); break;
      case NATION_VICHY: plan.push_back({0, owned_by({28, 37, 38}), 1}); break;
      default: break;
    }
  } else if (s == SCENARIO_1944 && nation == NATION_BRITAIN) {
    hex_test med = land_front(FRONT_MED);
    plan.insert(plan.end(), {{0, med, 3}, {4, med, 2}, {FLEET, med, 4}});
  }
  return plan;
}

// A neighbour is a Polish hex with Polish ground units in it.
hex_test facing_polish_units() {
  return [](int x, int y) {
    for (int d = 1; d <= 6; d++) {
      int nx = x, ny = y;
      hex_neighbour(nx, ny, d);
      if (!hex_on_map(nx, ny) || hex_owner(hex_at(nx, ny)) != NATION_POLAND) continue;
      for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
        if (u->kind == KIND_GROUND && u->nationality == NATION_POLAND) return true;
    }
    return false;
  };
}

// Where the rest of a nation's forces go first, best first: Germany's 1939
// army faces the Polish army, then Poland and the East.
std::vector<hex_test> preferred_hexes(int nation) {
  // place_all checks these tests in list order. An empty list sends every unit straight to the
  // held-hex pass.
  int s = scenario == SCENARIO_CAMPAIGN ? SCENARIO_1939 : scenario;
  if (s == SCENARIO_1939 && nation == NATION_GERMANY) {
    hex_test east = land_front(FRONT_EAST), poland = next_to_poland();
    // The second test joins two: any East-front hex or any hex touching Poland.
    return {facing_polish_units(), [east, poland](int x, int y) { return east(x, y) || poland(x, y); }};
  }
  return {};
}

// setup_work() is checked for null only in place_current_nation_forces, and every helper below
// assumes it.
setup_work_rec& work() { return *setup_work(); }

void refresh_panel() { redraw_window(WIN_HEX_INFO); }

void click_cell(int cell) {
  int x, y;
  panel_cell_point(cell, &x, &y);
  build_panel_click(WIN_HEX_INFO, x, y, 1);
}

// Gives 0 when the slot is empty or its head has no type, so such slots rank lowest in the air
// choice.
int head_factors(int slot) {
  const stack_rec* head = work().handled->pool[slot];
  return head && head->type ? head->type->factors : 0;
}

// Selects the panel's cell for a pool slot, the air cell (and then the
// largest air type in the chooser) or the fleet cell.
bool select_cell(int cell_kind) {
  refresh_panel();
  setup_work_rec& w = work();
  int target = -1;
  // The air and fleet cells are fixed indices. For a ground slot, the last other cell holding that
  // slot wins.
  if (cell_kind == AIR) target = w.air_cell;
  else if (cell_kind == FLEET) target = w.fleet_cell;
  else
    for (int i = 0; i < w.cell_count; i++)
      if (i != w.air_cell && i != w.fleet_cell && w.cell_slots[i] == cell_kind) target = i;
  if (target < 0 || target >= w.cell_count) return false;
  click_cell(target);
  // selected_cell is 1-based, with 0 meaning none, so this checks that the click selected target.
  if (cell_kind != AIR) return w.selected_cell == target + 1;
  if (!w.factor_chooser) return false;
  int best = -1;
  // With the chooser open, the cell whose pool head has the most factors is clicked; ties keep the
  // earliest cell, and no cells gives false.
  for (int i = 0; i < w.cell_count; i++)
    if (best < 0 || head_factors(w.cell_slots[i]) > head_factors(w.cell_slots[best])) best = i;
  if (best < 0) return false;
  click_cell(best);
  // Success needs the air cell still selected and some factors chosen.
  return w.selected_cell == w.air_cell + 1 && w.chosen_factors > 0;
}

int left_to_place() {
  const nation_rec& n = *work().handled;
  // Air and naval are plain counts, while ground units are counted by walking each ground pool
  // list: 2 air, 1 naval and lists of 3 and 4 give 10.
  int total = n.air_to_place + n.naval_to_place;
  for (const stack_rec* head : n.pool)
    if (head && head->kind == KIND_GROUND) total += unit_list_length(head);
  return total;
}

int first_ground_slot() {
  const nation_rec& n = *work().handled;
  for (int slot = 0; slot < POOL_SLOT_COUNT; slot++)
    if (n.pool[slot] && n.pool[slot]->kind == KIND_GROUND) return slot;
  // Falls back to slot 0 when no ground slot has units.
  return 0;
}

bool place_one(int cell_kind, const hex_test& where) {
  // ANY_GROUND becomes the first non-empty ground slot here, before selection.
  if (cell_kind == ANY_GROUND) cell_kind = first_ground_slot();
  if (!select_cell(cell_kind)) return false;
  // Scans columns, then rows. The first hex whose click lowers left_to_place ends the search with
  // true.
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      if (!hex_on_map(x, y) || !where(x, y)) continue;
      // A refused click keeps the selection; without one a click would
      // take the hex's top unit back.
      if (work().selected_cell == 0 && !select_cell(cell_kind)) return false;
      int before = left_to_place();
      dispatch_hex_click(1, x, y, 1);
      if (left_to_place() < before) return true;
    }
  return false;
}

// With nothing selected (a right click on the panel clears the selection),
// a click on a hex whose top unit is the nation's unit of that slot takes it
// back into the pool.
bool take_back_one(int slot, const hex_test& not_from) {
  // AIR, FLEET and ANY_GROUND cannot be taken back.
  if (slot < 0) return false;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const stack_rec* top = hex_at(x, y).units;
      // Only a hex's top unit counts. Hexes the rule itself wants are skipped, so the unit is
      // pulled from somewhere else.
      if (!top || top->nationality != work().nation || top->slot != slot || not_from(x, y)) continue;
      if ((hex_at(x, y).terrain_word & HEX_CAPITAL) || (x == 12 && y == 17)) continue;  // the capital's garrison stays
      build_panel_click(WIN_HEX_INFO, 240, 406, 2);
      dispatch_hex_click(1, x, y, 1);
      // A non-empty pool list for the slot after the click shows the unit came back.
      if (work().handled->pool[slot]) return true;
    }
  return false;
}

bool held_by_nation(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  return hex_controller(h) == work().nation || hex_owner(h) == work().nation;
}

int next_cell_kind() {
  refresh_panel();
  const setup_work_rec& w = work();
  // Goes through the cells in panel order. The air or fleet cell is returned on reaching it,
  // without checking the air or naval counts.
  for (int i = 0; i < w.cell_count; i++) {
    if (i == w.air_cell) return AIR;
    if (i == w.fleet_cell) return FLEET;
    const stack_rec* head = w.handled->pool[w.cell_slots[i]];
    if (head && head->kind == KIND_GROUND) return w.cell_slots[i];
  }
  return 0;
}

}  // namespace

// unit_list_scroll is the 1-based first shown cell, and four cells are in view. For cell 5 with
// scroll 1, 6 > 4 puts it out of view, so scroll becomes 6 and x = 225 + 50·0 + 15 = 240. Cell 2
// with scroll 1 gives x = 340.
void panel_cell_point(int cell, int* x, int* y) {
  if (cell + 1 < unit_list_scroll || cell + 1 > unit_list_scroll + 3) {
    unit_list_scroll = cell + 1 > 1 ? cell + 1 : 1;
    refresh_panel();
  }
  *x = 225 + 50 * (cell - unit_list_scroll + 1) + 15;
  *y = 406;
}

bool setup_player_busy() { return placing; }

bool place_current_nation_forces() {
  // Refuses a nested call and a missing work record or nation.
  if (placing || !setup_work() || !work().handled) return false;
  placing = true;
  bool placed = place_all();
  placing = false;
  return placed;
}

namespace {

bool place_all() {
  // A failing unit breaks only the inner loop, so the remaining requirements are still tried and
  // the placement goes on.
  for (const requirement& r : garrison_plan(work().nation))
    for (int k = 0; k < r.count; k++)
      // A rule may be met already by the units the scenario stands on the
      // map; else a unit of the slot is taken back from elsewhere first.
      if (!place_one(r.cell, r.where) && !(take_back_one(r.cell, r.where) && place_one(r.cell, r.where))) break;
  const std::vector<hex_test> preferred = preferred_hexes(work().nation);
  // Each pass either places one unit or returns false, so the loop ends.
  while (left_to_place() > 0) {
    int kind = next_cell_kind();
    bool placed = false;
    for (const hex_test& first : preferred)
      if (!placed) placed = place_one(kind, [&](int x, int y) { return held_by_nation(x, y) && first(x, y); });
    if (placed) continue;
    if (place_one(kind, [](int x, int y) { return held_by_nation(x, y); })) continue;
    // Minor allies and some nations of the later scenarios set up in hexes
    // their friends hold.
    if (!place_one(kind, [](int, int) { return true; })) return false;
  }
  return true;
}

}  // namespace

bool place_italian_fleet_in_a_port() {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      // Checked before every hex, so clicking stops once a port has taken the fleet.
      if (current_mode != MODE_ITALIAN_FLEET_PORT) return true;
      const hex_rec& h = hex_at(x, y);
      if (hex_controller(h) == NATION_GERMANY && (h.terrain_word & HEX_PORT)) dispatch_hex_click(1, x, y, 1);
    }
  return current_mode != MODE_ITALIAN_FLEET_PORT;
}

bool send_murmansk_box_unit_home() {
  // The mode is captured so that a change away from it counts as success.
  const int mode = current_mode;
  const stack_rec* unit = hex_at(MURMANSK_BOX_X, MURMANSK_BOX_Y).units;
  if (!unit) return false;
  const int factors = unit_factors(unit);
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      // Done once the mode changes or another unit is on top of the box.
      if (current_mode != mode || hex_at(MURMANSK_BOX_X, MURMANSK_BOX_Y).units != unit) return true;
      const hex_rec& h = hex_at(x, y);
      if (hex_owner(h) != NATION_GERMANY || (x == MURMANSK_BOX_X && y == MURMANSK_BOX_Y)) continue;
      // In the fleet mode a hex needs a port and naval capacity for the unit's factors; otherwise
      // it needs air capacity for the unit's nation.
      bool room = mode == MODE_PLACE_BOX_FLEETS ? (h.terrain_word & HEX_PORT) && naval_capacity_left(x, y) >= factors
                                                : air_capacity_left(x, y, unit->nationality) >= factors;
      if (room) dispatch_hex_click(1, x, y, 1);
    }
  return current_mode != mode || hex_at(MURMANSK_BOX_X, MURMANSK_BOX_Y).units != unit;
}
