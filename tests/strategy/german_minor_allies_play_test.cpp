// Turn 9 of a 1939 game played through the event loop: when the Axis ends
// its declarations of war, Germany's four minor allies join it one after
// another, each notice answered, and each sets up its forces on the map
// before the front options open.
#include <gtest/gtest.h>

#include <vector>

#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "model/rules/nation_presence.h"
#include "strategy/setup/setup_queue.h"
#include "tests/support/game_harness.h"
#include "tests/support/program_run.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

class german_minor_allies_play : public game_test {};

TEST_F(german_minor_allies_play, FromTurn9TheAxisTurnSetsUpGermanysFourMinorAllies) {
  if (!start_headless_game(SCENARIO_1939, true)) GTEST_SKIP() << "no world data";
  for (int n : {8, 10, 16, 12}) {
    ASSERT_EQ(nation_table[n].setup_order, ORDER_NEUTRAL) << n;
    ASSERT_TRUE(nation_has_pool_units(n)) << n;
    ASSERT_FALSE(nation_has_units_on_map(n)) << n;
  }
  turn_number = 9;
  phasing_side = SIDE_AXIS;
  set_mode(MODE_DIPLOMACY, SUB_DIPLOMACY_DECLARE_WAR);
  set_work_buffer(WORKBUF_DECLARATION);
  player_types('d');
  std::vector<int> set_up;
  loop_outcome out = run_game_until([&] {
    if (current_sub_mode == SUB_DIPLOMACY_ALLY_SETUP && setup_work() && setup_work()->nation &&
        (set_up.empty() || set_up.back() != setup_work()->nation))
      set_up.push_back(setup_work()->nation);
    if (current_sub_mode == SUB_DIPLOMACY_FRONT_OPTIONS) return true;
    if (!input_pending()) answer_or_press_done();
    return false;
  }, 600000);
  ASSERT_TRUE(out.condition_met) << "stuck in " << current_mode << "/" << current_sub_mode;
  EXPECT_EQ(set_up, (std::vector<int>{8, 10, 16, 12}));
  for (int n : {8, 10, 16, 12}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(nation_table[n].status, STATUS_MINOR_ALLY);
    EXPECT_EQ(nation_table[n].occupier, NATION_GERMANY);
    EXPECT_FALSE(nation_has_pool_units(n)) << "every unit set up";
    EXPECT_TRUE(capital_has_ground_unit(n));
  }
}

}  // namespace
