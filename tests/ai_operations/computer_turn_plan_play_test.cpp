// A 1939 game with the Axis computer-run and the Allies at the machine: the
// computer sets the Axis up, plays its opening turn on the set-up presets
// (no declaration), and plans its later turns itself.
#include <gtest/gtest.h>

#include "ai_planner/plans/turn_strategy.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/input_queue.h"

namespace {

constexpr unsigned AXIS_COMPUTER = 6;
constexpr unsigned NEW_GAME = 13;
constexpr int TEST_STOP = 77;

class computer_turn_plan_play : public ui_test {};

struct options {
  int east = 0, west = 0, med = 0;
};
options options_of(int nation) {
  const nation_rec& n = nation_table[nation];
  return {n.option_east, n.option_west, n.option_med};
}

TEST_F(computer_turn_plan_play, TheAxisOpensOnItsPresetsThenPlansItsTurns) {
  options germany, italy;
  bool seen_opening = false, planned_later = false;
  int axis_declarations_opening = -1;
  auto in_game = [&] {
    if (input_queue || replaying_input || current_mode == 0) return;
    const setup_work_rec* setting_up = current_mode == MODE_SETUP ? setup_work() : nullptr;
    if (setting_up && nation_side(setting_up->nation) == SIDE_AXIS) return;  // the computer's
    if (!seen_opening && turn_number == 2 && phasing_side == SIDE_AXIS && current_mode == MODE_MOVEMENT) {
      germany = options_of(NATION_GERMANY);
      italy = options_of(NATION_ITALY);
      axis_declarations_opening = axis_war_plan[0].declarer;
      seen_opening = true;
    }
    if (turn_number >= 3 && phasing_side == SIDE_AXIS && current_mode == MODE_MOVEMENT) {
      // A later turn's plan: the Axis table holds the options it replayed.
      const auto& plan = side_front_options(SIDE_AXIS);
      planned_later = plan[NATION_GERMANY][PLAN_FRONT_EAST] != 0 || plan[NATION_GERMANY][PLAN_FRONT_WEST] != 0;
      dos_exit(TEST_STOP);
    }
    // The person plays the Allies; in the Axis turns the computer moves.
    if (phasing_side == SIDE_AXIS && current_mode != MODE_SETUP) {
      answer_in_computer_turn();
      return;
    }
    answer_or_press_done();
  };
  program_end end = run_whole_program(
      {}, setup_then({setup_scenario_box(1), setup_button(AXIS_COMPUTER), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  ASSERT_TRUE(seen_opening);
  EXPECT_EQ(germany.east, OPTION_OFFENSIVE);
  EXPECT_EQ(germany.west, OPTION_ATTRITION);
  EXPECT_EQ(germany.med, OPTION_ATTRITION);
  EXPECT_EQ(italy.east, OPTION_PASS);
  EXPECT_EQ(italy.west, OPTION_PASS);
  EXPECT_EQ(italy.med, OPTION_ATTRITION);
  EXPECT_EQ(axis_declarations_opening, 0) << "no declaration on the opening turn";
  EXPECT_TRUE(planned_later);
}

}  // namespace
