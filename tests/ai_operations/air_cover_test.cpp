// The enemy air that could cover a target: marked and answered with
// counter-air, with the step left as it was.
#include <gtest/gtest.h>

#include "ai_operations/air/air_operations.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/order_chains.h"
#include "tests/support/synthetic_world.h"

namespace {

TEST(air_cover, EnemyAirBesideTheTargetDrawsCounterAirAndTheStepIsKept) {
  synthetic_world w;
  w.standard_alignments();
  w.fill(10, 10, 30, 30, NATION_GERMANY, NATION_GERMANY);
  w.fill(20, 15, 30, 25, NATION_FRANCE, NATION_FRANCE);
  for (int x = 18; x <= 24; ++x)
    for (int y = 18; y <= 22; ++y) w.set_land_fronts(x, y, FRONT_WEST);
  nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
  phasing_side = SIDE_AXIS;
  current_mode = MODE_COMBAT;
  current_sub_mode = SUB_COMBAT_MISSIONS;
  w.place(20, 20, KIND_GROUND, NATION_FRANCE, 2);  // the target
  stack_rec* french_air = w.place(21, 20, KIND_AIR, NATION_FRANCE, 2, 0);
  w.place(21, 20, KIND_GROUND, NATION_FRANCE, 1);
  stack_rec* german_air[2];
  for (stack_rec*& g : german_air) {
    g = w.place(18, 20, KIND_AIR, NATION_GERMANY, 1, 0);
    g->axis_goal = NATION_FRANCE;
  }
  bool found = false;
  ai_plan_air_cover(20, 20, NATION_FRANCE, found);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS) << "the step is set back";
  EXPECT_TRUE(found) << "the French air could cover the target";
  for (stack_rec* g : german_air) {
    ASSERT_NE(g->orders, nullptr) << "one German unit per French factor";
    EXPECT_EQ(g->orders->kind, AI_ORDER_COUNTER_AIR);
    EXPECT_EQ(g->orders->points[1].x, 21);
    EXPECT_EQ(g->orders->points[1].y, 20);
  }
  EXPECT_EQ(french_air->orders, nullptr) << "its cover mark is gone once it is answered";
  // No enemy air near a second target: nothing is marked, and the step is
  // set back on that path too.
  found = false;
  w.place(26, 24, KIND_GROUND, NATION_FRANCE, 2);
  ai_plan_air_cover(26, 24, NATION_FRANCE, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);
  current_mode = current_sub_mode = 0;
}

}  // namespace
