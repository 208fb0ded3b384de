// The last year start (1946, turn 28): the bases are worked out as every
// year, but there is no purchase; the game turn follows at once.
#include <gtest/gtest.h>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "platform/host.h"
#include "platform/mouse_keys.h"
#include "strategy/production/year_start.h"
#include "tests/support/game_harness.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

class last_year_start_test : public game_test {};

TEST_F(last_year_start_test, NoPurchaseAfterTheLastSpringTheTurnStartsAtOnce) {
  if (!start_headless_game(SCENARIO_1939, true)) GTEST_SKIP() << "no world data";
  turn_number = 28;
  first_side = phasing_side = SIDE_AXIS;
  sw_sac = 4;  // unopposed: a quarter of the loss in the last year
  nation_table[NATION_GERMANY].brps_spent = 7;
  bool base_window_seen = false;
  host_set_pump_hook([&] {
    if (key_waiting()) return;
    if (dialog_mode == DIALOG_YES_NO) {
      host_queue_key('n', 0);
    } else if (dialog_mode != DIALOG_NONE) {
      host_queue_key('\r', 0);
    } else if (current_mode == MODE_YEAR_START && current_sub_mode == 0) {
      base_window_seen = true;
      host_queue_key(' ', 0);
    }
  });
  run_year_start();
  host_set_pump_hook({});
  EXPECT_TRUE(base_window_seen);
  EXPECT_EQ(sw_brp_losses[NATION_GERMANY - 1], 2);
  EXPECT_EQ(current_mode, MODE_DIPLOMACY) << "the game turn has begun";
  EXPECT_EQ(find_button(WIN_HEX_INFO, 1), nullptr) << "no purchase buttons";
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) {
    SCOPED_TRACE(n);
    EXPECT_EQ(nation_table[n].spending_limit, nation_table[n].brps / 2);
    EXPECT_EQ(nation_table[n].brps_spent, 0);
  }
  for (int& loss : sw_brp_losses) loss = 0;
  sw_sac = 0;
}

}  // namespace
