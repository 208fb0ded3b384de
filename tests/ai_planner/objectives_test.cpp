// The side the computer player gives each objective.
#include <gtest/gtest.h>

#include "ai_planner/objectives.h"
#include "model/codes.h"
#include "tests/support/synthetic_world.h"

namespace {

TEST(ObjectiveSide, AlignmentWarsAndConquest) {
  synthetic_world w;
  w.standard_alignments();
  EXPECT_EQ(objective_side(NATION_FRANCE), 1);
  EXPECT_EQ(objective_side(NATION_GERMANY), 2);
  EXPECT_EQ(objective_side(20), 0) << "a neutral";
  EXPECT_EQ(objective_side(16), 2) << "an Axis minor";
  w.at_war(20, NATION_FRANCE);
  EXPECT_EQ(objective_side(20), 2);
  w.at_war(20, NATION_GERMANY);
  EXPECT_EQ(objective_side(20), 1) << "at war with both: war with the Axis wins";
  w.set_status(20, STATUS_CONQUERED);
  nation_table[20].occupier = NATION_ITALY;
  EXPECT_EQ(objective_side(20), 2) << "its conqueror's side";
  nation_table[20].occupier = 16;
  EXPECT_EQ(objective_side(20), 2) << "held by an Axis minor";
  EXPECT_EQ(objective_side(0), 0);
  EXPECT_EQ(objective_side(99), 0);
}

TEST(ObjectiveSide, HexObjectivesFollowTheirKeyHex) {
  synthetic_world w;
  w.standard_alignments();
  w.set_hex(29, 3, NATION_USSR, NATION_GERMANY);
  EXPECT_EQ(objective_side(41), 2);
  w.set_hex(19, 32, NATION_BRITAIN, NATION_BRITAIN);
  EXPECT_EQ(objective_side(36), 1);
  const int xs[7] = {31, 34, 33, 39, 42, 37, 42}, ys[7] = {9, 14, 16, 13, 17, 20, 20};
  for (int i = 0; i < 7; ++i) w.set_hex(xs[i], ys[i], NATION_USSR, NATION_GERMANY);
  EXPECT_EQ(objective_side(3), 2);
  // Orders 2, 2, 1, 1, 1, 0, 0 add up to 7 as well: the sum alone decides.
  w.set_hex(xs[2], ys[2], NATION_USSR, NATION_USSR);
  w.set_hex(xs[3], ys[3], NATION_USSR, NATION_USSR);
  w.set_hex(xs[4], ys[4], NATION_USSR, NATION_USSR);
  w.set_hex(xs[5], ys[5], NATION_USSR, 20);
  w.set_hex(xs[6], ys[6], NATION_USSR, 20);
  EXPECT_EQ(objective_side(3), 1);
}

}  // namespace
