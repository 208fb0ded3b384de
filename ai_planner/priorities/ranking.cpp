// The re-ranking of a computer-run side's priorities: a preset chosen by
// the side's plan and situation, then the rules in a fixed order.
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/plans/plan_choice.h"
#include "ai_planner/plans/planner_calls.h"
#include "ai_planner/priorities/goal_reports.h"
#include "ai_planner/priorities/priorities.h"
#include "ai_planner/priorities/priority_presets.h"
#include "ai_planner/priorities/ranking_rules.h"
#include "model/rules/map_tallies.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"

namespace {


// Plans 1 and 2 take their early preset before turn 12 and their late one from then on. Any other
// plan applies nothing, so the table stays empty with the count the caller zeroed.
void allied_preset_for_plan() {
  switch (allied_plan) {
    case ALLIED_PLAN_1:
      if (turn_number < 12) {
        apply_priority_preset(SIDE_ALLIES, ALLIED_PRESET_PLAN1_EARLY);
        // These two drops run straight after the early preset and before any general rule, so they
        // see the preset's own ranking.
        allied_rule_drop_objective_16();
        allied_rule_drop_objective_10();
      } else {
        apply_priority_preset(SIDE_ALLIES, ALLIED_PRESET_PLAN1_LATE);
      }
      break;
    case ALLIED_PLAN_2:
      apply_priority_preset(SIDE_ALLIES, turn_number < 12 ? ALLIED_PRESET_PLAN2_EARLY : ALLIED_PRESET_PLAN2_LATE);
      break;
    case ALLIED_PLAN_4:
      apply_priority_preset(SIDE_ALLIES, ALLIED_PRESET_PLAN4);
      // When the Allies have more ground factors than the Axis in country 39, objectives 15 and 39
      // trade ranks.
      if (side_ground_factors_in_country(39, SIDE_ALLIES) > side_ground_factors_in_country(39, SIDE_AXIS))
        swap_priority_ranks(SIDE_ALLIES, 15, 39);
      break;
    default: break;
  }
}

// The tests are ordered. War with the USSR decides first, then France no longer Allied. Only then
// does control of hex (13,14) choose between the two Paris presets.
priority_preset axis_plan5_preset() {
  if (at_war_both_ways(NATION_USSR, NATION_GERMANY)) return AXIS_PRESET_PLAN5_WAR_WITH_USSR;
  if (objective_side(NATION_FRANCE) != SIDE_ALLIES) return AXIS_PRESET_PLAN5_FRANCE_FALLEN;
  return nation_side(hex_controller(hex_at(13, 14))) == SIDE_AXIS ? AXIS_PRESET_PLAN5_PARIS_AXIS
                                                                    : AXIS_PRESET_PLAN5_PARIS_ALLIED;
}

void axis_preset_for_plan() {
  switch (axis_plan) {
    case AXIS_PLAN_1: apply_priority_preset(SIDE_AXIS, AXIS_PRESET_PLAN1); break;
    case AXIS_PLAN_2: apply_priority_preset(SIDE_AXIS, AXIS_PRESET_PLAN2); break;
    case AXIS_PLAN_3:
      apply_priority_preset(SIDE_AXIS, AXIS_PRESET_PLAN3);
      // Plan 3 alone gets its adjustments right after the preset, before the rules that every plan
      // shares.
      axis_rule_plan3_adjust();
      axis_rule_sink_36();
      axis_rule_sink_41_42();
      break;
    case AXIS_PLAN_5: apply_priority_preset(SIDE_AXIS, axis_plan5_preset()); break;
    case AXIS_PLAN_6: apply_priority_preset(SIDE_AXIS, AXIS_PRESET_PLAN6); break;
    // An unplanned Axis side ends with nothing ranked.
    default: axis_priority_count = 0; break;
  }
}

// Germany fallen before 1944 is an Allied Decisive victory at once.
void end_game_if_germany_falls_early() {
  // The level passed to end_game_at_level is 0, and the game ends only when Germany is conquered
  // before turn 20.
  if (nation_conquered(NATION_GERMANY) && turn_number < 20) planner_calls.end_game_at_level(0);
}

}  // namespace

void allied_rank_priorities() {
  // The message is shown even when the side is not computer-run.
  planner_calls.show_message(28);
  // The Allied table is cleared before the mode check, so a side that is not computer-run still
  // loses its ranking. The Axis table, by contrast, is left as it was.
  clear_priority_ranks(SIDE_ALLIES);
  if (!computer_planning(allied_computer_mode)) {
    allied_priority_count = 0;
    return;
  }
  // The count is zeroed here because a plan with no preset leaves it untouched.
  allied_priority_count = 0;
  allied_preset_for_plan();
  // Minor allies are added before the secured and lost rules so that those rules examine them too.
  // The threatened-home and USSR rules run after the conversions, so what they place is not
  // re-sunk by them.
  rule_add_minor_allies(SIDE_ALLIES);
  rule_secured_to_defend(SIDE_ALLIES);
  rule_lost_to_conquer(SIDE_ALLIES);
  allied_rule_conquer_italy();
  allied_rule_conquer_germany();
  allied_rule_threatened_home(NATION_FRANCE);
  allied_rule_threatened_home(NATION_BRITAIN);
  allied_rule_ussr_to_top();
  allied_rule_add_held_countries();
  allied_rule_vichy_objective();
  allied_rule_drop_mediterranean();
  show_allied_long_term_goals();
}

void axis_rank_priorities() {
  planner_calls.show_message(31);
  // The Axis side returns before clearing, so a side that is not computer-run keeps its previous
  // table and count.
  if (!computer_planning(axis_computer_mode)) return;
  clear_priority_ranks(SIDE_AXIS);
  axis_priority_count = 0;
  axis_preset_for_plan();
  rule_add_minor_allies(SIDE_AXIS);
  rule_secured_to_defend(SIDE_AXIS);
  rule_lost_to_conquer(SIDE_AXIS);
  axis_rule_ussr_weak();
  axis_rule_vichy_objective();
  // Poland, 12 and 8 each try to rise above Finland, in that order.
  axis_rule_above_10(15);
  axis_rule_above_10(12);
  axis_rule_above_10(8);
  // These four rules apply only under plan 5 while France is still Allied.
  if (objective_side(NATION_FRANCE) == SIDE_ALLIES && axis_plan == AXIS_PLAN_5) {
    for (int n : {7, 13, 21}) axis_rule_sink_conquered(n);
    axis_rule_20_above_5();
    axis_rule_raise_30();
  }
  // In the 1939 scenario from turn 12 on, an unranked entry 3 is put at the top as a first-sweep
  // Conquer, as long as the USSR is not conquered.
  if (!nation_conquered(NATION_USSR) && scenario == SCENARIO_1939 && turn_number > 11 && !axis_priorities[3].precedence) {
    add_priority_at_top(SIDE_AXIS, 3);
    axis_priorities[3].kind = PRIORITY_CONQUER;
    axis_priorities[3].first_sweep = 1;
  }
  axis_rule_threatened_home(NATION_GERMANY);
  axis_rule_threatened_home(NATION_ITALY);
  axis_rule_retake_italy();
  axis_rule_retake_berlin();
  // This runs after the whole ranking, so the table is complete even when the game ends here.
  end_game_if_germany_falls_early();
  show_axis_long_term_goals();
}
