#include "ai_planner/level_handicap.h"

// not built yet: every level plays with the scenario's forces and limits.
void apply_level_handicap() {}
