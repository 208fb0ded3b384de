// Which goals cover which objectives: fixed pairs, pairs of opposed sides,
// and pairs that hold only while a nation stands or has fallen.
#include "ai_planner/objectives/goal_coverage.h"

#include <gtest/gtest.h>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/synthetic_world.h"

namespace {

TEST(GoalCoversObjective, PairsAndConditions) {
  synthetic_world w;
  w.standard_alignments();
  EXPECT_TRUE(goal_covers_objective(3, 42));
  EXPECT_TRUE(goal_covers_objective(42, 41));
  EXPECT_TRUE(goal_covers_objective(4, 39));
  EXPECT_TRUE(goal_covers_objective(39, 4));
  EXPECT_TRUE(goal_covers_objective(17, 17));
  EXPECT_FALSE(goal_covers_objective(17, 18));
  EXPECT_TRUE(goal_covers_objective(10, 4)) << "nation 10 is Axis, the USSR Allied";
  EXPECT_TRUE(goal_covers_objective(1, 40)) << "France stands";
  w.set_status(NATION_FRANCE, STATUS_CONQUERED);
  EXPECT_FALSE(goal_covers_objective(1, 40));
  EXPECT_FALSE(goal_covers_objective(1, 7)) << "nation 7 not conquered";
  w.set_status(20, STATUS_INTERVENED);
  w.set_order(20, ORDER_ALLIED_MINOR);
  phasing_side = SIDE_ALLIES;
  EXPECT_TRUE(goal_covers_objective(20, 33)) << "an intervened nation of the phasing side";
  phasing_side = SIDE_AXIS;
  EXPECT_FALSE(goal_covers_objective(20, 33));
}

}  // namespace
