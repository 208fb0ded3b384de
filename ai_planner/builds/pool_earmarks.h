// The computer player's earmarks on force-pool counters: a counter whose
// goal for a side is set is what that side's build placement builds.
#pragma once

void clear_pool_earmarks();
// 1 when a free counter of the category and exactly these factors (for
// planner category 5 any 9-factor fleet) was earmarked for the objective.
int earmark_pool_counter_of_strength(int nation, int factors, int objective, int category, int side);
// The strength tried when a counter was earmarked, or 0: strongest first,
// but weakest first for the USSR before turn 20. For a fleet this is the
// strength tried, never the fleet's own factors.
int earmark_pool_counter(int nation, int objective, int category, int side, int most_factors);
