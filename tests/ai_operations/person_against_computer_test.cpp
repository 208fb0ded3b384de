// A person against the computer, from the set-up screen to the game's end:
// the person sets up and plays one side, pressed through with Done and the
// first legal pick, and in the computer's turns reads its notices and
// answers only what is put to him; the computer sets up and plays the other
// side. Every scenario ends after its last turn (or earlier, by a decisive
// victory) with its victory screen.
#include <gtest/gtest.h>

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/click_wait.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned AXIS_COMPUTER = 6, ALLIES_COMPUTER = 8, NEW_GAME = 13;

class person_against_computer : public ui_test {};

struct match {
  int scenario, computer_side, last_turn;
};

TEST_F(person_against_computer, EveryScenarioIsPlayedToItsEnd) {
  // The computer takes the Axis in 1939 and 1944, the Allies in 1942 and
  // the campaign.
  for (match m : {match{1, SIDE_AXIS, 12}, match{2, SIDE_ALLIES, 20}, match{3, SIDE_AXIS, 28},
                  match{4, SIDE_ALLIES, 28}}) {
    SCOPED_TRACE(m.scenario);
    // A game that does not end within its budget of pumps fails fast.
    constexpr long budget_pumps = 3'000'000;
    long pumps = 0;
    int last_turn_seen = 0;
    bool computer_moved = false;
    auto in_game = [&] {
      if (++pumps > budget_pumps) {
        ADD_FAILURE() << "no end in sight: turn " << turn_number << " mode " << current_mode << "/" << current_sub_mode
                      << " side " << phasing_side << " dialog " << dialog_mode;
        dos_exit(99);
      }
      last_turn_seen = turn_number;
      // A full-screen notice shown while the computer's input is replayed
      // waits for the person at the machine.
      if (notice_waiting() && !input_pending()) {
        press_key('\r');
        return;
      }
      if (input_queue || replaying_input || current_mode == 0) return;  // the computer's input is replayed
      // Set-ups, a minor ally's in the other side's turn included, and the
      // year's purchases belong to the side of the nation concerned.
      const bool ally_setup = current_mode == MODE_DIPLOMACY && current_sub_mode == SUB_DIPLOMACY_ALLY_SETUP;
      const setup_work_rec* setting_up = current_mode == MODE_SETUP || ally_setup ? setup_work() : nullptr;
      if (setting_up) {
        if (nation_side(setting_up->nation) != m.computer_side) answer_or_press_done();
        return;
      }
      if (current_mode == MODE_YEAR_START) {
        // Germany buys for the Axis, Britain and the USA for the Allies.
        const int buying_side = sw_buy_nation == NATION_GERMANY ? SIDE_AXIS : SIDE_ALLIES;
        const bool computers_purchase = current_sub_mode == SUB_YEAR_SW_ALLOCATION && buying_side == m.computer_side;
        if (computers_purchase) answer_in_computer_turn();
        else answer_or_press_done();
        return;
      }
      // Germany's air lost to strategic warfare is given up by the Axis.
      if (current_mode == MODE_SW_LOSSES) {
        if (m.computer_side != SIDE_AXIS) answer_or_press_done();
        else answer_in_computer_turn();
        return;
      }
      // A nation that cannot build what its front needs surrenders rather
      // than being asked again at each Done: this person builds nothing.
      if (current_mode == MODE_CONSTRUCTION && phasing_side != m.computer_side && dialog_mode == DIALOG_YES_NO) {
        press_key('y');
        return;
      }
      if (phasing_side == m.computer_side) {
        computer_moved |= current_mode == MODE_MOVEMENT;
        answer_in_computer_turn();
        return;
      }
      answer_or_press_done();
    };
    const unsigned computer_box = m.computer_side == SIDE_AXIS ? AXIS_COMPUTER : ALLIES_COMPUTER;
    program_end end = run_whole_program(
        {}, setup_then({setup_scenario_box(m.scenario), setup_button(computer_box), setup_button(NEW_GAME)}, in_game));
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, -1) << end.printed;
    EXPECT_TRUE(computer_moved);
    EXPECT_GE(last_turn_seen, 2);
    EXPECT_LE(last_turn_seen, m.last_turn);
  }
}

}  // namespace
