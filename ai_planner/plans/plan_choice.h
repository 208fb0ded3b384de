// The computer player's plan for a side, which selects the priority presets
// its ranking starts from, and the ranking of its priorities.
#pragma once

enum : int { ALLIED_PLAN_1 = 1, ALLIED_PLAN_2 = 2, ALLIED_PLAN_4 = 4 };
enum : int { AXIS_PLAN_1 = 1, AXIS_PLAN_2 = 2, AXIS_PLAN_3 = 3, AXIS_PLAN_5 = 5, AXIS_PLAN_6 = 6 };

// A computer mode under which the side plans (low or high).
bool computer_planning(int mode);

// The plan a side's scripted set-up starts from, by scenario.
void choose_allied_plan_at_setup();
void choose_axis_plan_at_setup();
// The side's first ranking, from the preset of its scenario (set-up).
void allied_init_priorities();
void axis_init_priorities();
// The plan for the side's coming player turn, from the state of the war.
void choose_allied_plan();
void choose_axis_plan();
// Rebuilds a computer-run side's priorities from the preset of its plan and
// the rules (ranking.cpp); for a side a person plays the Allied one only
// clears the Allied table.
void allied_rank_priorities();
void axis_rank_priorities();
