// A person against the computer, from the set-up screen to the game's end:
// the person sets up and plays one side, pressed through with Done and the
// first legal pick, and in the computer's turns reads its notices and
// answers only what is put to him; the computer sets up and plays the other
// side. Every scenario ends after its last turn (or earlier, by a decisive
// victory) with its victory screen.
#include <gtest/gtest.h>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "tests/support/person_player.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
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
      const bool movement = current_mode == MODE_MOVEMENT;
      if (person_against_computer_pump(m.computer_side)) computer_moved |= movement;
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
