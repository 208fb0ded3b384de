// The first year start of a 1939 game played as people play it: empty turns
// into Spring 1940, the base calculations read off, Germany and then Britain
// buying strategic-warfare factors with the panel's buttons, submarines sent
// to Murmansk, and the game turn that follows.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "model/codes.h"
#include "model/game_state.h"
#include "model/nations.h"
#include "platform/dos.h"
#include "strategy/sw_purchase.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/windows.h"

namespace {

constexpr int TEST_STOP = 77;
constexpr unsigned NEW_GAME = 13;

// The purchase buttons on the screen: window 4 stands at (125, 366).
constexpr screen_point first_plus{234, 393}, first_minus{234, 417};
constexpr screen_point second_plus{339, 393}, second_minus{339, 417};

bool in_base_calculation() {
  return current_mode == MODE_YEAR_START && current_sub_mode == 0 && dialog_mode == DIALOG_NONE;
}
bool in_purchase() {
  return current_mode == MODE_YEAR_START && current_sub_mode == SUB_YEAR_SW_ALLOCATION && dialog_mode == DIALOG_NONE;
}

void click_chooser_plus() {
  const window_rec* w = find_window(1);
  const button_rec* b = find_button(1, 1);
  if (w && b) click_at(w->x0 + b->x0 + 4, w->y0 + b->y0 + 4);
}

struct major_figures {
  int brps = 0, base = 0, limit = 0, spent = 0;
};
std::map<int, major_figures> read_majors() {
  std::map<int, major_figures> out;
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++)
    out[n] = {nation_table[n].brps, nation_table[n].brp_base, nation_table[n].spending_limit,
              static_cast<int>(nation_table[n].brps_spent)};
  return out;
}

}  // namespace

class year_start_play_test : public ui_test {};

TEST_F(year_start_play_test, SpringOf1940BasesAndTheFirstPurchase) {
  std::map<int, major_figures> after_bases, in_new_turn;
  std::map<int, int> limits;  // purchase limit by nation
  std::map<int, std::deque<screen_point>> clicks = {
      {NATION_GERMANY, {first_plus, first_plus, second_plus, second_plus, second_plus, second_minus}},
      {NATION_BRITAIN, {first_plus, second_plus, second_plus, first_minus, first_plus}},
  };
  int base_screens = 0, sub_choosers = 0, asw_choosers = 0;
  std::set<int> done_pressed;
  std::map<int, std::pair<int, int>> bought = {{NATION_GERMANY, {2, 2}}, {NATION_BRITAIN, {1, 2}}};
  // Each answer is given once: the game may poll again before it has acted on it.
  auto in_game = [&] {
    if (turn_number < 4) {
      answer_or_press_done();
      return;
    }
    if (in_base_calculation()) {
      if (base_screens++ > 0) return;
      after_bases = read_majors();
      keep_screenshot("year_start_1940_bases");
      press_key(' ');
      return;
    }
    if (in_purchase()) {
      limits[sw_buy_nation] = sw_buy_limit;
      std::deque<screen_point>& left = clicks[sw_buy_nation];
      if (!left.empty()) {
        click_at(left.front().x, left.front().y);
        left.pop_front();
        return;
      }
      // Done once the last press has been taken (the game polls while a pressed button shows).
      if (std::make_pair(sw_first_column(), sw_second_column()) != bought[sw_buy_nation]) return;
      if (!done_pressed.insert(sw_buy_nation).second) return;
      if (sw_buy_nation == NATION_GERMANY) keep_screenshot("sw_purchase_germany");
      press_key('d');
      return;
    }
    if (dialog_mode == DIALOG_NUMBER) {
      // Germany sends one submarine factor to Murmansk; Britain no ASW.
      int& seen = sw_buy_nation == NATION_GERMANY ? sub_choosers : asw_choosers;
      int step = seen++;
      if (sw_buy_nation == NATION_GERMANY && step == 0) click_chooser_plus();
      if (sw_buy_nation == NATION_GERMANY ? step == 1 : step == 0) press_key('d');
      return;
    }
    if (current_mode == MODE_DIPLOMACY) {
      in_new_turn = read_majors();
      dos_exit(TEST_STOP);
    }
    answer_or_press_done();
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(1), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  EXPECT_EQ(base_screens, 1);
  // 1940: the bases stay, the BRPs are the base plus the growth on the BRPs
  // held; Britain leads Poland and collects its 30.
  const std::map<int, int> brps = {{1, 85 + 17}, {2, 125 + 50 + 30}, {3, 195}, {4, 90 + 27}, {5, 150 + 60}, {6, 75 + 15}};
  const std::map<int, int> bases = {{1, 85}, {2, 125}, {3, 195}, {4, 90}, {5, 150}, {6, 75}};
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) {
    SCOPED_TRACE(n);
    EXPECT_EQ(after_bases[n].brps, brps.at(n));
    EXPECT_EQ(after_bases[n].base, bases.at(n));
  }
  EXPECT_EQ(limits[NATION_GERMANY], 210 / 20);
  EXPECT_EQ(limits[NATION_BRITAIN], 205 / 30);
  EXPECT_EQ(limits.count(NATION_USA), 0u) << "no US purchase before 1942";
  // Germany: 2 interceptors and 2 submarines at 2 BRPs; Britain: 1 ASW and 2 SAC at 3.
  EXPECT_EQ(sw_interceptors, 2);
  EXPECT_EQ(murmansk_subs, 1);
  EXPECT_EQ(sw_submarines, 1);
  EXPECT_EQ(sw_asw, 1);
  EXPECT_EQ(sw_sac, 2);
  EXPECT_EQ(in_new_turn[NATION_GERMANY].brps, 210 - 8);
  EXPECT_EQ(in_new_turn[NATION_BRITAIN].brps, 205 - 9);
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) {
    SCOPED_TRACE(n);
    EXPECT_EQ(in_new_turn[n].limit, in_new_turn[n].brps / 2);
    EXPECT_EQ(in_new_turn[n].spent, 0);
  }
}
