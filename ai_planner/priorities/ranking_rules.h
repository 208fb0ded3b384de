// The rules that adjust a side's preset ranking to the state of the war:
// objectives won become Defend, objectives lost become Conquer, threatened
// homelands rise to the top, minors and held countries join, and
// objectives that no longer make sense leave.
#pragma once

// Twin rules; side is SIDE_ALLIES or SIDE_AXIS.
void rule_secured_to_defend(int side);
void rule_lost_to_conquer(int side);
void rule_add_minor_allies(int side);
void allied_rule_vichy_objective();
void axis_rule_vichy_objective();
void allied_rule_threatened_home(int nation);
void axis_rule_threatened_home(int nation);

void allied_rule_conquer_italy();
void allied_rule_conquer_germany();
void allied_rule_ussr_to_top();
void allied_rule_add_held_countries();
void allied_rule_drop_objective_10();
void allied_rule_drop_objective_16();
void allied_rule_drop_mediterranean();

void axis_rule_plan3_adjust();
void axis_rule_sink_36();
void axis_rule_sink_41_42();
void axis_rule_ussr_weak();
void axis_rule_above_10(int mover);  // Poland, 12 or 8 above Finland
void axis_rule_sink_conquered(int nation);
void axis_rule_20_above_5();
void axis_rule_raise_30();
void axis_rule_retake_italy();
void axis_rule_retake_berlin();
