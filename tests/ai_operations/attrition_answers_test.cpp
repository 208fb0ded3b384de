// The computer's answers in attrition: where a retreating unit goes and
// which unit the defender gives up.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ai_operations/combat/attrition_answers.h"
#include "ai_planner/priorities/priorities.h"
#include "model/map/hex_geometry.h"
#include "model/rules/hex_lists.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/work_buffer.h"
#include "tests/support/synthetic_world.h"

namespace {

constexpr int HX = 10, HY = 10;

class attrition_answers : public ::testing::Test {
 protected:
  void SetUp() override {
    world.standard_alignments();
    world.fill(5, 5, 20, 20, NATION_FRANCE, NATION_FRANCE);
    phasing_side = SIDE_AXIS;
  }
  void TearDown() override {
    set_work_buffer(WORKBUF_NONE);
    clear_ops_hex_lists();
  }
  void neighbour(int d, int& x, int& y) const {
    x = HX;
    y = HY;
    hex_neighbour(x, y, d);
  }
  synthetic_world world;
};

// What stands in the six neighbours of a French hex whose unit retreats.
enum class next_to { empty, one_french, two_french, three_french, marked, german };

TEST_F(attrition_answers, ARetreatGoesToEmptyLandFirstAndIntoAnOverstackedHexLast) {
  struct retreat_case {
    const char* name;
    std::vector<next_to> around;  // directions 1..6
    int expected;                 // direction, 0 for none
  };
  const retreat_case cases[] = {
      {"empty land before a friendly hex with room",
       {next_to::one_french, next_to::one_french, next_to::empty, next_to::marked, next_to::marked, next_to::marked}, 3},
      {"a friendly hex with room before an enemy one",
       {next_to::german, next_to::two_french, next_to::one_french, next_to::marked, next_to::marked, next_to::marked}, 3},
      {"over the limit only when nothing else is left",
       {next_to::marked, next_to::german, next_to::marked, next_to::three_french, next_to::marked, next_to::marked}, 4},
      {"marked and enemy-held hexes only: nowhere",
       {next_to::marked, next_to::german, next_to::marked, next_to::marked, next_to::marked, next_to::marked}, 0},
  };
  for (const retreat_case& c : cases) {
    SCOPED_TRACE(c.name);
    synthetic_world w;
    w.standard_alignments();
    w.fill(5, 5, 20, 20, NATION_FRANCE, NATION_FRANCE);
    phasing_side = SIDE_AXIS;
    w.place(HX, HY, KIND_GROUND, NATION_FRANCE, 2);
    for (int d = 1; d <= 6; ++d) {
      int x, y;
      neighbour(d, x, y);
      switch (c.around[d - 1]) {
        case next_to::empty: break;
        case next_to::three_french: w.place(x, y, KIND_GROUND, NATION_FRANCE, 1); [[fallthrough]];
        case next_to::two_french: w.place(x, y, KIND_GROUND, NATION_FRANCE, 1); [[fallthrough]];
        case next_to::one_french: w.place(x, y, KIND_GROUND, NATION_FRANCE, 1); break;
        case next_to::marked: hex_at(x, y).marks = HEX_MARK_STEP; break;
        case next_to::german:
          w.set_hex(x, y, NATION_GERMANY, NATION_GERMANY);
          w.place(x, y, KIND_GROUND, NATION_GERMANY, 3);
          break;
      }
    }
    int rx = -1, ry = -1;
    const bool found = retreat_hex_choice(NATION_FRANCE, HX, HY, rx, ry);
    ASSERT_EQ(found, c.expected != 0);
    if (!found) continue;
    int ex, ey;
    neighbour(c.expected, ex, ey);
    EXPECT_EQ(rx, ex);
    EXPECT_EQ(ry, ey);
  }
}

// France (top priority) and Britain's objective (lowest) each list one hex
// on the Eastern front; Germany's attrition is being resolved there.
TEST_F(attrition_answers, TheDefenderGivesUpReplacementsFirstFromItsLowestPriority) {
  std::memset(mops_x, HEX_LIST_END, sizeof mops_x);
  std::memset(mops_y, HEX_LIST_END, sizeof mops_y);
  std::memset(iops_x, HEX_LIST_END, sizeof iops_x);
  std::memset(aops_x, HEX_LIST_END, sizeof aops_x);
  mops_x[0] = 8, mops_y[0] = 8;      // objective 1
  mops_x[2] = 14, mops_y[2] = 14;    // objective 2
  allied_priority_count = 2;
  allied_priorities[NATION_FRANCE].precedence = 2;
  allied_priorities[NATION_BRITAIN].precedence = 1;
  for (int xy : {8, 14}) world.set_land_fronts(xy, xy, FRONT_EAST);
  movement_work_rec* work = alloc_movement_work();
  work->attrition_option_count = 1;
  work->attrition_options[0] = {NATION_GERMANY, 0, 0};
  stack_rec* top_replacement = world.place(8, 8, KIND_GROUND, NATION_FRANCE, 1, CATEGORY_REPLACEMENT);
  world.place(14, 14, KIND_GROUND, NATION_BRITAIN, 1, CATEGORY_INFANTRY);
  stack_rec* low_replacement = world.place(14, 14, KIND_GROUND, NATION_BRITAIN, 1, CATEGORY_REPLACEMENT);
  world.place(14, 14, KIND_GROUND, NATION_BRITAIN, 1, CATEGORY_INFANTRY);
  int x = -1, y = -1;
  ASSERT_TRUE(find_attrition_loss_unit(CATEGORY_REPLACEMENT, x, y, 1, SIDE_ALLIES, 2));
  EXPECT_EQ(x, 14);
  EXPECT_EQ(hex_at(14, 14).units, low_replacement) << "the lowest priority's replacement, brought to the top";
  low_replacement->type->category = CATEGORY_ARMOR;  // no longer a replacement
  ASSERT_TRUE(find_attrition_loss_unit(CATEGORY_REPLACEMENT, x, y, 1, SIDE_ALLIES, 2));
  EXPECT_EQ(x, 8);
  EXPECT_EQ(hex_at(8, 8).units, top_replacement);
  work->attrition_options[0].front = 1;  // the West: no listed hex lies on it
  EXPECT_FALSE(find_attrition_loss_unit(CATEGORY_INFANTRY, x, y, 1, SIDE_ALLIES, 0));
  allied_priority_count = 0;
  allied_priorities[NATION_FRANCE].precedence = allied_priorities[NATION_BRITAIN].precedence = 0;
}

}  // namespace
