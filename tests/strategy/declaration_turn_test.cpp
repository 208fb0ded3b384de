// A 1939 Axis player turn played by queued clicks, as the computer plays it:
// Germany declares war on a neutral minor through the flag bar, the minor
// is queued for its set-up, and the front options are chosen nation by
// nation with Germany's Offensive charged.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "game/turn_flow.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "tests/support/game_harness.h"
#include "tests/support/setup_player.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int DENMARK = 9;

// The names the flag bar and the panels show, from the game's name file.
void read_names() {
  std::ifstream in("names.txt");
  std::string line;
  for (int n = 1; n < NATION_COUNT && std::getline(in, line); n++) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    std::snprintf(nation_names[n], NATION_NAME_BYTES, "%s", line.c_str());
  }
}

class declaration_turn : public game_test {
 protected:
  void SetUp() override {
    if (!start_headless_game(SCENARIO_1939, true)) GTEST_SKIP() << "no scenario data";
    phasing_side = first_side = SIDE_AXIS;
    turn_number = 2;
    read_names();
    set_mode(MODE_DIPLOMACY, SUB_DIPLOMACY_DECLARE_WAR);
    start_declarations();
  }
};

bool find_hex_of(int nation, int& x, int& y) {
  for (x = 0; x < MAP_COLUMNS; x++)
    for (y = 0; y < MAP_ROWS; y++)
      if (hex_owner(hex_at(x, y)) == nation) return true;
  return false;
}

// The centre of a flag-bar slot when the bar holds `count` flags.
void click_flag(int slot, int count) {
  int left = 148 - count * 35 + 125 + 70 * slot;
  queue_mouse_click(1, 1, left + 27, 395);
}

void click_grid_box(int front, int choice) {
  const window_rec* w = find_window(WIN_HEX_INFO);
  const button_rec* b = find_button(WIN_HEX_INFO, static_cast<unsigned>(3 * front + choice + 1));
  ASSERT_TRUE(w && b);
  queue_mouse_click(1, 1, w->x0 + b->x0 + 10, w->y0 + b->y0 + 10);
}

bool box_checked(int front, int choice) {
  const button_rec* b = find_button(WIN_HEX_INFO, static_cast<unsigned>(3 * front + choice + 1));
  return b && b->checked;
}

}  // namespace

TEST_F(declaration_turn, GermanyDeclaresOnAMinorAndPaysForItsOffensives) {
  keep_screenshot("declare_flag_bar");
  ASSERT_EQ(declaration_work()->flag_count, 2) << "Germany and Italy";
  const nation_rec& germany = nation_table[NATION_GERMANY];
  const nation_rec& denmark = nation_table[DENMARK];
  int brps = germany.brps;

  click_flag(0, 2);
  replay_queued_input();
  ASSERT_EQ(declaration_work()->declarer, NATION_GERMANY);
  keep_screenshot("declare_declarer_panel");

  int x = 0, y = 0;
  ASSERT_TRUE(find_hex_of(DENMARK, x, y));
  queue_hex_click(x, y);
  queue_key('y', 0);
  replay_queued_input();
  EXPECT_EQ(germany.brps, brps - 10) << "a neutral minor costs 10";
  EXPECT_EQ(germany.brps_spent, 10);
  EXPECT_EQ(germany.relation[DENMARK], REL_AT_WAR | REL_DECLARED);
  EXPECT_EQ(denmark.relation[NATION_GERMANY], REL_AT_WAR | REL_DECLARED | REL_BY_ALLIANCE);
  EXPECT_EQ(denmark.setup_order, ORDER_ALLIED_MINOR_NEW) << "the Allies set it up";
  EXPECT_EQ(declaration_work()->declarer, 0) << "the bar is back for the next declaration";

  // Done: Denmark is queued for the Allies' set-up, then the front options.
  queue_key('d', 0);
  replay_queued_input();
  ASSERT_EQ(current_sub_mode, SUB_DIPLOMACY_ALLY_SETUP);
  ASSERT_NE(setup_work(), nullptr);
  EXPECT_EQ(setup_work()->entry_count, 1);
  EXPECT_EQ(setup_work()->nation, DENMARK);
  EXPECT_EQ(setup_work()->side, SIDE_ALLIES);
  EXPECT_EQ(denmark.setup_order, ORDER_ALLIED_MINOR);

  // The Allies place Denmark's forces; Done lets it go.
  EXPECT_TRUE(place_current_nation_forces());
  queue_key('d', 0);
  replay_queued_input();
  ASSERT_EQ(current_sub_mode, SUB_DIPLOMACY_FRONT_OPTIONS);
  ASSERT_NE(fronts_work(), nullptr);
  ASSERT_EQ(fronts_work()->nation_count, 2);
  EXPECT_EQ(fronts_work()->nations[0], NATION_GERMANY);
  EXPECT_EQ(fronts_work()->nations[1], NATION_ITALY);
  EXPECT_TRUE(box_checked(0, 0)) << "Germany opens the war in the East";
  EXPECT_TRUE(box_checked(1, 1));

  click_grid_box(1, 0);  // Offensive in the West as well
  replay_queued_input();
  EXPECT_EQ(germany.option_west, OPTION_OFFENSIVE);
  EXPECT_TRUE(box_checked(1, 0));
  EXPECT_FALSE(box_checked(1, 1));
  keep_screenshot("front_options_grid");

  queue_key('d', 0);
  replay_queued_input();
  EXPECT_EQ(fronts_work()->nation_index, 1) << "on to Italy";
  EXPECT_EQ(germany.brps, brps - 10 - 15) << "the East is free in Fall 1939, the West costs 15";
  EXPECT_EQ(germany.brps_spent, 25);
  EXPECT_TRUE(box_checked(0, 1)) << "Italy's boxes show Italy's Pass";

  queue_key('d', 0);
  replay_queued_input();
  EXPECT_NE(current_sub_mode, SUB_DIPLOMACY_FRONT_OPTIONS);
  EXPECT_EQ(find_button(WIN_HEX_INFO, 1), nullptr) << "the grid's boxes are gone";
}
