// The computer player's plan for a side and the ranking of its priorities.
#pragma once

void choose_allied_plan();
void choose_axis_plan();
void allied_rank_priorities();
void axis_rank_priorities();
