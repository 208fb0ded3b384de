// The computer's answers in attrition: where a retreating unit goes and
// which unit the defender gives up, on its own and in a front the game
// plays.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ai_operations/combat/attrition_answers.h"
#include "ai_planner/priorities/priorities.h"
#include "model/map/hex_geometry.h"
#include "model/rules/hex_lists.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/work_buffer.h"
#include "operations/combat/attrition.h"
#include "tests/operations/combat_fixture.h"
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

// Germany resolves Attrition on the East against France, whose side the
// computer plays: the front is rolled by the game and the defender's loss
// is the computer's answer, clicked and replayed. France ranks one
// objective, its own, whose listed hexes are the front's.
class computer_defender : public combat_test {
 protected:
  void SetUp() override {
    combat_test::SetUp();
    std::memset(mops_x, HEX_LIST_END, sizeof mops_x);
    std::memset(mops_y, HEX_LIST_END, sizeof mops_y);
    std::memset(iops_x, HEX_LIST_END, sizeof iops_x);
    std::memset(aops_x, HEX_LIST_END, sizeof aops_x);
    allied_priority_count = 1;
    allied_priorities[NATION_FRANCE].precedence = 1;
    nation_table[NATION_GERMANY].option_east = OPTION_ATTRITION;
    world.set_order(NATION_USSR, 0);  // neutral: the construction after combat asks nothing of it
    first_side = SIDE_AXIS;
    game_just_loaded = 1;  // the end of the turn asks nothing
    alloc_movement_work();
  }
  void TearDown() override {
    allied_priority_count = 0;
    allied_priorities[NATION_FRANCE].precedence = 0;
    clear_ops_hex_lists();
    computer_control = 0;
    combat_test::TearDown();
  }
  // A French hex of the Eastern front at (20, y), the next of France's
  // listed hexes, with a German unit of the factors beside it.
  void french_front_hex(synthetic_world& w, int y, int german_factors) {
    w.set_hex(20, y, NATION_FRANCE, NATION_FRANCE);
    w.set_land_fronts(20, y, FRONT_EAST);
    w.set_hex(21, y, NATION_GERMANY, NATION_GERMANY);
    w.place(21, y, KIND_GROUND, NATION_GERMANY, german_factors);
    int i = 0;
    while (mops_x[i] != HEX_LIST_END) ++i;
    mops_x[i] = 20;
    mops_y[i] = static_cast<std::uint8_t>(y);
  }
  // The front rolled with the die, the units and hexes it owes; the
  // computer answers for the defender.
  void roll_and_answer(int die, int hexes) {
    computer_control = SIDE_ALLIES;
    attrition_fronts_chosen = 0;
    set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION_LATE);
    dice({die});
    start_attrition_combat();
    ASSERT_NE(movement_work(), nullptr);
    ASSERT_EQ(movement_work()->attrition_stage, 2);
    ASSERT_EQ(movement_work()->units_to_lose, 1);
    ASSERT_EQ(movement_work()->hexes_lost, hexes);
    ai_attrition_step();
  }
};

// The defender keeps a lone unit on the front line while it may give up
// any other, and a lone unit in a hex the attacker may never take (here an
// objective) longer still, unless it is a replacement.
TEST_F(computer_defender, ALoneUnitOnTheFrontLineIsGivenUpLast) {
  struct row {
    const char* what;
    int plain_category;      // the lone French unit of the plain hex (20, 10); 0 for none
    int objective_category;  // the lone French unit of the objective hex (20, 14)
    int lost_y;              // the row of the hex whose unit is given up
  };
  const row table[] = {
      {"infantry in both: the one where the hex may be lost", CATEGORY_INFANTRY, CATEGORY_INFANTRY, 10},
      {"a replacement in the objective goes first", CATEGORY_INFANTRY, CATEGORY_REPLACEMENT, 14},
      {"the objective's unit when nothing else is left", 0, CATEGORY_INFANTRY, 14},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.what);
    synthetic_world w;
    w.standard_alignments();
    w.set_order(NATION_USSR, 0);  // neutral: the construction after combat asks nothing of it
    phasing_side = SIDE_AXIS;
    nation_table[NATION_GERMANY].option_east = OPTION_ATTRITION;
    set_work_buffer(WORKBUF_NONE);
    alloc_movement_work();
    std::memset(mops_x, HEX_LIST_END, sizeof mops_x);
    computer_control = 0;
    // The listed hexes are walked from the last: the objective's first.
    french_front_hex(w, 10, 1);
    french_front_hex(w, 14, 2);  // 3 factors, die 1: one unit, no hex
    hex_at(20, 14).terrain_word |= HEX_OBJECTIVE;
    stack_rec* plain = r.plain_category ? w.place(20, 10, KIND_GROUND, NATION_FRANCE, 1, r.plain_category) : nullptr;
    stack_rec* objective = w.place(20, 14, KIND_GROUND, NATION_FRANCE, 1, r.objective_category);
    ASSERT_NO_FATAL_FAILURE(roll_and_answer(1, 0));
    const bool plain_lost = r.lost_y == 10;
    EXPECT_EQ(w.where(plain_lost ? plain : objective), "pool 1/0");
    if (plain_lost) {
      EXPECT_EQ(w.where(objective), "hex 20,14");
    } else if (plain) {
      EXPECT_EQ(w.where(plain), "hex 20,10");
    }
    EXPECT_NE(current_mode, MODE_COMBAT) << "the unit owed was given up and the front, the last, closed combat";
  }
}

// When the attacker will take a hex, the defender first gives up the units
// of Luxembourg's one hex, beside its major ally's troops, whatever its
// priorities rank.
TEST_F(computer_defender, LuxembourgsUnitIsGivenUpFirstWhenAHexIsToBeLost) {
  constexpr int luxembourg = 21, lx = 16, ly = 14;
  world.set_order(luxembourg, ORDER_ALLIED_MINOR);
  world.at_war(luxembourg, NATION_GERMANY);
  world.set_hex(lx, ly, luxembourg, luxembourg);
  world.set_land_fronts(lx, ly, FRONT_EAST);
  stack_rec* luxembourgers = world.place(lx, ly, KIND_GROUND, luxembourg, 1);
  world.set_hex(lx - 1, ly, NATION_GERMANY, NATION_GERMANY);
  world.place(lx - 1, ly, KIND_GROUND, NATION_GERMANY, 12);  // 12 factors, die 3: one unit and one hex
  // France's listed hex beside it, where two infantry units stand: its
  // preferences alone would give up one of them.
  world.set_hex(lx + 1, ly, NATION_FRANCE, NATION_FRANCE);
  world.set_land_fronts(lx + 1, ly, FRONT_EAST);
  stack_rec* french[] = {world.place(lx + 1, ly, KIND_GROUND, NATION_FRANCE, 1),
                         world.place(lx + 1, ly, KIND_GROUND, NATION_FRANCE, 1)};
  mops_x[0] = lx + 1;
  mops_y[0] = ly;
  ASSERT_NO_FATAL_FAILURE(roll_and_answer(3, 1));
  EXPECT_EQ(world.where(luxembourgers), "pool 21/0");
  for (const stack_rec* u : french) EXPECT_EQ(world.where(u), "hex 17,14");
}

}  // namespace
