// The first ranking of a computer side's priorities, made by its scripted
// set-up once the side's plan is chosen.
#include "ai_planner/plans/plan_choice.h"
#include "ai_planner/plans/planner_calls.h"
#include "ai_planner/priorities/goal_reports.h"
#include "ai_planner/priorities/priorities.h"
#include "ai_planner/priorities/priority_presets.h"
#include "ai_planner/priorities/ranking_rules.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"

// Always clears the Allied ranks, then only a computer-planned side loads its scenario's preset
// and adjusts it by rule. Any scenario other than 1942 or 1944 takes the early plan-1 preset.
void allied_init_priorities() {
  planner_calls.show_message(22);
  clear_priority_ranks(SIDE_ALLIES);
  if (!computer_planning(allied_computer_mode)) return;
  if (scenario == SCENARIO_1942) {
    apply_priority_preset(SIDE_ALLIES, ALLIED_PRESET_PLAN2_LATE);
    rule_lost_to_conquer(SIDE_ALLIES);
    allied_rule_ussr_to_top();
  } else if (scenario == SCENARIO_1944) {
    apply_priority_preset(SIDE_ALLIES, ALLIED_PRESET_PLAN4);
    // In 1944 the secured-to-defend rule runs before the lost-to-conquer rule.
    rule_secured_to_defend(SIDE_ALLIES);
    rule_lost_to_conquer(SIDE_ALLIES);
  } else {
    apply_priority_preset(SIDE_ALLIES, ALLIED_PRESET_PLAN1_EARLY);
  }
  // The Vichy rule runs after whichever preset was loaded, before the ranking is reported.
  allied_rule_vichy_objective();
  show_allied_long_term_goals();
}

// Same shape as the Allied version. The 1942 preset is adjusted by the weak-USSR rule, and the
// 1944 preset by the lost-to-conquer rule.
void axis_init_priorities() {
  planner_calls.show_message(25);
  clear_priority_ranks(SIDE_AXIS);
  if (!computer_planning(axis_computer_mode)) return;
  if (scenario == SCENARIO_1942) {
    apply_priority_preset(SIDE_AXIS, AXIS_PRESET_PLAN1);
    axis_rule_ussr_weak();
  } else if (scenario == SCENARIO_1944) {
    apply_priority_preset(SIDE_AXIS, AXIS_PRESET_PLAN3);
    rule_lost_to_conquer(SIDE_AXIS);
  } else {
    apply_priority_preset(SIDE_AXIS, AXIS_PRESET_PLAN5_PARIS_ALLIED);
  }
  axis_rule_vichy_objective();
  show_axis_long_term_goals();
}
