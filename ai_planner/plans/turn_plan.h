// The computer side's plan for its player turn: the enemy tally, the force
// levels, the strategy and the assignment of its units; and what a side
// does when its scripted set-up ends.
#pragma once

void allied_plan_turn();
void axis_plan_turn();
// Forgets the side's postures, tallies, front options and war plan.
void allied_clear_assignments();
void axis_clear_assignments();
void allied_plan_after_setup();
void axis_plan_after_setup();
// The Axis opening turn's commitments, which stand in for its first plan.
void axis_preset_postures_1939();
void axis_preset_postures_1942();
