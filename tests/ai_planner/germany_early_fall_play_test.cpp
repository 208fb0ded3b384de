// A 1939 game with the Axis computer-run: Germany conquered before turn 20
// is an Allied Decisive victory, which the game shows and leaves through
// its ordinary end, not a failure exit of the planner.
#include <gtest/gtest.h>

#include <cstdio>

#include "model/rules/rule_predicates.h"
#include "model/rules/victory.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/click_wait.h"
#include "ui/toolkit/input_queue.h"

namespace {

constexpr unsigned AXIS_COMPUTER = 6;
constexpr unsigned NEW_GAME = 13;

class germany_early_fall_play : public ui_test {};

TEST_F(germany_early_fall_play, GermanyConqueredBeforeTurnTwentyEndsTheGameAsAnAlliedVictory) {
  int fell_in_turn = 0, over_in_turn = 0, level_shown = -1;
  bool italy_stands = false;
  // A game that does not end within its budget of pumps fails fast.
  constexpr long budget_pumps = 3'000'000;
  long pumps = 0;
  auto in_game = [&] {
    if (++pumps > budget_pumps) {
      ADD_FAILURE() << "no end in sight: turn " << turn_number << " mode " << current_mode << "/" << current_sub_mode;
      dos_exit(99);
    }
    if (notice_waiting() && !input_pending()) {
      press_key('\r');
      return;
    }
    if (current_mode == MODE_GAME_OVER) {
      if (!over_in_turn) over_in_turn = turn_number;
      level_shown = game_over_level;
      italy_stands = nation_table[NATION_ITALY].status != STATUS_CONQUERED;
      return;
    }
    if (input_queue || replaying_input || current_mode == 0) return;
    // The Allies set up at the machine; the computer sets up the Axis.
    const bool ally_setup = current_mode == MODE_DIPLOMACY && current_sub_mode == SUB_DIPLOMACY_ALLY_SETUP;
    if (current_mode == MODE_SETUP || ally_setup) {
      // The set-up's record is gone by the notice that it is complete.
      const setup_work_rec* work = setup_work();
      if (!work || nation_side(work->nation) != SIDE_AXIS) answer_or_press_done();
      return;
    }
    // In the Allies' first turn the person hears that Germany has fallen.
    if (!fell_in_turn && phasing_side == SIDE_ALLIES && current_mode == MODE_DIPLOMACY) {
      nation_table[NATION_GERMANY].status = STATUS_CONQUERED;
      fell_in_turn = turn_number;
    }
    if (phasing_side == SIDE_AXIS) {
      answer_in_computer_turn();
      return;
    }
    answer_or_press_done();
  };
  program_end end = run_whole_program(
      {}, setup_then({setup_scenario_box(1), setup_button(AXIS_COMPUTER), setup_button(NEW_GAME)}, in_game));
  // What the checks inside the game reported was caught with its output.
  std::fputs(end.printed.c_str(), stdout);
  ASSERT_GT(fell_in_turn, 0);
  EXPECT_GT(over_in_turn, 0) << "the game ends in its game-over step";
  EXPECT_GE(over_in_turn, fell_in_turn) << "at the Axis planner's next look at its goals";
  EXPECT_LT(over_in_turn, 20);
  EXPECT_EQ(level_shown, 0) << "Allied Decisive";
  EXPECT_TRUE(italy_stands) << "not the end that both Axis majors fallen brings";
  ASSERT_TRUE(end.ended);
  EXPECT_EQ(end.status, -1);
  EXPECT_EQ(end.printed, "Exiting Morvane...\n");
}

}  // namespace
