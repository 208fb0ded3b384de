// The "Yearly Start Sequence Base Calculations" window: drawn over the map
// until a key or a mouse button, then the screen as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "platform/host.h"
#include "platform/mouse_keys.h"
#include "strategy/production/year_start.h"
#include "tests/support/game_screen.h"
#include "tests/support/kit_fixture.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/windows.h"

namespace {

class base_calculation_window_test : public game_screen_test {
 protected:
  void SetUp() override {
    game_screen_test::SetUp();
    load_button_font("small11.fgf");
    const char* names[] = {"", "France", "Britain", "USA", "USSR", "Germany", "Italy"};
    for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) {
      std::strcpy(nation_names[n], names[n]);
      nation_table[n].brp_base = 100;
      nation_table[n].brps = 50;
      nation_table[n].growth_rate = 20;
      nation_table[n].setup_order = n <= NATION_USSR ? ORDER_ALLIED_MAJOR : ORDER_AXIS_MAJOR;
    }
    // Italy has fallen: its column shows only its flag.
    nation_table[NATION_ITALY].status = STATUS_CONQUERED;
    nation_table[NATION_ITALY].occupier = NATION_BRITAIN;
    turn_number = 16;
    redraw_window(WIN_MAP);
  }
  void TearDown() override {
    for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) nation_names[n][0] = '\0';
    game_screen_test::TearDown();
  }
};

TEST_F(base_calculation_window_test, ShownUntilAKeyThenTheScreenComesBack) {
  const std::uint32_t before = page_checksum();
  bool shown = false;
  on_next_pumps([&] {
    // The wait for the player comes once the window is drawn.
    if (page_checksum() == before) return false;
    // Leningrad and Moscow are not Soviet on this map: both lines show.
    keep_screenshot("year_start_base_calculations");
    shown = true;
    host_queue_key(' ', 0);
    return true;
  });
  yearly_base_calculation();
  EXPECT_TRUE(shown);
  EXPECT_EQ(page_checksum(), before);
  EXPECT_FALSE(key_waiting()) << "the key that closed it is used up";
  // 1943: the base grows by 20% of the 50 BRPs held.
  EXPECT_EQ(nation_table[NATION_FRANCE].brp_base, 110);
  EXPECT_EQ(nation_table[NATION_BRITAIN].brps, 110 + 50) << "half of fallen Italy's base";
  EXPECT_EQ(nation_table[NATION_USSR].brps, 110 - 30);
  EXPECT_EQ(nation_table[NATION_ITALY].activating_major, NATION_BRITAIN);
}

}  // namespace
