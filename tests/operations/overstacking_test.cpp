// Which hexes count as overstacked for the mover, and the groups cleared
// when combat begins.
#include <gtest/gtest.h>

#include "model/map/stacking.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/work_buffer.h"
#include "operations/ground/overstacking.h"
#include "tests/support/synthetic_world.h"

namespace {

// The fixture puts the Axis in the movement phase with nation 12 ordered as an Axis minor and a
// movement work record allocated; TearDown drops the work buffer and clears the mode so the next
// test starts without them.
class Overstacking : public ::testing::Test {
 protected:
  void SetUp() override {
    w.standard_alignments();
    w.set_order(12, ORDER_AXIS_MINOR);
    phasing_side = SIDE_AXIS;
    current_mode = MODE_MOVEMENT;
    work = alloc_movement_work();
  }
  void TearDown() override {
    set_work_buffer(WORKBUF_NONE);
    current_mode = 0;
  }
  // Adds 2-factor ground units until stacking_state returns 2, the state these tests treat as over
  // the limit, so the test never depends on the exact limit.
  void overstack(int x, int y, int nation) {
    w.set_hex(x, y, nation, nation);
    while (stacking_state(nation, x, y) != 2) w.place(x, y, KIND_GROUND, nation, 2);
  }
  synthetic_world w;
  movement_work_rec* work = nullptr;
};

TEST_F(Overstacking, TheMoverIsTheSideOrTheMinorOfTheSubTurn) {
  overstack(30, 5, 12);
  overstack(31, 2, NATION_GERMANY);
  overstack(20, 9, NATION_BRITAIN);
  int x = -1, y = -1;
  // find_overstacked_hex takes y before x, and only the mover's hexes count.
  ASSERT_TRUE(find_overstacked_hex(y, x));
  EXPECT_EQ(x, 31) << "the side's own hexes; the minor and the enemy are not its";
  EXPECT_EQ(y, 2);

  // One sub-turn naming nation 12 makes that minor the mover in place of the side.
  work->minor_subturns = 1;
  work->subturn_nations[0] = 12;
  ASSERT_TRUE(find_overstacked_hex(y, x));
  EXPECT_EQ(x, 30) << "in the minor's sub-turn only its hexes";

  // In MODE_SR the sub-turn record is ignored even though it still names the minor.
  current_mode = MODE_SR;
  ASSERT_TRUE(find_overstacked_hex(y, x));
  EXPECT_EQ(x, 31) << "in redeployment the phasing side's, whatever the record holds";
}

TEST_F(Overstacking, NoHexWithinItsLimitIsFound) {
  w.set_hex(20, 9, NATION_GERMANY, NATION_GERMANY);
  w.place(20, 9, KIND_GROUND, NATION_GERMANY, 2);
  int x = -1, y = -1;
  // A single 2-factor unit stays within the limit; on a miss the outputs are left untouched, so x
  // keeps its -1.
  EXPECT_FALSE(find_overstacked_hex(y, x));
  EXPECT_EQ(x, -1);
}

TEST_F(Overstacking, GroupsAreClearedOnTheWholeMap) {
  stack_rec* a = w.place(3, 3, KIND_GROUND, NATION_GERMANY, 2);
  stack_rec* b = w.place(40, 30, KIND_AIR, NATION_BRITAIN, 2);
  a->mission = 7;
  b->mission = MISSION_GROUND_SUPPORT;
  // Every unit's mission is reset, ground or air, friend or enemy, wherever it stands.
  clear_unit_groups();
  EXPECT_EQ(a->mission, 0);
  EXPECT_EQ(b->mission, 0);
}

}  // namespace
