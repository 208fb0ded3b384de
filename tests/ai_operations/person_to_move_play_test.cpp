// In the computer's player turn the person at the machine is sometimes the
// one to act: he sets up a minor ally the computer's declaration brought
// to his side, or picks the losses of his units. The computer then waits,
// and the message line says first that it is the person's move; once he
// has moved and the computer plays on, the line says so no more. Played in
// the whole program: a person plays the Allies of 1939 against the
// computer's Axis to the end of the game, and each wait of the computer's
// turn for the person is read once the game has rested in it, and the line
// under each notice or dialog the computer's turn shows while the person
// is not to move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "tests/support/person_player.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/click_wait.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned AXIS_COMPUTER = 6, NEW_GAME = 13;
constexpr int TEST_STOP = 77;
// Pumps a wait lasts before it is read: the game has rested by then.
constexpr int PUMPS_TO_REST = 200;
// A game that does not end within them fails fast.
constexpr long BUDGET_PUMPS = 3'000'000;
constexpr char YOUR_MOVE[] = "Your move: ";

struct wait_seen {
  int mode, sub_mode;
  std::string message;
};

bool ally_setup_step() { return current_mode == MODE_DIPLOMACY && current_sub_mode == SUB_DIPLOMACY_ALLY_SETUP; }

// The defender (the person) owes losses: factors after an exchange, or
// units to attrition.
bool persons_losses_step() {
  if (current_mode != MODE_COMBAT) return false;
  if (current_sub_mode == SUB_COMBAT_ATTACK) {
    const combat_rec* c = combat_record();
    return c && c->casualties_pending && c->loser == LOSER_DEFENDER;
  }
  const movement_work_rec* work = movement_work();
  return (current_sub_mode == SUB_COMBAT_ATTRITION || current_sub_mode == SUB_COMBAT_ATTRITION_LATE) && work &&
         work->attrition_stage == 2 && work->units_to_lose > 0;
}

class person_to_move : public ui_test {};

TEST_F(person_to_move, TheComputersTurnSaysWhenItWaitsForThePerson) {
  std::vector<wait_seen> waits, stale;
  bool losses_seen = false, game_over = false, key_pressed = false;
  std::string line_before_key, line_after_key;
  long pumps = 0;
  int pumps_waiting = 0;
  auto in_game = [&] {
    if (++pumps > BUDGET_PUMPS) {
      ADD_FAILURE() << "no end in sight: turn " << turn_number << " mode " << current_mode << "/" << current_sub_mode;
      dos_exit(TEST_STOP);
    }
    game_over |= current_mode == MODE_GAME_OVER;
    const bool computers_turn = phasing_side == SIDE_AXIS;
    const setup_work_rec* setting_up = current_mode == MODE_SETUP || ally_setup_step() ? setup_work() : nullptr;
    const bool persons_setup = setting_up && nation_side(setting_up->nation) == SIDE_ALLIES;
    const bool persons_move = (persons_setup && ally_setup_step()) || persons_losses_step();
    if (computers_turn && (notice_waiting() || dialog_mode != DIALOG_NONE) && !persons_move &&
        std::string(message_line_text).rfind(YOUR_MOVE, 0) == 0 &&
        (stale.empty() || stale.back().message != message_line_text))
      stale.push_back({current_mode, current_sub_mode, message_line_text});
    const bool resting = !input_queue && !replaying_input && current_mode != 0 && !input_pending();
    if (computers_turn && resting && dialog_mode == DIALOG_NONE && persons_move) {
      // The computer has nothing to do: the person is to move. Read the
      // line once the game rested in the wait.
      if (++pumps_waiting < PUMPS_TO_REST) return;
      pumps_waiting = 0;
      if (waits.empty() || waits.back().mode != current_mode || waits.back().sub_mode != current_sub_mode ||
          waits.back().message != message_line_text)
        waits.push_back({current_mode, current_sub_mode, message_line_text});
      keep_screenshot("person_to_move_in_computer_turn");
      losses_seen |= !ally_setup_step();
      // A key that does nothing takes the line off; the person is still to
      // move, and his prompt comes back.
      if (losses_seen && !key_pressed) {
        press_key('j');
        key_pressed = true;
        line_before_key = message_line_text;
        return;
      }
      if (key_pressed && line_after_key.empty()) line_after_key = message_line_text;
    } else if (resting) {
      pumps_waiting = 0;
    }
    person_against_computer_pump(SIDE_AXIS);
  };
  program_end end = run_whole_program(
      {}, setup_then({setup_scenario_box(1), setup_button(AXIS_COMPUTER), setup_button(NEW_GAME)}, in_game));
  EXPECT_TRUE(end.ended);
  EXPECT_EQ(end.status, -1) << end.printed;
  EXPECT_TRUE(game_over) << "the game did not end";
  EXPECT_TRUE(losses_seen) << "no losses of the person's units were owed";
  EXPECT_FALSE(waits.empty());
  for (const wait_seen& w : waits)
    EXPECT_EQ(w.message.rfind(YOUR_MOVE, 0), 0u) << "step " << w.mode << "/" << w.sub_mode << ": " << w.message;
  EXPECT_EQ(line_after_key, line_before_key) << "the key took the prompt of the losses away";
  for (const wait_seen& w : stale)
    ADD_FAILURE() << "under a notice or dialog of step " << w.mode << "/" << w.sub_mode << ": " << w.message;
}

}  // namespace
