// The kept sweeps of safe paths answer as the path search does, one
// question at a time, on a small world with the cases that make a step
// hang on where it starts: the zones of enemy armour, a goal flanked by
// two armour units, water hexsides, enemy units and hexes next to them.
#include <gtest/gtest.h>

#include "model/map/safe_reach.h"
#include "model/map/supply_rules.h"
#include "model/state/codes.h"
#include "tests/support/synthetic_world.h"

namespace {

constexpr int X0 = 14, Y0 = 16, X1 = 24, Y1 = 24;

// A German block with British armour in it and beside it, British infantry,
// and water hexsides that leave some hexes out of the armour's zones. The
// step west from (19,19) to (18,19) passes between the armour at (19,18)
// and (19,20); water keeps them, and every other way, from (18,19).
struct contested_block : synthetic_world {
  contested_block() {
    standard_alignments();
    fill(X0, Y0, X1, Y1, NATION_GERMANY, NATION_GERMANY);
    fill(X0, 20, 17, 20, NATION_BRITAIN, NATION_BRITAIN);
    place(19, 18, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_ARMOR);
    place(19, 20, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_ARMOR);  // with (19,18): flanking (19,19)'s steps
    place(23, 22, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_ARMOR);
    place(21, 24, KIND_GROUND, NATION_BRITAIN, 3, CATEGORY_INFANTRY);
    make_water_side(22, 18, 2);
    make_water_side(22, 19, 3);
    make_water_side(16, 23, 1);
    for (int d : {1, 3, 4, 5, 6}) make_water_side(18, 19, d);
  }
};

void expect_every_answer_as_searched(int nation) {
  for (int x1 = X0 - 1; x1 <= X1 + 1; ++x1)
    for (int y1 = Y0 - 1; y1 <= Y1 + 1; ++y1) {
      safe_reach_scope scope;
      for (int x2 = X0 - 1; x2 <= X1 + 1; ++x2)
        for (int y2 = Y0 - 1; y2 <= Y1 + 1; ++y2)
          ASSERT_EQ(safe_path_from(x1, y1, x2, y2, nation, nation), safe_path_between(x1, y1, x2, y2, nation, nation) == 1)
              << "(" << x1 << "," << y1 << ") to (" << x2 << "," << y2 << ") for " << nation;
    }
}

TEST(SafeReach, EveryStartAndGoalAnswersAsTheSearch) {
  contested_block w;
  expect_every_answer_as_searched(NATION_GERMANY);
  expect_every_answer_as_searched(NATION_BRITAIN);
}

TEST(SafeReach, AChangeOnTheMapIsSeenOnceTheSweepsAreForgotten) {
  contested_block w;
  safe_reach_scope scope;
  ASSERT_TRUE(safe_path_from(24, 17, 24, 19, NATION_GERMANY, NATION_GERMANY));
  w.fill(X0, 18, X1, 18, NATION_BRITAIN, NATION_BRITAIN);  // a British band across the block
  forget_safe_reach();
  EXPECT_FALSE(safe_path_from(24, 17, 24, 19, NATION_GERMANY, NATION_GERMANY));
  EXPECT_EQ(safe_path_between(24, 17, 24, 19, NATION_GERMANY, NATION_GERMANY), 0);
}

}  // namespace
