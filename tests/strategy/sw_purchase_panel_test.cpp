// The strategic-warfare purchase panel in the hex information window: its
// buttons and their limits, the BRPs they move, and a title that keeps to
// the panel whatever the nation's name.
#include <gtest/gtest.h>

#include <cstring>

#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "strategy/strategic_warfare/sw_purchase.h"
#include "strategy/strategic_warfare/sw_purchase_panel.h"
#include "tests/support/game_screen.h"
#include "tests/support/kit_fixture.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/windows.h"

namespace {

class sw_purchase_panel_test : public game_screen_test {
 protected:
  // Fonts are loaded so that the panel can be drawn. The names are copied into the global table,
  // and TearDown clears them along with the buy counts.
  void SetUp() override {
    game_screen_test::SetUp();
    load_button_font("small11.fgf");
    load_dialog_fonts("message.fgf");
    std::strcpy(nation_names[NATION_BRITAIN], "Great Britain");
    std::strcpy(nation_names[NATION_USA], "United States");
    std::strcpy(nation_names[NATION_GERMANY], "Germany");
    nation_table[NATION_GERMANY].brps = 300;
    nation_table[NATION_GERMANY].setup_order = ORDER_AXIS_MAJOR;
    nation_table[NATION_BRITAIN].brps = 250;
    nation_table[NATION_BRITAIN].setup_order = ORDER_ALLIED_MAJOR;
    nation_table[NATION_USA].brps = 999;
    nation_table[NATION_USA].setup_order = ORDER_ALLIED_MAJOR;
    turn_number = 12;
    // The year-start mode, which `open_sw_purchase` moves on to the SW allocation sub-mode.
    current_mode = MODE_YEAR_START;
    current_sub_mode = 0;
    computer_control = 0;
    sw_submarines = sw_asw = sw_sac = sw_interceptors = 0;
    murmansk_subs = murmansk_asw = 0;
  }
  void TearDown() override {
    for (int n : {NATION_BRITAIN, NATION_USA, NATION_GERMANY}) nation_names[n][0] = '\0';
    sw_buy_subs = sw_buy_asw = sw_buy_sac = sw_buy_interceptors = 0;
    game_screen_test::TearDown();
  }
  // Presses button `id` of the hex information window `times` times.
  void press(unsigned id, int times = 1) {
    for (int i = 0; i < times; i++) press_button(WIN_HEX_INFO, id, 1);
  }
};

TEST_F(sw_purchase_panel_test, ButtonsBuyWithinTheLimitAndMoveTheBrps) {
  open_sw_purchase();
  EXPECT_EQ(current_sub_mode, SUB_YEAR_SW_ALLOCATION);
  for (unsigned id = 1; id <= 4; id++) EXPECT_NE(find_button(WIN_HEX_INFO, id), nullptr) << id;
  // Germany buys first; its limit of 15 units is 300 / 10 / 2.
  EXPECT_EQ(sw_buy_nation, NATION_GERMANY);
  EXPECT_EQ(sw_buy_limit, 15);
  press(2);
  EXPECT_EQ(sw_buy_interceptors, 0) << "minus at 0 does nothing";
  // Button 1 adds an interceptor, 2 removes one, 3 adds a submarine and 4 removes one.
  press(1, 4);
  press(3, 20);
  EXPECT_EQ(sw_buy_interceptors, 4);
  // 4 interceptors + 11 submarines reach the 15 limit, so 9 of the 20 presses do nothing; 15 units
  // at 2 BRPs each leave 270.
  EXPECT_EQ(sw_buy_subs, 11) << "the plus stops at the limit";
  EXPECT_EQ(nation_table[NATION_GERMANY].brps, 300 - 2 * 15);
  press(4, 2);
  EXPECT_EQ(sw_buy_subs, 9);
  // Two minus presses leave 13 units, which refunds 4 BRPs: 274.
  EXPECT_EQ(nation_table[NATION_GERMANY].brps, 300 - 2 * 13);
}

// Each nation's title stays in the panel: the calendar beside it is untouched.
TEST_F(sw_purchase_panel_test, TheTitleKeepsToThePanel) {
  open_sw_purchase();
  // The calendar's rectangle is captured before any title is drawn, to compare against after each
  // redraw.
  const std::string calendar_before = page_picture(422, 495, 366, 464);
  for (int nation : {NATION_GERMANY, NATION_BRITAIN, NATION_USA}) {
    SCOPED_TRACE(nation);
    // The start BRPs are set along with the nation, as the panel draws from both.
    sw_buy_nation = static_cast<std::uint8_t>(nation);
    sw_buy_start_brps = nation_table[nation].brps;
    draw_sw_purchase();
    // A screenshot is kept for each nation, named after it.
    keep_screenshot(std::string("sw_purchase_panel_") + nation_names[nation]);
    EXPECT_EQ(page_picture(422, 495, 366, 464), calendar_before);
  }
}

}  // namespace
