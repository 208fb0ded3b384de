/*
 * Drives a computer side's planning for its player turn and for the end of its scripted set-up.
 * plan_turn clears the side's unit goals, postures, factor tallies, front options and war plan. It
 * measures enemy forces and force levels, passes them to the side's strategy, and reports the
 * resulting immediate goals. On the Axis opening turn no plan runs. The preset postures written by
 * axis_plan_after_setup stand instead, and they set front options directly without paying from any
 * budget or spending limit.
 */
#include "ai_planner/plans/turn_plan.h"

#include "ai_planner/objectives/force_levels.h"
#include "ai_planner/objectives/force_tallies.h"
#include "ai_planner/plans/plan_choice.h"
#include "ai_planner/plans/planner_calls.h"
#include "ai_planner/plans/turn_strategy.h"
#include "ai_planner/priorities/goal_reports.h"
#include "ai_planner/priorities/priorities.h"
#include "model/rules/map_tallies.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"

namespace {

// Resets every entry 0..42, including entry 0's stray-unit factors, but keeps precedence, kind and
// first_sweep, so the ranking survives. Front options and the war plan are zeroed as well.
void clear_assignments(int side) {
  for (int k = 0; k < PRIORITY_ENTRIES; ++k) {
    priority_rec& p = priority_table(side)[k];
    p.posture = POSTURE_NONE;
    p.infantry_factors = p.armor_factors = p.air_factors = 0;
    p.naval_factors = p.airborne_factors = p.replacement_factors = 0;
  }
  clear_front_and_war_plans(side);
}

void plan_turn(int side) {
  planner_calls.show_message(side == SIDE_ALLIES ? 29 : 32);
  clear_unit_goals(side);
  clear_assignments(side);
  // These tables live only for this call. measure_side_forces fills them before either strategy
  // reads them.
  enemy_force_rec enemy[FORCE_ENTRIES];
  force_level_rec levels[FORCE_ENTRIES];
  measure_side_forces(side, enemy, levels);
  if (side == SIDE_ALLIES) {
    allied_plan_strategy(enemy, levels);
    show_allied_immediate_goals();
  } else {
    axis_plan_strategy(enemy, levels);
    show_axis_immediate_goals();
  }
}

// Fields follow the initializer order: objective, posture, then infantry, armor, air, naval and
// airborne factors. Replacement factors are not set, so they stay at the zero left by the clear.
struct preset_row {
  int objective, posture, infantry, armor, air, naval, airborne;
};

void apply_preset(const preset_row* rows, int count) {
  // The clear must come first, because it also zeroes the front options that the lines below then
  // set.
  axis_clear_assignments();
  for (int i = 0; i < count; ++i) {
    priority_rec& p = axis_priorities[rows[i].objective];
    p.posture = rows[i].posture;
    p.infantry_factors = rows[i].infantry;
    p.armor_factors = rows[i].armor;
    p.air_factors = rows[i].air;
    p.naval_factors = rows[i].naval;
    p.airborne_factors = rows[i].airborne;
  }
  // Every preset gets the same fronts: Germany attacks in the East and holds Attrition West and
  // Med, while Italy passes East and West and holds Attrition in the Med.
  auto& plan = side_front_options(SIDE_AXIS);
  plan[NATION_GERMANY][PLAN_FRONT_EAST] = OPTION_OFFENSIVE;
  plan[NATION_GERMANY][PLAN_FRONT_WEST] = OPTION_ATTRITION;
  plan[NATION_GERMANY][PLAN_FRONT_MED] = OPTION_ATTRITION;
  plan[NATION_ITALY][PLAN_FRONT_EAST] = OPTION_PASS;
  plan[NATION_ITALY][PLAN_FRONT_WEST] = OPTION_PASS;
  plan[NATION_ITALY][PLAN_FRONT_MED] = OPTION_ATTRITION;
}

// Turn 2 in 1939 and campaign games, turn 12 in 1942. Any other scenario, including 1944, has no
// opening turn, which matches axis_plan_after_setup writing presets only for those scenarios.
bool axis_opening_turn() {
  if (scenario == SCENARIO_1939 || scenario == SCENARIO_CAMPAIGN) return turn_number == 2;
  return scenario == SCENARIO_1942 && turn_number == 12;
}

}  // namespace

void allied_clear_assignments() { clear_assignments(SIDE_ALLIES); }
void axis_clear_assignments() { clear_assignments(SIDE_AXIS); }

void allied_plan_turn() { plan_turn(SIDE_ALLIES); }

// The opening Axis turn plays on the set-up presets.
void axis_plan_turn() {
  if (!axis_opening_turn()) plan_turn(SIDE_AXIS);
}

void allied_plan_after_setup() {
  planner_calls.show_message(23);
  tally_naval_factors();
  // Air is broken up only when the side is planned by the computer. The naval tally runs either
  // way.
  if (computer_planning(allied_computer_mode)) planner_calls.break_up_side_air(SIDE_ALLIES);
}

void axis_plan_after_setup() {
  planner_calls.show_message(26);
  tally_naval_factors();
  if (!computer_planning(axis_computer_mode)) return;
  planner_calls.break_up_side_air(SIDE_AXIS);
  if (scenario == SCENARIO_1939 || scenario == SCENARIO_CAMPAIGN) {
    axis_preset_postures_1939();
    show_axis_immediate_goals();
  } else if (scenario == SCENARIO_1942) {
    axis_preset_postures_1942();
    show_axis_immediate_goals();
  }
}

void axis_preset_postures_1939() {
  // For example, the first row gives objective 15 a Normal Attack with 9 infantry, 16 armor and 20
  // air factors.
  static const preset_row rows[] = {
      {15, POSTURE_NORMAL_ATTACK, 9, 16, 20, 0, 0}, {10, POSTURE_MINIMUM_DEFENSE, 3, 0, 0, 0, 0},
      {1, POSTURE_MINIMUM_DEFENSE, 12, 0, 0, 0, 0}, {5, POSTURE_MINIMUM_DEFENSE, 0, 0, 0, 18, 0},
      {6, POSTURE_NORMAL_DEFENSE, 2, 2, 10, 36, 0}, {29, POSTURE_NORMAL_DEFENSE, 9, 0, 0, 0, 0},
      {35, POSTURE_MINIMUM_DEFENSE, 1, 0, 0, 0, 0}};
  // The row count comes from the array size, so adding a row needs no other change.
  apply_preset(rows, static_cast<int>(sizeof rows / sizeof rows[0]));
}

void axis_preset_postures_1942() {
  static const preset_row rows[] = {
      {4, POSTURE_BEST_ATTACK, 31, 0, 23, 0, 0},     {42, POSTURE_BEST_ATTACK, 30, 28, 0, 0, 0},
      {41, POSTURE_BEST_ATTACK, 30, 0, 0, 0, 0},     {20, POSTURE_MINIMUM_DEFENSE, 3, 0, 1, 0, 0},
      {14, POSTURE_MINIMUM_DEFENSE, 3, 0, 0, 9, 0},  {12, POSTURE_MINIMUM_DEFENSE, 1, 0, 0, 0, 0},
      {10, POSTURE_MINIMUM_DEFENSE, 2, 0, 0, 0, 0},  {16, POSTURE_MINIMUM_DEFENSE, 3, 0, 0, 0, 0},
      {11, POSTURE_NORMAL_DEFENSE, 7, 0, 0, 0, 0},   {8, POSTURE_MINIMUM_DEFENSE, 3, 0, 0, 0, 0},
      {6, POSTURE_NORMAL_DEFENSE, 11, 0, 10, 54, 0}, {29, POSTURE_NORMAL_DEFENSE, 11, 8, 0, 0, 2},
      {35, POSTURE_MINIMUM_DEFENSE, 1, 0, 0, 0, 0}};
  apply_preset(rows, static_cast<int>(sizeof rows / sizeof rows[0]));
}
