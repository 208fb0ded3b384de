// The campaign's second line of fortresses (group B: (17,12), (16,13),
// (17,14), (17,15)) stands clear from the opening and becomes fortress when
// the game turn of Spring 1944, turn 20, begins, and at no other year start.
#include <gtest/gtest.h>

#include "game/turn_flow.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "platform/host.h"
#include "platform/mouse_keys.h"
#include "tests/support/game_harness.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int GROUP_B[][2] = {{17, 12}, {16, 13}, {17, 14}, {17, 15}};

class group_b_fortress_test : public game_test {};

// The second player turn of a game turn ends as a person ends it: no save,
// every notice read, the year's bases read off.
void end_the_game_turn() {
  host_set_pump_hook([] {
    if (key_waiting()) return;
    if (dialog_mode == DIALOG_YES_NO)
      host_queue_key('n', 0);
    else if (dialog_mode != DIALOG_NONE)
      host_queue_key('\r', 0);
    else if (current_mode == MODE_YEAR_START && current_sub_mode == 0)
      host_queue_key(' ', 0);
  });
  end_player_turn();
  host_set_pump_hook({});
}

TEST_F(group_b_fortress_test, TheCampaignFortifiesGroupBAsTurn20Begins) {
  const struct {
    int ending_turn;
    int landform_after;
  } rows[] = {{15, LAND_CLEAR}, {19, LAND_FORTRESS}, {23, LAND_CLEAR}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.ending_turn);
    if (!start_headless_game(SCENARIO_CAMPAIGN, true)) GTEST_SKIP() << "no world data";
    for (const auto& hex : GROUP_B) ASSERT_EQ(hex_landform(hex_at(hex[0], hex[1])), LAND_CLEAR) << "the opening's line";
    turn_number = r.ending_turn;
    first_side = SIDE_AXIS;
    phasing_side = SIDE_ALLIES;
    computer_control = 0;
    end_the_game_turn();
    EXPECT_EQ(turn_number, r.ending_turn + 1);
    for (const auto& hex : GROUP_B)
      EXPECT_EQ(hex_landform(hex_at(hex[0], hex[1])), static_cast<unsigned>(r.landform_after))
          << hex[0] << "," << hex[1];
    end_headless_game();
  }
}

}  // namespace
