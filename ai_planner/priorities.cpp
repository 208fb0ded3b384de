#include "ai_planner/priorities.h"

// not built yet: filled by the planner's ranking.
priority_rec allied_priorities[43];
priority_rec axis_priorities[43];
