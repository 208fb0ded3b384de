// Who moves first in a game turn: the larger BRP total, with the side that
// did not play last winning a tie; which majors count depends on the scenario.
#include <gtest/gtest.h>

#include "game/turn_flow.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/game_harness.h"

class FirstMove : public game_test {};

TEST_F(FirstMove, TheLargerTotalMovesFirstAndATieGoesToTheSideThatDidNotPlayLast) {
  struct row {
    const char* what;
    int scenario_number, last_side;
    int germany, italy, britain, france;
    int expected;
  } const rows[] = {
      {"tie after an Axis turn", SCENARIO_1939, SIDE_AXIS, 100, 20, 70, 50, SIDE_ALLIES},
      {"tie after an Allied turn", SCENARIO_1939, SIDE_ALLIES, 100, 20, 70, 50, SIDE_AXIS},
      {"Axis larger by one", SCENARIO_1939, SIDE_AXIS, 100, 21, 70, 50, SIDE_AXIS},
      {"1944: Italy and France do not count", SCENARIO_1944, SIDE_ALLIES, 50, 100, 60, 100, SIDE_ALLIES},
      {"1942: Italy counts, France does not", SCENARIO_1942, SIDE_ALLIES, 50, 20, 60, 100, SIDE_AXIS},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    start_headless_game(r.scenario_number, true);
    turn_number = 5;
    // Both globals start as the side that played last, so the checks below show that the decision
    // rewrote them.
    first_side = phasing_side = r.last_side;
    // Indexed by nation number; the zero slots keep the other majors out of the sums. In the first
    // row the Axis has 100+20=120 against 70+50=120, a tie, so the Allies, who did not play last,
    // move first.
    const int brps[] = {0, r.france, r.britain, 0, 0, r.germany, r.italy};
    for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) {
      nation_table[n].brps = static_cast<std::int16_t>(brps[n]);
      // Every major gets the same status, so only the scenario decides which totals count.
      nation_table[n].status = STATUS_NONE;
    }
    {
      // Scoped so it answers only the announcement shown during the decision.
      dialog_answers answers;
      decide_first_side();
      EXPECT_EQ(answers.count(shown_kind::message), 1) << "the first move is announced";
    }
    EXPECT_EQ(first_side, r.expected);
    EXPECT_EQ(phasing_side, r.expected);
    end_headless_game();
  }
}
