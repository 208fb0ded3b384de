// The first year start of a 1939 game played as people play it: empty turns
// into Spring 1940, the base calculations read off, Germany and then Britain
// buying strategic-warfare factors with the panel's buttons, submarines sent
// to Murmansk, and the game turn that follows.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "strategy/strategic_warfare/sw_purchase.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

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

// One poll of the purchase panel as a person buys: the nation's next click,
// and once the panel shows what it bought, true the one time its Done is
// due (the game polls while a pressed button shows).
bool purchase_done_due(std::map<int, std::deque<screen_point>>& clicks,
                       std::map<int, std::pair<int, int>>& bought, std::set<int>& done_pressed) {
  std::deque<screen_point>& left = clicks[sw_buy_nation];
  if (!left.empty()) {
    click_at(left.front().x, left.front().y);
    left.pop_front();
    return false;
  }
  if (std::make_pair(sw_first_column(), sw_second_column()) != bought[sw_buy_nation]) return false;
  return done_pressed.insert(sw_buy_nation).second;
}

// The pools as the game turn begins (the program's end clears them).
struct sw_pools {
  int subs = 0, asw = 0, sac = 0, interceptors = 0, murmansk_subs = 0, murmansk_asw = 0;
};
sw_pools read_pools() {
  return {sw_submarines, sw_asw, sw_sac, sw_interceptors, murmansk_subs, murmansk_asw};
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
  sw_pools pools;
  std::map<int, int> limits;  // purchase limit by nation
  std::map<int, std::deque<screen_point>> clicks = {
      {NATION_GERMANY, {first_plus, first_plus, second_plus, second_plus, second_plus, second_minus}},
      {NATION_BRITAIN, {first_plus, second_plus, second_plus, first_minus, first_plus}},
  };
  int base_screens = 0, sub_choosers = 0, asw_choosers = 0;
  bool in_base_screen = false, space_given = false;
  std::set<int> done_pressed;
  std::map<int, std::pair<int, int>> bought = {{NATION_GERMANY, {2, 2}}, {NATION_BRITAIN, {1, 2}}};
  // Each answer is given once: the game may poll again before it has acted on it.
  auto in_game = [&] {
    if (turn_number < 4) {
      answer_or_press_done();
      return;
    }
    // The game may pump before the screen is drawn: the figures are read
    // on every poll (the last is the screen's) and the key given once.
    const bool base_screen_up = in_base_calculation();
    if (base_screen_up && !in_base_screen) ++base_screens;
    in_base_screen = base_screen_up;
    if (base_screen_up) {
      after_bases = read_majors();
      if (!space_given) keep_screenshot("year_start_1940_bases");
      if (!space_given) press_key(' ');
      space_given = true;
      return;
    }
    if (in_purchase()) {
      limits[sw_buy_nation] = sw_buy_limit;
      if (!purchase_done_due(clicks, bought, done_pressed)) return;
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
      pools = read_pools();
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
  EXPECT_EQ(pools.interceptors, 2);
  EXPECT_EQ(pools.murmansk_subs, 1);
  EXPECT_EQ(pools.subs, 1);
  EXPECT_EQ(pools.asw, 1);
  EXPECT_EQ(pools.sac, 2);
  EXPECT_EQ(in_new_turn[NATION_GERMANY].brps, 210 - 8);
  EXPECT_EQ(in_new_turn[NATION_BRITAIN].brps, 205 - 9);
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) {
    SCOPED_TRACE(n);
    EXPECT_EQ(in_new_turn[n].limit, in_new_turn[n].brps / 2);
    EXPECT_EQ(in_new_turn[n].spent, 0);
  }
}

// The 1942 game opens with the year's purchase: Germany, Britain and the
// United States in turn, then the first game turn.
TEST_F(year_start_play_test, The1942GameOpensWithThePurchaseOfAllThree) {
  std::vector<int> shown;
  std::map<int, std::deque<screen_point>> clicks = {
      {NATION_GERMANY, {first_plus}},
      {NATION_BRITAIN, {second_plus}},
      {NATION_USA, {first_plus, first_plus}},
  };
  std::map<int, std::pair<int, int>> bought = {{NATION_GERMANY, {1, 0}}, {NATION_BRITAIN, {0, 1}}, {NATION_USA, {2, 0}}};
  std::map<int, int> brps_shown;
  std::set<int> done_pressed;
  int sub_chooser_max = -1, asw_chooser_max = -1, chooser_presses = 0;
  bool panel_drawn = false;
  sw_pools pools;
  auto in_game = [&] {
    if (in_purchase()) {
      if (shown.empty() || shown.back() != sw_buy_nation) {
        shown.push_back(sw_buy_nation);
        brps_shown[sw_buy_nation] = nation_table[sw_buy_nation].brps;
      }
      if (!purchase_done_due(clicks, bought, done_pressed)) return;
      if (sw_buy_nation == NATION_GERMANY) {
        panel_drawn = find_button(WIN_HEX_INFO, 1) != nullptr;
        keep_screenshot("sw_purchase_1942_germany");
      }
      if (sw_buy_nation == NATION_USA) keep_screenshot("sw_purchase_1942_usa");
      press_key('d');
      return;
    }
    if (dialog_mode == DIALOG_NUMBER) {
      // Two submarine factors go to Murmansk, no ASW.
      if (sw_buy_nation == NATION_GERMANY) {
        sub_chooser_max = chooser_max;
        if (chooser_value < 2) {
          // One press at a time, each taken before the next.
          if (chooser_presses == chooser_value) {
            click_chooser_plus();
            chooser_presses++;
          }
          return;
        }
      } else {
        asw_chooser_max = chooser_max;
      }
      if (!done_pressed.insert(100 + sw_buy_nation).second) return;
      press_key('d');
      return;
    }
    if (current_mode == MODE_DIPLOMACY && turn_number == 12) {
      pools = read_pools();
      dos_exit(TEST_STOP);
    }
    // Nothing is asked before the game has begun.
    if (current_mode != 0) answer_or_press_done();
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  EXPECT_TRUE(panel_drawn);
  EXPECT_EQ(shown, (std::vector<int>{NATION_GERMANY, NATION_BRITAIN, NATION_USA}));
  EXPECT_EQ(sub_chooser_max, 6) << "the six submarines the 1942 game starts with";
  EXPECT_EQ(pools.murmansk_subs, 2);
  EXPECT_EQ(pools.subs, 4);
  EXPECT_EQ(pools.interceptors, 1);
  EXPECT_EQ(pools.sac, 1);
  EXPECT_EQ(asw_chooser_max, 2);
  EXPECT_EQ(pools.asw, 2);
  EXPECT_EQ(pools.murmansk_asw, 0);
}

// A computer-run Axis makes its purchase by queued presses of the same
// buttons, spending its tenth; the human Britain then buys nothing.
TEST_F(year_start_play_test, AComputerAxisBuysThroughTheButtons) {
  sw_pools pools;
  int german_brps = 0, brps_before_purchase = 0;
  bool british_done = false, handed_over = false;
  auto in_game = [&] {
    if (in_purchase() && sw_buy_nation == NATION_GERMANY && !brps_before_purchase)
      brps_before_purchase = nation_table[NATION_GERMANY].brps;
    if (input_queue || replaying_input || current_mode == 0) return;  // the computer's input is replayed
    // The person plays both sides to the last redeployment of 1939, then
    // hands the Axis to the computer for the new year.
    if (!handed_over) {
      if (turn_number == 3 && phasing_side == SIDE_ALLIES && current_mode == MODE_SR && dialog_mode == 0) {
        press_key('W');
        handed_over = true;
        return;
      }
      answer_or_press_done();
      return;
    }
    if (turn_number >= 4 && in_purchase() && sw_buy_nation == NATION_BRITAIN) {
      if (!british_done) press_key('d');
      british_done = true;
      return;
    }
    if (turn_number == 4 && current_mode == MODE_DIPLOMACY) {
      pools = read_pools();
      german_brps = nation_table[NATION_GERMANY].brps;
      dos_exit(TEST_STOP);
    }
    if (turn_number >= 4 && in_purchase()) return;
    if (phasing_side == SIDE_AXIS) {
      answer_in_computer_turn();
      return;
    }
    answer_or_press_done();
  };
  program_end end = run_whole_program(
      {}, setup_then({setup_scenario_box(1), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  EXPECT_TRUE(british_done);
  // A tenth of Germany's BRPs at 2 a factor: the limit, all bought.
  const int factors = brps_before_purchase / 10 / 2;
  EXPECT_GT(factors, 0);
  EXPECT_EQ(pools.interceptors + pools.subs, factors);
  EXPECT_EQ(pools.murmansk_subs, 0) << "the computer keeps its submarines at home";
  EXPECT_EQ(german_brps, brps_before_purchase - 2 * factors);
  EXPECT_EQ(pools.asw + pools.sac, 0);
}
