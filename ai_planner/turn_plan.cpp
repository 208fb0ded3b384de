#include "ai_planner/turn_plan.h"

// not built yet: the side keeps the plan it has.
void allied_plan_turn() {}
void axis_plan_turn() {}
