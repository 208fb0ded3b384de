// Conquests played on the 1939 scenario's map: Paris taken in the Axis turn
// and not retaken makes Vichy France; the last Allied major's fall ends the
// game.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "model/rules/capitals.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "operations/combat/attrition.h"
#include "operations/ground/hex_capture.h"
#include "strategy/conquest/conquest.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/exit_catcher.h"
#include "tests/support/game_harness.h"

namespace {

// Each test sets a mid-game state by hand on the 1939 scenario's world data and then runs the
// end-of-turn conquest checks directly, without playing the turns that would lead there.
class scenario_conquest : public game_test {
 protected:
  // The test is skipped when the world data cannot be loaded. Clearing the minor conqueror and
  // recapture tables and setting Vichy back to undecided gives every test the same conquest state,
  // whatever the loaded game held.
  void SetUp() override {
    if (!start_headless_game(SCENARIO_1939)) GTEST_SKIP() << "no world data in the game directory";
    turn_number = 3;
    first_side = SIDE_AXIS;
    computer_control = 0;
    std::memset(minor_conqueror, 0, sizeof minor_conqueror);
    std::memset(minor_recapture_state, 0, sizeof minor_recapture_state);
    vichy_state = VICHY_UNDECIDED;
  }
  // Die rolls scripted by a test and not used are cleared first, so they cannot reach the next
  // test.
  void TearDown() override {
    clear_scripted_rolls();
    game_test::TearDown();
  }
  // Stands in for the close of a combat phase of the given side. A nation of 0 records no capital
  // capture, so it means that nothing fell or was retaken in that phase.
  void close_combat(int side, int nation, int taker) {
    phasing_side = side;
    movement_work_rec* work = alloc_movement_work();
    // The whole capture table is zeroed so that only the capture named here counts in the checks.
    std::memset(work->capital_captured_by, 0, sizeof work->capital_captured_by);
    if (nation) work->capital_captured_by[nation] = static_cast<std::uint8_t>(taker);
    end_turn_conquest_checks();
  }
  // The first French pool unit of a ground slot, put on the map.
  static stack_rec* place_french_unit(int x, int y) {
    // This takes the head of the first pool slot whose head unit is a ground unit and moves it
    // into hex (x, y). It returns null when no slot has a ground unit at its head.
    for (stack_rec*& list : nation_table[NATION_FRANCE].pool)
      if (list && list->kind == KIND_GROUND) {
        stack_rec* u = pop_unit(list);
        push_unit(hex_at(x, y).units, u);
        return u;
      }
    return nullptr;
  }
  // Every hex of the full column-by-row rectangle is scanned, and every unit in its stack is
  // counted.
  static int french_units_on_map() {
    int n = 0;
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y)
        for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) n += u->nationality == NATION_FRANCE;
    return n;
  }
};

// Paris is set to German control, and three French units are placed, one of them at (15, 29). The
// first close, in the Axis turn, only marks France's capital as lost. The Allied close that
// follows, with Paris still German, completes the fall.
TEST_F(scenario_conquest, ParisTakenAndNotRetakenMakesVichyFrance) {
  put_at_war(NATION_FRANCE, NATION_GERMANY);
  int px, py;
  capital_hex(NATION_FRANCE, px, py);
  set_hex_controller(hex_at(px, py), NATION_GERMANY);
  ASSERT_NE(place_french_unit(13, 15), nullptr);
  ASSERT_NE(place_french_unit(10, 20), nullptr);
  stack_rec* in_tunisia = place_french_unit(15, 29);
  ASSERT_NE(in_tunisia, nullptr);
  dialog_answers answers;
  close_combat(SIDE_AXIS, NATION_FRANCE, NATION_GERMANY);
  ASSERT_EQ(nation_table[NATION_FRANCE].status, STATUS_CAPITAL_LOST);
  // The capital's loss alone raises no dialog.
  EXPECT_EQ(answers.shown.size(), 0u);

  const int dice[] = {2, 2};  // Lebanon-Syria and North Africa both even: Vichy French
  script_die_rolls(dice, 2);
  // The Allied close records no capture, so Paris stays untaken.
  close_combat(SIDE_ALLIES, 0, 0);

  const nation_rec& france = nation_table[NATION_FRANCE];
  EXPECT_EQ(france.status, STATUS_CONQUERED);
  EXPECT_EQ(france.occupier, NATION_GERMANY);
  EXPECT_EQ(france.setup_order, ORDER_CONQUERED_IN_ALLIED_TURN);
  EXPECT_EQ(french_units_on_map(), 0) << "every French unit went to Vichy France or left the map";
  EXPECT_EQ(in_tunisia->nationality, NATION_VICHY);
  EXPECT_EQ(hex_at(15, 29).units, in_tunisia) << "Vichy's colonial garrison stays";
  const nation_rec& vichy = nation_table[NATION_VICHY];
  EXPECT_EQ(vichy.setup_order, ORDER_ALLIED_MINOR_NEW);
  // The hex at (12, 17) must hold a capital flag, and Vichy must both own and control it.
  EXPECT_TRUE(hex_at(12, 17).terrain_word & HEX_CAPITAL);
  EXPECT_EQ(hex_owner(hex_at(12, 17)), NATION_VICHY);
  EXPECT_EQ(hex_controller(hex_at(12, 17)), NATION_VICHY);
  // Each of these four nations is expected to pass to Vichy, which matches the four colony
  // messages counted below.
  for (int colony : {28, 33, 37, 38}) EXPECT_EQ(nation_table[colony].occupier, NATION_VICHY) << colony;
  EXPECT_EQ(hex_landform(hex_at(15, 15)), LAND_CLEAR) << "the Maginot forts are gone";
  EXPECT_EQ(answers.count(shown_kind::message), 4) << "one message a colony";
  EXPECT_EQ(answers.count(shown_kind::notice), 1) << "France falls";
}

// Warsaw taken as movement takes a hex: at the close of combat Poland falls
// to Germany, whose turn it is, and construction follows.
TEST_F(scenario_conquest, TakingWarsawConquersPolandWhenCombatCloses) {
  put_at_war(NATION_POLAND, NATION_GERMANY);
  int wx, wy;
  capital_hex(NATION_POLAND, wx, wy);
  ASSERT_TRUE(hex_at(wx, wy).terrain_word & HEX_CAPITAL);
  nation_table[NATION_GERMANY].relation[NATION_POLAND] &= ~REL_DECLARED;  // the war has been fought
  phasing_side = SIDE_AXIS;
  current_mode = MODE_COMBAT;
  current_sub_mode = SUB_COMBAT_ATTRITION_LATE;
  alloc_movement_work();
  take_hex_control(NATION_GERMANY, wx, wy, nullptr);
  EXPECT_EQ(movement_work()->capital_captured_by[NATION_POLAND], NATION_GERMANY);

  dialog_answers answers;  // the fall is announced; the game is not saved
  start_attrition_combat();

  const nation_rec& poland = nation_table[NATION_POLAND];
  EXPECT_EQ(poland.status, STATUS_CONQUERED);
  EXPECT_EQ(poland.occupier, NATION_GERMANY);
  EXPECT_EQ(poland.setup_order, ORDER_CONQUERED_IN_AXIS_TURN);
  EXPECT_EQ(minor_conqueror[NATION_POLAND], NATION_GERMANY);
  EXPECT_EQ(answers.count(shown_kind::notice), 1);
  EXPECT_EQ(current_mode, MODE_CONSTRUCTION);
  EXPECT_EQ(phasing_side, SIDE_AXIS);
}

// France and Britain are both marked conquered. While the USSR stands, the close must not exit,
// and run_catching_exit then returns an empty optional.
TEST_F(scenario_conquest, TheFallOfTheLastAlliedMajorEndsTheGame) {
  nation_table[NATION_FRANCE].status = STATUS_CONQUERED;
  nation_table[NATION_BRITAIN].status = STATUS_CONQUERED;
  dialog_answers answers;
  std::optional<int> status = run_catching_exit([&] { close_combat(SIDE_AXIS, 0, 0); });
  EXPECT_FALSE(status.has_value()) << "the USSR still stands";
  nation_table[NATION_USSR].status = STATUS_CONQUERED;
  // Stdout is captured only around the second close, so the captured text holds just the exit
  // line.
  testing::internal::CaptureStdout();
  status = run_catching_exit([&] { close_combat(SIDE_AXIS, 0, 0); });
  std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(status.has_value()) << "the game ended";
  EXPECT_EQ(*status, -1);
  EXPECT_EQ(printed, "Exiting Morvane...\n");
  // After the exit, the mode is left at game over.
  EXPECT_EQ(current_mode, MODE_GAME_OVER);
}

}  // namespace
