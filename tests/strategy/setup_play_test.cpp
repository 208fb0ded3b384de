// The set-up phase of a new game played through the whole program as two
// people at the machine play it: each nation of the scenario's queue comes
// up with its turn indicator and its capital in view, its forces are placed
// from the set-up panel with clicks, and Done moves on until play begins.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "tests/support/program_run.h"
#include "tests/support/setup_player.h"
#include "tests/support/ui_fixture.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned NEW_GAME = 13;
constexpr int TEST_STOP = 77;

bool capital_in_view(int nation) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      if (hex_owner(h) == nation && (h.terrain_word & HEX_CAPITAL)) return hex_fully_in_view(x, y) != 0;
    }
  return true;  // a nation without a capital has nothing to show
}

bool ground_left_in_pool(int nation) {
  for (const stack_rec* head : nation_table[nation].pool)
    if (head && head->kind == KIND_GROUND) return true;
  return false;
}

struct nation_seen {
  int nation = 0;
  int banner = 0;
  bool capital_shown = false;
  std::string prompt;
  bool refused_when_empty_handed = false;
  bool whole_map_shown = false;
};

}  // namespace

class setup_play_test : public ui_test {};

TEST_F(setup_play_test, A1939GameIsSetUpNationByNationAndPlayBegins) {
  std::vector<nation_seen> seen;
  std::vector<int> order_of_queue;
  bool completion_box = false;
  int scenario_clicks = 0;
  int tried_done_for = 0, check_refusal_of = 0;
  int first_turn = 0;
  auto hook = [&] {
    if (input_pending() || setup_player_busy()) return;
    if (setup_screen_up() && scenario_clicks < 2) {
      screen_point p = scenario_clicks == 0 ? setup_scenario_box(1) : setup_button(NEW_GAME);
      click_at(p.x, p.y);
      scenario_clicks++;
      return;
    }
    if (check_refusal_of) {
      seen.back().refused_when_empty_handed = setup_work() && setup_work()->nation == check_refusal_of &&
                                              ground_left_in_pool(check_refusal_of);
      check_refusal_of = 0;
    }
    if (current_mode == MODE_SETUP && dialog_mode == 0 && setup_work()) {
      const setup_work_rec& w = *setup_work();
      if (order_of_queue.empty())
        for (int i = 0; i < w.entry_count; i++) order_of_queue.push_back(w.entries[i].nation);
      if (seen.empty() || seen.back().nation != w.nation) {
        nation_seen s;
        s.nation = w.nation;
        s.banner = banner_nation;
        s.capital_shown = capital_in_view(w.nation);
        s.whole_map_shown = whole_map_view;
        s.prompt = message_line_text;
        seen.push_back(s);
        if (seen.size() == 1) keep_screenshot("setup_panel_first_nation");
      }
      // Done before placing anything is refused with a message box.
      if (tried_done_for != w.nation) {
        tried_done_for = check_refusal_of = w.nation;
        press_key('d');
        return;
      }
    }
    if (current_mode == MODE_SETUP && dialog_mode == DIALOG_MESSAGE && !setup_work()) completion_box = true;
    if (current_mode == MODE_DIPLOMACY && dialog_mode == 0) {
      first_turn = turn_number;
      keep_screenshot("setup_done_first_turn");
      dos_exit(TEST_STOP);
    }
    answer_or_press_done();
  };
  program_end end = run_whole_program({}, hook);
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  ASSERT_EQ(seen.size(), order_of_queue.size());
  for (std::size_t i = 0; i < seen.size(); i++) {
    SCOPED_TRACE(seen[i].nation);
    EXPECT_EQ(seen[i].nation, order_of_queue[i]) << "the scenario's order";
    // The calendar is made after the first nation comes up. The game opens
    // on the whole map, which stays up and shows every capital.
    if (i > 0) {
      EXPECT_EQ(seen[i].banner, seen[i].nation);
    }
    EXPECT_TRUE(seen[i].capital_shown || seen[i].whole_map_shown);
    EXPECT_EQ(seen[i].prompt, "Set up the forces of this nation");
    EXPECT_TRUE(seen[i].refused_when_empty_handed);
  }
  EXPECT_TRUE(completion_box);
  EXPECT_EQ(first_turn, 2);
}
