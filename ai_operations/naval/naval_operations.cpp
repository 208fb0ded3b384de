#include "ai_operations/naval/naval_operations.h"

// not built yet: the computer's fleets neither intercept nor invade.
void ai_intercept_fleet_missions() {}
void ai_execute_fleet_invasions() {}
// not built yet: no landing is planned.
bool objective_has_sea_approach(int) { return false; }
