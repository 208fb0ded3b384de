// Rules of the turn frame that one changed comparison would break: the minor
// allies' order, which units may be destroyed, the Suez Canal and the supply
// countdown at the end of a game turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ally_order.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/random.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/message_line_log.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/sound.h"

namespace {

// The Suez Canal hex. Its 3-by-3 neighbourhood is filled in the canal test.
constexpr int SUEZ_X = 33, SUEZ_Y = 38;

// Nations 20, 21 and 22 as minor allies with the given BRP bases.
std::vector<int> ordered(synthetic_world& world, std::vector<int> bases, std::vector<int> dice) {
  // Nation 20 + i receives bases[i], and out has one slot per nation for order_minor_allies to
  // fill.
  std::vector<int> nations, out(bases.size());
  for (std::size_t i = 0; i < bases.size(); i++) {
    int n = 20 + static_cast<int>(i);
    world.set_order(n, ORDER_ALLIED_MINOR);
    nation_table[n].brp_base = static_cast<std::int16_t>(bases[i]);
    nations.push_back(n);
  }
  // Clearing before and after keeps unused scripted rolls from reaching the order call or later
  // tests.
  clear_scripted_rolls();
  script_die_rolls(dice.data(), static_cast<int>(dice.size()));
  order_minor_allies(nations.data(), out.data(), static_cast<int>(out.size()));
  clear_scripted_rolls();
  return out;
}

}  // namespace

TEST(TurnRules, MinorAlliesMoveByBrpBaseWithTiesGoingToTheStrictlyHighestRoll) {
  struct row {
    const char* what;
    // Higher base moves first: bases 5, 12 and 8 give 21, 22, 20. In the tie at 12 the rolls 2 and
    // 5 put 21 ahead. Equal rolls 4 and 4 keep list order.
    std::vector<int> bases, dice, expected;
  } const rows[] = {
      {"no tie, no dice", {5, 12, 8}, {}, {21, 22, 20}},
      {"tie won by the later roll", {12, 12, 5}, {2, 5}, {21, 20, 22}},
      {"tie of rolls keeps list order", {12, 12, 5}, {4, 4}, {20, 21, 22}},
      {"a base of 0 still moves", {0, 3}, {}, {21, 20}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    synthetic_world world;
    EXPECT_EQ(ordered(world, r.bases, r.dice), r.expected);
  }
}

TEST(TurnRules, VoluntaryDestructionRefusals) {
  struct row {
    const char* what;
    int side, turn, kind, nation, refusal;
  } const rows[] = {
      {"own major", SIDE_ALLIES, 5, KIND_GROUND, NATION_BRITAIN, 0},
      {"enemy unit", SIDE_ALLIES, 5, KIND_GROUND, NATION_GERMANY, 141},
      {"Soviet unit for the Allies", SIDE_ALLIES, 5, KIND_GROUND, NATION_USSR, 0},
      {"air base", SIDE_AXIS, 5, KIND_AIR_BASE, NATION_GERMANY, 142},
      {"bridgehead", SIDE_AXIS, 5, KIND_BRIDGEHEAD, NATION_GERMANY, 143},
      {"French unit at turn 11", SIDE_ALLIES, 11, KIND_GROUND, NATION_FRANCE, 144},
      {"French unit at turn 12", SIDE_ALLIES, 12, KIND_GROUND, NATION_FRANCE, 0},
      {"minor ally's unit", SIDE_ALLIES, 5, KIND_GROUND, 20, 145},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    synthetic_world world;
    world.standard_alignments();
    // With the USSR's order set to 0 and nation 20 on the Allied side, the Soviet row expects no
    // refusal and the nation-20 row expects 145.
    world.set_order(NATION_USSR, 0);
    world.set_order(20, SIDE_ALLIES);
    phasing_side = r.side;
    turn_number = r.turn;
    stack_rec* unit = world.place(10, 10, r.kind, r.nation, 3);
    // Refusal 0 means destruction is allowed. Otherwise codes 141 to 145 match the rows: enemy,
    // air base, bridgehead, French before turn 12, minor ally.
    EXPECT_EQ(destruction_refusal(unit), r.refusal);
  }
}

namespace {

class voluntary_destruction : public ui_test {
 protected:
  void SetUp() override {
    ui_test::SetUp();
    init_sound();  // the 40 Hz tick that times the error lines
    // Captures each message line shown into shown_lines, which each row clears before its click.
    record_message_lines();
  }
};

}  // namespace

// A click on a unit the rules keep from destruction shows the rule's
// message; the unit stays and nothing is asked.
TEST_F(voluntary_destruction, ARefusedClickShowsTheRuleAndLeavesTheUnit) {
  const struct {
    const char* what;
    int kind, nation, refusal;
  } rows[] = {
      {"an enemy unit", KIND_GROUND, NATION_GERMANY, 141},   {"an air base", KIND_AIR_BASE, NATION_BRITAIN, 142},
      // A bridgehead's nationality byte holds its side less one: the Axis's
      // reads as France's, a nation of the Allied side.
      {"an Axis bridgehead", KIND_BRIDGEHEAD, SIDE_AXIS - 1, 143},
      {"a French unit before 1942", KIND_GROUND, NATION_FRANCE, 144},
      {"a minor ally's unit", KIND_GROUND, 20, 145},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    synthetic_world world;
    world.standard_alignments();
    world.set_order(20, SIDE_ALLIES);
    phasing_side = SIDE_ALLIES;
    turn_number = 5;
    stack_rec* unit = world.place(10, 10, r.kind, r.nation, 3);
    dialog_answers answers;
    shown_lines.clear();
    destroy_unit_click(10, 10);
    // Exactly one line, the refusal's error line, is shown.
    EXPECT_EQ(shown_lines, std::vector<std::string>{error_line(r.refusal)});
    EXPECT_EQ(world.where(unit), "hex 10,10");
    // The dialog answers count every question shown, and a refused click shows none.
    EXPECT_EQ(answers.count(shown_kind::question), 0);
  }
}

TEST(TurnRules, TheSuezCanalMovesOnWhileItsControllerIsCutOff) {
  struct row {
    const char* what;
    int controller;
    bool cut_off;
    int before, after;
  } const rows[] = {
      {"Allied, cut off, damaged", NATION_BRITAIN, true, 0, 1},
      {"Axis, cut off, damaged", NATION_GERMANY, true, 0, 2},
      {"Allied, linked", NATION_BRITAIN, false, 0, 0},
      {"Axis, linked", NATION_GERMANY, false, -1, -1},
      {"Allied, cut off, half way", NATION_BRITAIN, true, 3, 1},
      {"Axis, cut off, an Allied step", NATION_GERMANY, true, 4, 4},
      {"Allied, cut off, an Axis step", NATION_BRITAIN, true, -2, -2},
      {"usable stays usable", NATION_BRITAIN, true, 1, 1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    synthetic_world world;
    world.standard_alignments();
    int enemy = r.controller == NATION_BRITAIN ? NATION_GERMANY : NATION_BRITAIN;
    // Every hex round the canal belongs to the enemy. Only the east neighbour is given back when
    // the controller is linked.
    world.fill(SUEZ_X - 1, SUEZ_Y - 1, SUEZ_X + 1, SUEZ_Y + 1, enemy, enemy);
    world.set_hex(SUEZ_X, SUEZ_Y, r.controller, r.controller);
    if (!r.cut_off) world.set_hex(SUEZ_X + 1, SUEZ_Y, r.controller, r.controller);
    suez_state = r.before;
    end_turn_reset();
    // For example, an Allied canal cut off at 0 goes to 1, an Axis one to 2, and an Allied one at
    // 3 to 1. The values 1, 4 and -2 stay put, and linked controllers leave the state unchanged.
    EXPECT_EQ(suez_state, r.after);
  }
}

TEST(TurnRules, TheSupplyCountdownRunsEightNineZero) {
  synthetic_world world;
  world.standard_alignments();
  stack_rec* unit = world.place(10, 10, KIND_GROUND, NATION_BRITAIN, 3);
  unit->supply = 8;
  suez_state = 1;
  std::vector<int> seen;
  for (int turn = 0; turn < 3; turn++) {
    end_turn_reset();
    seen.push_back(unit->supply);
  }
  // Supply 8 becomes 9 at the first end of turn, then 0, and stays 0.
  EXPECT_EQ(seen, (std::vector<int>{9, 0, 0}));
}
