/*
 * Places units of the nation whose set-up is being handled over one objective's hexes, one
 * replayed pick and click at a time. ai_place_units_in_area builds the objective's hex list,
 * orders it by threat and widens it, then walks it with a placement helper that holds the nation,
 * the pool slot and a reference to the caller's remaining count. The role and pass choose the
 * step: fill empty hexes beside line hexes, put armour beside infantry and in the second ring,
 * stack beside the line, fill the listed hexes themselves, or add air where capacity is left.
 * Every step asks ai_hex_ok_for_placement before it places.
 */
#include "ai_operations/setup/area_placement.h"

#include "ai_operations/movement/hex_tests.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/turn/input_macros.h"
#include "ai_operations/turn/replay.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/objectives/goal_coverage.h"
#include "model/map/hex_geometry.h"
#include "model/map/hex_neighbours.h"
#include "model/map/stacking.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"

namespace {

// Gives 0 when there is no set-up work record, and ai_hex_ok_for_placement then refuses every hex
// because it needs nation 1 or more.
int handled_nation() {
  const setup_work_rec* work = setup_work();
  return work ? work->nation : 0;
}

// The on-map neighbour across a land or crossing hexside.
bool step(int x, int y, int d, int& nx, int& ny) {
  // When the hexside cannot be crossed, nx and ny are left unset, so callers read them only after
  // a true result.
  return hexside_passable(x, y, d, true) && neighbour_on_map(x, y, d, nx, ny);
}

// Shared by one call of ai_place_units_in_area: remaining and list are references to that call's
// objects, so a placement must not outlive the call.
struct placement {
  int objective, nation, slot, side;
  int& remaining;
  const candidate_hex_list& list;

  void place(int x, int y) {
    ai_place_unit_now(x, y, slot);
    // The count drops even when ai_place_unit_now queues nothing for an emptied slot, so the while
    // loops below still end.
    --remaining;
  }

  template <typename Step>
  void around_line_hex(int x, int y, Step step_on) {
    ring_hexes around;
    for (int d = 1; d <= 6; ++d) {
      int nx, ny;
      if (step(x, y, d, nx, ny)) around.add(nx, ny);
    }
    // Keeps only neighbours that are in the widened candidate list, so a unit never goes beyond
    // the objective's hexes.
    around.keep_listed(list);
    for (int i = 0; i < around.count; ++i) step_on(around.xs[i], around.ys[i]);
  }

  // Puts at most one unit in each empty neighbour, with no stacking test because the hex has no
  // ground unit yet.
  void fill_empty_at_line(int x, int y) {
    around_line_hex(x, y, [&](int nx, int ny) {
      if (ai_hex_ok_for_placement(nx, ny, nation, objective, 0) && !hex_has_ground_unit(nx, ny) && remaining > 0)
        place(nx, ny);
    });
  }

  void place_armor_at_line(int x, int y) {
    around_line_hex(x, y, [&](int nx, int ny) {
      // The armour test looks at the line hex (x, y) and not the neighbour, so once armour serving
      // the objective stands next to the line hex, no more armour goes around it.
      if (ai_hex_ok_for_placement(nx, ny, nation, objective, 0) && hex_has_infantry(nx, ny) && remaining > 0 &&
          !hex_has_friendly_with_objective(x, y, objective, nation_side(nation)))
        place(nx, ny);
    });
  }

  void place_second_line(int x, int y) {
    ring_hexes second;
    for (int d = 1; d <= 6; ++d) {
      int nx, ny;
      // The second ring is reached only through neighbours that the nation's side controls, and it
      // keeps only hexes exactly 2 from the line hex.
      if (!step(x, y, d, nx, ny) || nation_side(hex_controller(hex_at(nx, ny))) != nation_side(nation)) continue;
      for (int e = 1; e <= 6; ++e) {
        int mx, my;
        if (step(nx, ny, e, mx, my) && hex_distance(x, y, mx, my) == 2) second.add(mx, my);
      }
    }
    second.keep_listed(list);
    for (int i = 0; i < second.count; ++i) {
      const int mx = second.xs[i], my = second.ys[i];
      // Keeps placing in one hex until the stacking limit is met, the count runs out or the armour
      // test fails.
      while (ai_hex_ok_for_placement(mx, my, nation, objective, 1) && remaining > 0 &&
             hex_has_friendly_with_objective(mx, my, objective, nation_side(nation)))
        place(mx, my);
    }
  }

  void stack_at_line(int x, int y) {
    around_line_hex(x, y, [&](int nx, int ny) {
      // Pass 2 respects stacking, so a neighbour that already holds units takes one more only
      // while the limit allows it.
      if (ai_hex_ok_for_placement(nx, ny, nation, objective, 1) && remaining > 0) place(nx, ny);
    });
  }

  void place_air_in_hex(int x, int y) {
    // Repeats in the same hex while at least 1 of air capacity is left for the nation.
    while (ai_hex_ok_for_placement(x, y, nation, objective, 0) && air_capacity_left(x, y, nation) >= 1 &&
           remaining > 0)
      place(x, y);
  }
};

}  // namespace

// Returns 1 at the first armour ground unit in a side-controlled neighbour whose controller is on
// the side and whose goal covers the objective; the goal is axis_goal for the Axis side and
// allied_goal for any other side.
int hex_has_friendly_with_objective(int x, int y, int objective, int side) {
  for (int d = 1; d <= 6; ++d) {
    int nx, ny;
    if (!step(x, y, d, nx, ny) || nation_side(hex_controller(hex_at(nx, ny))) != side) continue;
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next) {
      if (u->kind != KIND_GROUND || !u->type || u->type->category != CATEGORY_ARMOR) continue;
      if (nation_side(u->controller) != side) continue;
      if (goal_covers_objective(side == SIDE_AXIS ? u->axis_goal : u->allied_goal, objective)) return 1;
    }
  }
  return 0;
}

// The objective argument is not read. The result rests on the controller's side, the minor-ally
// limit, stacking when asked, and one scenario exclusion.
int ai_hex_ok_for_placement(int x, int y, int nation, int, int respect_stacking) {
  if (!hex_in_grid(x, y) || nation < 1 || nation >= NATION_COUNT) return 0;
  const hex_rec& h = hex_at(x, y);
  if (nation_side(hex_controller(h)) != nation_side(nation)) return 0;
  if (nation_table[nation].status == STATUS_MINOR_ALLY && !minor_ally_hex_allowed(x, y, nation)) return 0;
  if (respect_stacking == 1 && stacking_state(nation, x, y) != 0) return 0;
  // In the 1942 scenario, Germany may not place in hexes whose owner is nation 10.
  if (scenario == SCENARIO_1942 && nation == NATION_GERMANY && hex_owner(h) == 10) return 0;
  return 1;
}

void ai_place_unit_now(int x, int y, int slot) {
  // A pick of an emptied slot would land on whatever panel cell now stands
  // where its cell stood (the air cell, or another kind's), placing a unit
  // no one chose or opening the air chooser; nothing is picked instead.
  const setup_work_rec* work = setup_work();
  if (slot >= 0 && slot < POOL_SLOT_COUNT && (!work || !work->handled || !work->handled->pool[slot])) return;
  ai_dispatch_pending = 0;
  queue_place_unit(slot, x, y);
  replay_queued_input_now();
}

void ai_place_units_in_area(int objective, int role, int slot, int& remaining, int side, int pass) {
  const int nation = handled_nation();
  line_test_any_enemy = 0;
  fill_armor_hexes = 1;
  candidate_hex_list list;
  // Passes 1 and 2 use the planner's objective list and pass 3 uses collect_objective_hexes.
  if (pass == 1 || pass == 2)
    ai_objective_hex_list(list, objective);
  else
    collect_objective_hexes(list, objective);
  ai_order_hexes_by_threat(list, side);
  ai_widen_hex_list(list, side);
  placement p{objective, nation, slot, side, remaining, list};
  // Armour on pass 1 against the USSR skips the first 20 threat-ordered hexes; a 25-hex list
  // leaves 5 to try.
  const int first = role == ROLE_ARMOR && pass == 1 && objective == NATION_USSR ? 20 : 0;
  for (int i = first; i < list.count && remaining > 0; ++i) {
    const int x = list.x[i], y = list.y[i];
    // The line test runs only on passes 1 and 2, because pass 3 places on the listed hexes
    // themselves.
    const bool line = (pass == 1 || pass == 2) && ai_line_hex_test(nation, x, y, objective);
    if (role == ROLE_LINE && pass == 1 && line) p.fill_empty_at_line(x, y);
    if (role == ROLE_ARMOR && pass == 1 && line) {
      p.place_armor_at_line(x, y);
      p.place_second_line(x, y);
    }
    if (role == ROLE_LINE && pass == 2 && line) p.stack_at_line(x, y);
    if (role == ROLE_LINE && pass == 3 && ai_hex_ok_for_placement(x, y, nation, objective, 1)) p.place(x, y);
    if (role == ROLE_ARMOR && pass == 3 && ai_hex_ok_for_placement(x, y, nation, objective, 0) &&
        !hex_has_ground_unit(x, y))
      p.place(x, y);
    if (role == ROLE_AIR && pass == 3) p.place_air_in_hex(x, y);
  }
}
