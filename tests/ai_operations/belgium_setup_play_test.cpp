// A 1939 game through the whole program, the person's Allies against the
// computer's Axis: when the Axis declares war on Belgium in its own turn,
// Belgium joins the Allies and its set-up is the person's to make while
// the computer's turn waits. The message line then says first that it is
// his move; he sets Belgium up as a person does, and the game is played on
// to its end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "tests/support/person_player.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

namespace {

constexpr unsigned AXIS_COMPUTER = 6, NEW_GAME = 13;
// Pumps the wait lasts before the line is read: the game has rested by then.
constexpr int PUMPS_TO_REST = 200;
// A game that does not end within its budget of pumps fails fast.
constexpr long BUDGET_PUMPS = 3'000'000;

bool belgium_set_up_in_axis_turn() {
  if (phasing_side != SIDE_AXIS || current_mode != MODE_DIPLOMACY || current_sub_mode != SUB_DIPLOMACY_ALLY_SETUP)
    return false;
  const setup_work_rec* work = setup_work();
  return work && std::strcmp(nation_names[work->nation], "Belgium") == 0;
}

int belgian_units_in_pool() {
  int n = 0;
  for (int k = 1; k < NATION_COUNT; ++k)
    if (std::strcmp(nation_names[k], "Belgium") == 0)
      for (const stack_rec* head : nation_table[k].pool)
        for (const stack_rec* u = head; u; u = u->next) ++n;
  return n;
}

class belgium_setup : public ui_test {};

TEST_F(belgium_setup, ThePersonIsToldToSetUpBelgiumInTheComputersTurnAndThePlayGoesOn) {
  long pumps = 0;
  int pumps_waiting = 0;
  std::string line_read;
  int turn_read = 0, left_in_pool = -1;
  auto in_game = [&] {
    if (++pumps > BUDGET_PUMPS) {
      ADD_FAILURE() << "no end in sight: turn " << turn_number << " mode " << current_mode << "/" << current_sub_mode;
      dos_exit(99);
    }
    const bool waiting = belgium_set_up_in_axis_turn() && dialog_mode == DIALOG_NONE && !input_queue &&
                         !replaying_input && !input_pending();
    if (waiting && line_read.empty()) {
      // Nobody has touched the set-up yet: read the line once the game
      // has rested in the wait.
      if (++pumps_waiting < PUMPS_TO_REST) return;
      line_read = message_line_text;
      turn_read = turn_number;
    }
    if (!line_read.empty() && left_in_pool < 0 && !belgium_set_up_in_axis_turn()) left_in_pool = belgian_units_in_pool();
    person_against_computer_pump(SIDE_AXIS);
  };
  program_end end = run_whole_program(
      {}, setup_then({setup_scenario_box(1), setup_button(AXIS_COMPUTER), setup_button(NEW_GAME)}, in_game));
  ASSERT_FALSE(line_read.empty()) << "Belgium was never set up in the Axis turn\n" << end.printed;
  // It is his move, and the step's prompt tells him what to do.
  EXPECT_EQ(line_read.rfind("Your move: ", 0), 0u) << "turn " << turn_read << ": " << line_read;
  EXPECT_NE(line_read.find("Set up the forces"), std::string::npos) << line_read;
  EXPECT_EQ(left_in_pool, 0) << "Belgium's units left in its pool after its set-up";
  EXPECT_TRUE(end.ended);
  EXPECT_EQ(end.status, -1) << end.printed;
  EXPECT_LE(turn_number, 12);
}

}  // namespace
