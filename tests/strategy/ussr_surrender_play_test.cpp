// The USSR's offer of surrender as two persons play the Allied construction
// step of a 1942 game: one Soviet army is left against three German ones
// in Russia, the Allies press Done through their builders, and the Axis
// player, asked whether he accepts the surrender, declines it: the USSR
// fights on, the turn goes on, and the next construction makes no offer.
#include <gtest/gtest.h>

#include "model/rules/mode_machine.h"
#include "model/rules/russia_counts.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "strategy/conquest/ussr_collapse.h"
#include "strategy/production/build_phase.h"
#include "tests/support/catalogue_units.h"
#include "tests/support/game_harness.h"
#include "tests/support/program_run.h"
#include "tests/support/text_check.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int MOSCOW_X = 34, MOSCOW_Y = 7;
const char* const OFFER = "The U.S.S.R offers surrender. Does the Axis accept?";

class ussr_surrender_play : public game_test {
 protected:
  // The Allies' construction step played through with Done, every question
  // answered Yes but the Axis's about the offer, which is declined; the
  // times that offer is made.
  static int allied_construction_offers() {
    start_build_phase();
    int offers = 0;
    bool offer_up = false;
    loop_outcome out = run_game_until([&offers, &offer_up] {
      if (dialog_mode != DIALOG_YES_NO) offer_up = false;
      if (input_pending()) return false;
      if (dialog_mode == DIALOG_NONE && current_mode == MODE_CONSTRUCTION) player_types('d');
      if (dialog_mode == DIALOG_YES_NO) {
        if (!offer_up && box_line_shows(0, OFFER)) {
          offer_up = true;
          ++offers;
        }
        player_types(offer_up ? 'n' : 'y');
      }
      if (dialog_mode == DIALOG_MESSAGE) player_types('o');
      return dialog_mode == DIALOG_NONE && current_mode != MODE_CONSTRUCTION;
    });
    EXPECT_TRUE(out.condition_met) << current_mode << "/" << current_sub_mode;
    return offers;
  }
};

TEST_F(ussr_surrender_play, TheAxisDecliningTheOfferLeavesTheUssrFightingAndItIsNotMadeAgain) {
  ASSERT_TRUE(start_headless_game(SCENARIO_1942, true));
  computer_control = 0;
  phasing_side = SIDE_ALLIES;
  turn_number = 15;  // past the turns of the Free Siberian Transfer's question
  ASSERT_NE(place_ground(MOSCOW_X, MOSCOW_Y, NATION_USSR, CATEGORY_INFANTRY), nullptr);
  for (int y : {6, 8, 9}) ASSERT_NE(place_ground(MOSCOW_X - 1, y, NATION_GERMANY, CATEGORY_INFANTRY), nullptr);
  ASSERT_LT(factors_on_map(NATION_USSR), USSR_SURRENDER_FACTORS);
  ASSERT_GE(2 * side_factors_in_russia(ORDER_AXIS_MAJOR, false), 3 * factors_in_russia(NATION_USSR));
  EXPECT_EQ(allied_construction_offers(), 1);
  EXPECT_EQ(nation_table[NATION_USSR].setup_order, ORDER_ALLIED_MAJOR) << "the USSR fights on";
  EXPECT_NE(nation_table[NATION_USSR].status, STATUS_CONQUERED);
  EXPECT_EQ(current_mode, MODE_SR) << "no grant to make: the redeployment follows";
  EXPECT_EQ(allied_construction_offers(), 0) << "the next construction makes no offer";
  EXPECT_EQ(nation_table[NATION_USSR].setup_order, ORDER_ALLIED_MAJOR);
}

}  // namespace
