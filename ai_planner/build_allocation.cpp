#include "ai_planner/build_allocation.h"

// not built yet: nothing is earmarked, so nothing is built.
void allied_plan_builds() {}
void axis_plan_builds() {}
