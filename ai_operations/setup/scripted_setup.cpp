/*
 * Sets up each computer-run nation at the start of a scenario. Each ai_setup_* routine shows its
 * message, sometimes chooses its side's plan and priorities, and queues the nation's scripted list
 * when its side is computer-planned (Poland's list is always queued). It then closes with
 * finish_setup, which replays the queue, places whatever is left and presses Done. Placements are
 * queued as input and only happen when replay_queued_input_now runs; replay_with_goal sets
 * ai_placement_goal_axis first, so each replay runs under that goal. Germany in 1939 and 1942, and
 * nations 10, 12 and 16 in 1942, add route tests or area placements on top of the lists.
 */
#include "ai_operations/setup/scripted_setup.h"

#include <vector>

#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/setup/area_placement.h"
#include "ai_operations/setup/default_placement.h"
#include "ai_operations/setup/setup_lists.h"
#include "ai_operations/setup/setup_placements.h"
#include "ai_operations/turn/input_macros.h"
#include "ai_operations/turn/replay.h"
#include "ai_operations/turn/trace_messages.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/plans/plan_choice.h"
#include "ai_planner/plans/turn_plan.h"
#include "model/map/path_search.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "ui/toolkit/answer_keys.h"


namespace {

// The campaign uses the 1939 lists and plans too, so both scenarios count as 1939 here.
bool scenario_1939() { return scenario == SCENARIO_1939 || scenario == SCENARIO_CAMPAIGN; }
// Gates the list placements only; the set-up routine still ends in finish_setup, so leftovers are
// placed and Done is pressed even when this is false.
bool allies_place() { return computer_planning(allied_computer_mode); }
bool axis_place() { return computer_planning(axis_computer_mode); }

// Looks up the list under the current scenario's key, with part matched as a substring of the list
// name. An empty part takes the nation's first list, and a missing list queues nothing because
// queue_setup_list returns on null.
void queue_scenario_list(int nation, const char* part = "") {
  queue_setup_list(find_setup_list(scenario_setup_key(), nation, part));
}

// Germany's 1939 goals by hex: the Finnish border, the Western front, the
// home fleet base, and Poland for the rest.
int germany_1939_goal(int x, int y) {
  if (x == 26 && y == 3) return 10;
  if (x == 17 && y >= 14 && y <= 16) return NATION_FRANCE;
  if (x == 18 && y == 9) return NATION_GERMANY;
  return NATION_POLAND;
}

// Only whether a route exists matters, so the returned chain is freed at once and the budget is
// passed in both of its argument places.
bool route_found(int x1, int y1, int x2, int y2, int budget, const candidate_hex_list& list) {
  ai_order_rec* route = find_route(NATION_GERMANY, NATION_GERMANY, x1, y1, x2, y2, budget, list.x, list.y, list.count,
                                   budget);
  const bool found = route != nullptr;
  free_order_chain(route);
  return found;
}

void germany_1939() {
  // Both flags stay up while the fixed list is replayed. scripted_setup_active is lowered before
  // the group list's replay, and replaying_input only after it.
  replaying_input = 1;
  scripted_setup_active = 1;
  const setup_list* fixed = find_setup_list("1939", NATION_GERMANY, "fixed");
  if (fixed)
    for (const setup_list_entry& e : fixed->entries) {
      // Each fixed entry is replayed right after it is queued, so its stacks are placed under the
      // goal germany_1939_goal gives its own hex rather than one goal for the whole list.
      for (int i = 0; i < e.count; ++i) queue_place_unit(e.slot, e.x, e.y);
      replay_with_goal(germany_1939_goal(e.x, e.y));
    }
  ai_placement_goal_axis = NATION_POLAND;
  phasing_side = SIDE_AXIS;
  candidate_hex_list list;
  ai_objective_hex_list(list, NATION_GERMANY);
  ai_order_hexes_by_threat(list, SIDE_AXIS);
  // r2 is only tested when r1 found a route, so a false r2 also covers a failed r1. Example: r1
  // found, r2 not, r3 found gives 'C'; r1 not found gives 'B' whatever r3 is.
  const bool r1 = route_found(25, 16, 25, 13, 6, list);
  const bool r2 = r1 && route_found(25, 10, 25, 13, 4, list);
  const bool r3 = route_found(25, 16, 25, 13, 3, list);
  const char* group[] = {"groupA", "groupB", "groupC"};
  // The letter minus 'A' indexes group: 'A' is 0, 'B' is 1 and 'C' is 2; the chosen list's name
  // only has to contain that word.
  queue_scenario_list(NATION_GERMANY, group[germany_opening_group(r1, r2, r3) - 'A']);
  scripted_setup_active = 0;
  replay_queued_input_now();
  replaying_input = 0;
}

// Germany's 1942 pool holds more kinds of ground counter than its two named
// slots (infantry corps, panzer divisions): the panzer corps and infantry
// divisions follow the named slot of their category, each with a count of
// its own. The air goes largest counters first, each slot with the air
// groups' count.
std::vector<slot_count> slot_and_kin(int named, int count, int category) {
  // The named slot comes first, then every other pool slot whose head is a ground counter of the
  // same category, in slot order, each with the same count. With no work record or no handled
  // nation, only the named slot is returned. Example: slot_and_kin(0, 23, CATEGORY_INFANTRY) gives
  // {0,23} followed by {s,23} for each other infantry-headed slot s.
  std::vector<slot_count> slots{{named, count}};
  const setup_work_rec* work = setup_work();
  if (!work || !work->handled) return slots;
  for (int slot = 0; slot < POOL_SLOT_COUNT; ++slot) {
    const stack_rec* head = work->handled->pool[slot];
    if (slot != named && head && head->kind == KIND_GROUND && head->type && head->type->category == category)
      slots.push_back({slot, count});
  }
  return slots;
}

void germany_1942() {
  ai_placement_goal_axis = NATION_USSR;
  queue_scenario_list(NATION_GERMANY);
  replay_queued_input_now();
  // These vectors are handed by reference to every area placement below, so what one area or pass
  // uses of a slot's count is gone for the later ones.
  std::vector<slot_count> infantry = slot_and_kin(0, 23, CATEGORY_INFANTRY);
  std::vector<slot_count> armor = slot_and_kin(5, 7, CATEGORY_ARMOR);
  std::vector<slot_count> air;
  for (int slot : air_slots_largest_first()) air.push_back({slot, 20});
  // Ground factors already at hex (29,3) after the list's replay decide whether area 41 gets
  // infantry; below 8 it does, under goal 41.
  const int at_murmansk = stack_ground_factors(0, hex_at(29, 3).units);
  if (at_murmansk < 8) {
    ai_placement_goal_axis = 41;
    place_slots_in_area(41, ROLE_LINE, infantry, 1);
  }
  // Air goes to area 41 on pass 3 either way. It runs under goal 41 only if the infantry branch
  // ran; otherwise the goal is still the USSR.
  place_slots_in_area(41, ROLE_AIR, air, 3);
  ai_placement_goal_axis = 42;
  place_slots_in_area(42, ROLE_LINE, infantry, 1);
  place_slots_in_area(42, ROLE_ARMOR, armor, 1);
  place_slots_in_area(42, ROLE_AIR, air, 3);
  ai_placement_goal_axis = NATION_USSR;
  // Infantry and armor alternate pass by pass, so pass 1 of both groups finishes before any pass 2
  // placement.
  for (int pass = 1; pass <= 3; ++pass) {
    place_slots_in_area(NATION_USSR, ROLE_LINE, infantry, pass);
    place_slots_in_area(NATION_USSR, ROLE_ARMOR, armor, pass);
  }
  place_slots_in_area(NATION_USSR, ROLE_AIR, air, 3);
}

}  // namespace

// Entries are queued and replayed one at a time: slot 8's entries under goal 10, all others under
// the USSR. Slot 8 then gets up to 4 more line placements over the USSR front across the three
// passes.
void place_nation_10_on_its_front() {
  if (const setup_list* list = find_setup_list("1942", 10))
    for (const setup_list_entry& e : list->entries) {
      for (int i = 0; i < e.count; ++i) queue_place_unit(e.slot, e.x, e.y);
      replay_with_goal(e.slot == 8 ? 10 : NATION_USSR);
    }
  ai_placement_goal_axis = NATION_USSR;
  place_lines_in_three_passes(NATION_USSR, {{8, 4}});
}

// r1 and r2 true with r3 false is 'B', since 'C' needs r3; any false r1 is 'B' as well.
char germany_opening_group(bool r1, bool r2, bool r3) {
  if (r1 && r2 && r3) return 'A';
  if (r1 && r3 && !r2) return 'C';
  return 'B';
}

// France chooses the Allied plan only in 1939 and the campaign. In any other scenario it places
// nothing from a list, and finish_setup alone places its forces.
void ai_setup_france() {
  show_ai_message(1);
  if (scenario_1939()) {
    choose_allied_plan_at_setup();
    allied_init_priorities();
    if (allies_place()) queue_scenario_list(NATION_FRANCE);
  }
  finish_setup();
}

void ai_setup_britain() {
  show_ai_message(3);
  // Here Britain chooses the Allied plan for 1942, as France does for 1939 and the USA for 1944.
  if (scenario == SCENARIO_1942) {
    choose_allied_plan_at_setup();
    allied_init_priorities();
  }
  if (allies_place()) queue_scenario_list(NATION_BRITAIN);
  finish_setup();
}

void ai_setup_usa() {
  // The dispatcher calls this routine only in 1944, so from there this branch always runs.
  if (scenario == SCENARIO_1944) {
    choose_allied_plan_at_setup();
    allied_init_priorities();
  }
  show_ai_message(2);
  if (allies_place()) queue_scenario_list(NATION_USA);
  finish_setup();
}

void ai_setup_ussr() {
  show_ai_message(4);
  if (allies_place()) {
    queue_scenario_list(NATION_USSR);
    // The list is replayed before allied_plan_after_setup runs; when the Allies are not
    // computer-planned, neither step happens.
    replay_queued_input_now();
    allied_plan_after_setup();
  }
  finish_setup();
}

void ai_setup_germany() {
  show_ai_message(5);
  // In 1939 and the campaign the Axis plan is chosen and settled before any German unit is placed.
  // 1942 chooses no plan here; Italy's routine does it for 1942.
  if (scenario_1939()) {
    choose_axis_plan_at_setup();
    axis_init_priorities();
    axis_plan_after_setup();
    if (axis_place()) germany_1939();
  } else if (scenario == SCENARIO_1942) {
    if (axis_place()) germany_1942();
  } else {
    choose_axis_plan_at_setup();
    axis_init_priorities();
    if (axis_place()) queue_scenario_list(NATION_GERMANY);
  }
  finish_setup();
}

void ai_setup_italy() {
  show_ai_message(7);
  if (scenario == SCENARIO_1942) {
    choose_axis_plan_at_setup();
    axis_init_priorities();
  }
  if (axis_place() && scenario_1939()) {
    // In 1939 and the campaign Italy's list comes in three parts, each replayed at once under its
    // own goal.
    for (auto [part, goal] : {std::pair{"_g6", 6}, {"_g29", 29}, {"_g35", 35}}) {
      queue_scenario_list(NATION_ITALY, part);
      replay_with_goal(goal);
    }
  } else if (axis_place()) {
    queue_scenario_list(NATION_ITALY);
  }
  finish_setup();
}

void ai_setup_poland() {
  show_ai_message(9);
  // Poland's 1939 list is queued regardless of scenario or allies_place; the dispatcher only calls
  // this when the Allies are computer-run.
  queue_setup_list(find_setup_list("1939", NATION_POLAND));
  finish_setup();
}

void ai_setup_free_french() {
  show_ai_message(14);
  if (allies_place()) queue_scenario_list(NATION_FREE_FRENCH);
  finish_setup();
}

void ai_setup_nation_8() {
  show_ai_message(17);
  if (axis_place()) {
    queue_scenario_list(8);
    replay_with_goal(8);
  }
  finish_setup();
}

void ai_setup_nation_10() {
  show_ai_message(15);
  // In 1942 the nation goes to its front through place_nation_10_on_its_front. Otherwise its whole
  // list is replayed before axis_plan_after_setup, so the plan runs after the units are placed.
  if (axis_place() && scenario == SCENARIO_1942) {
    place_nation_10_on_its_front();
    axis_plan_after_setup();
  } else if (axis_place()) {
    queue_scenario_list(10);
    replay_queued_input_now();
    axis_plan_after_setup();
  }
  finish_setup();
}

void ai_setup_nation_12() {
  show_ai_message(18);
  if (axis_place() && scenario == SCENARIO_1942) {
    // Nations 12 and 16 share this 1942 shape: list replayed under their own goal, then line slots
    // over the USSR in three passes, then one air slot on pass 3. Example: {5,1},{6,3} lets slot 5
    // try one placement and slot 6 three, across all passes.
    queue_scenario_list(12);
    replay_with_goal(12);
    ai_placement_goal_axis = NATION_USSR;
    place_lines_in_three_passes(NATION_USSR, {{5, 1}, {6, 3}});
    // A named local is needed because place_slot_in_area takes a non-const reference.
    slot_count air{7, 1};
    place_slot_in_area(NATION_USSR, ROLE_AIR, air, 3);
  } else if (axis_place()) {
    queue_scenario_list(12);
  }
  finish_setup();
}

void ai_setup_nation_16() {
  show_ai_message(16);
  if (axis_place() && scenario == SCENARIO_1942) {
    queue_scenario_list(16);
    replay_with_goal(16);
    ai_placement_goal_axis = NATION_USSR;
    place_lines_in_three_passes(NATION_USSR, {{2, 2}, {3, 4}});
    slot_count air{4, 1};
    place_slot_in_area(NATION_USSR, ROLE_AIR, air, 3);
  } else if (axis_place()) {
    queue_scenario_list(16);
  }
  finish_setup();
}

void ai_setup_vichy() {
  show_ai_message(19);
  if (axis_place()) queue_scenario_list(NATION_VICHY);
  finish_setup();
}
