/*
 * Picks each computer-run side's plan for the coming turn. The fixed scenarios use set plans; the
 * campaign applies a chain of war-state rules in which later matches override earlier ones. Each
 * choice is shown as a numbered message through planner_calls, and a side without a plan first
 * gets its set-up plan. The Axis choice is skipped on the scenario's opening turn.
 */
#include "ai_planner/plans/plan_choice.h"

#include "ai_planner/plans/planner_calls.h"
#include "model/rules/map_tallies.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/russia_counts.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"

namespace {


// Reads nation_table's setup order directly, and gives 0 for a controller outside
// 1..NATION_COUNT-1.
int controller_order(int x, int y) {
  int c = hex_controller(hex_at(x, y));
  return c > 0 && c < NATION_COUNT ? nation_table[c].setup_order : 0;
}

bool gibraltar_axis() { return controller_order(4, 26) == ORDER_AXIS_MAJOR; }
// Hexes (29, 3) and (34, 7) are those of objectives 41 and 42.
bool leningrad_or_moscow(int order) { return controller_order(29, 3) == order || controller_order(34, 7) == order; }
bool leningrad_and_moscow(int order) { return controller_order(29, 3) == order && controller_order(34, 7) == order; }

int campaign_allied_plan(int plan) {
  // Rules run in order and each later match overrides. For example, on turn 13 with Britain
  // holding, plan 2 stands unless an Axis major controls either hex or the USSR's BRPs plus map
  // factors fall under 100, which gives plan 1.
  if (at_war_both_ways(NATION_USSR, NATION_GERMANY) && !nation_conquered(NATION_FRANCE)) plan = ALLIED_PLAN_2;
  if (gibraltar_axis() || side_ground_factors_in_country(NATION_BRITAIN, SIDE_ALLIES) <
                              side_ground_factors_in_country(NATION_BRITAIN, SIDE_AXIS))
    plan = ALLIED_PLAN_1;
  if (turn_number >= 12) plan = ALLIED_PLAN_2;
  if (leningrad_or_moscow(ORDER_AXIS_MAJOR) || nation_table[NATION_USSR].brps + factors_on_map(NATION_USSR) < 100)
    plan = ALLIED_PLAN_1;
  // From turn 20 every earlier rule is overridden by plan 4.
  if (turn_number >= 20) plan = ALLIED_PLAN_4;
  return plan;
}

int campaign_axis_plan(int plan) {
  const bool britain_fallen = nation_conquered(NATION_BRITAIN);
  if (britain_fallen || nation_conquered(NATION_FRANCE)) plan = AXIS_PLAN_6;
  // With Britain fallen, a Soviet recovery gives plan 3 instead of plan 2.
  if (free_siberian_transfer && leningrad_and_moscow(ORDER_ALLIED_MAJOR)) plan = britain_fallen ? AXIS_PLAN_3 : AXIS_PLAN_2;
  if (leningrad_or_moscow(ORDER_ALLIED_MAJOR) && turn_number >= 16) plan = britain_fallen ? AXIS_PLAN_3 : AXIS_PLAN_2;
  if (nation_conquered(NATION_USSR)) plan = AXIS_PLAN_5;
  // From turn 20 the Axis always takes plan 3.
  if (turn_number >= 20) plan = AXIS_PLAN_3;
  return plan;
}

void show_allied_plan() {
  // Indexed by plan; a 0 entry, such as Allied plan 3, shows nothing.
  static const int message[5] = {0, 87, 88, 0, 89};
  if (allied_plan > 0 && allied_plan < 5 && message[allied_plan]) planner_calls.show_message(message[allied_plan]);
}

void show_axis_plan() {
  static const int message[7] = {0, 93, 94, 90, 0, 91, 92};
  if (axis_plan > 0 && axis_plan < 7 && message[axis_plan]) planner_calls.show_message(message[axis_plan]);
}

bool axis_opening_turn() {
  // The opening turn is 12 in 1942, 0 in 1944 and 2 otherwise.
  const int opening = scenario == SCENARIO_1942 ? 12 : scenario == SCENARIO_1944 ? 0 : 2;
  return turn_number == opening;
}

}  // namespace

bool computer_planning(int mode) { return mode == COMPUTER_MODE_LOW || mode == COMPUTER_MODE_HIGH; }

void choose_allied_plan_at_setup() {
  planner_calls.show_message(21);
  allied_plan = scenario == SCENARIO_1942 ? ALLIED_PLAN_2 : scenario == SCENARIO_1944 ? ALLIED_PLAN_4 : ALLIED_PLAN_1;
}

void choose_axis_plan_at_setup() {
  planner_calls.show_message(24);
  axis_plan = scenario == SCENARIO_1942 ? AXIS_PLAN_1 : scenario == SCENARIO_1944 ? AXIS_PLAN_3 : AXIS_PLAN_5;
}

void choose_allied_plan() {
  if (!computer_planning(allied_computer_mode)) return;
  // A side a person set up and handed over later has no plan yet.
  if (allied_plan == 0) choose_allied_plan_at_setup();
  planner_calls.show_message(27);
  switch (scenario) {
    case SCENARIO_1939: allied_plan = ALLIED_PLAN_1; break;
    case SCENARIO_1942: allied_plan = turn_number >= 20 ? ALLIED_PLAN_4 : ALLIED_PLAN_2; break;
    case SCENARIO_1944: allied_plan = ALLIED_PLAN_4; break;
    default: allied_plan = campaign_allied_plan(allied_plan); break;
  }
  show_allied_plan();
}

void choose_axis_plan() {
  // Checked before the computer mode, so on the opening turn not even the messages are shown.
  if (axis_opening_turn()) return;
  if (!computer_planning(axis_computer_mode)) return;
  if (axis_plan == 0) choose_axis_plan_at_setup();
  planner_calls.show_message(30);
  switch (scenario) {
    case SCENARIO_1939:
      // In 1939 the plan stays as it was until France is conquered, then becomes plan 6.
      if (nation_conquered(NATION_FRANCE)) axis_plan = AXIS_PLAN_6;
      break;
    case SCENARIO_1942: axis_plan = AXIS_PLAN_1; break;
    case SCENARIO_1944: axis_plan = AXIS_PLAN_3; break;
    default: axis_plan = campaign_axis_plan(axis_plan); break;
  }
  show_axis_plan();
}
