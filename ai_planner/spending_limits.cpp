#include "ai_planner/spending_limits.h"

// not built yet: the limits stay as they are.
void update_spending_limits() {}
