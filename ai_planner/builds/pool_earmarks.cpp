/*
 * Marks force-pool counters with the objective a side means to build them for. clear_pool_earmarks
 * zeroes both sides' goals and the turn flags of every counter in every pool. earmark_pool_counter
 * then tries strengths in turn, and earmark_pool_counter_of_strength sets the goal of the first
 * free counter that fits, scanning slots in order.
 */
#include "ai_planner/builds/pool_earmarks.h"

#include "ai_planner/objectives/force_tallies.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/units.h"

void clear_pool_earmarks() {
  for (int n = 0; n < NATION_COUNT; ++n)
    for (int s = 0; s < POOL_SLOT_COUNT; ++s)
      for (stack_rec* u = nation_table[n].pool[s]; u; u = u->next) {
        u->allied_goal = 0;
        u->axis_goal = 0;
        u->turn_flags = 0;
      }
}

int earmark_pool_counter_of_strength(int nation, int factors, int objective, int category, int side) {
  if (nation < 0 || nation >= NATION_COUNT) return 0;
  for (int s = 0; s < POOL_SLOT_COUNT; ++s)
    for (stack_rec* u = nation_table[nation].pool[s]; u; u = u->next) {
      std::int16_t* goal = goal_field(u, side);
      if (!goal || *goal != 0 || !u->type) continue;
      const bool fits = category == PLAN_FLEET_9
                            ? u->kind == KIND_NAVAL && u->type->naval_factors == 9
                            : u->kind != KIND_NAVAL && u->type->category == category && u->type->factors == factors;
      if (!fits) continue;
      *goal = static_cast<std::int16_t>(objective);
      return 1;
    }
  return 0;
}

int earmark_pool_counter(int nation, int objective, int category, int side, int most_factors) {
  const bool weakest_first = nation == NATION_USSR && turn_number < 20;
  for (int i = 0; i < most_factors; ++i) {
    // With most_factors 3 the order is 3, 2, 1, or 1, 2, 3 for the USSR before turn 20.
    const int strength = weakest_first ? i + 1 : most_factors - i;
    if (earmark_pool_counter_of_strength(nation, strength, objective, category, side)) return strength;
  }
  return 0;
}
