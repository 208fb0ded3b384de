#include "ai_planner/plan_choice.h"

// not built yet: the computer player keeps the plan it has.
void choose_allied_plan() {}
void choose_axis_plan() {}
void allied_rank_priorities() {}
void axis_rank_priorities() {}
