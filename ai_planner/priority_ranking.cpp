#include "ai_planner/priority_ranking.h"

// not built yet: the priorities keep their order.
void allied_rank_priorities() {}
void axis_rank_priorities() {}
