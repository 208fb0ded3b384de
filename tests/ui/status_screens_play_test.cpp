// The status screens as the Status menu shows them, each read from the
// screen it puts up: the special conditions line by line (the French
// colonies under their holders once France has fallen), the SW List kept
// from a computer-run side's opponent and showing the USA from its entry,
// the SR List's allowances and the DoW List's conquered majors.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "platform/gfx.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/game_harness.h"
#include "ui/screens/status_screens.h"

namespace {

class StatusScreensShown : public game_test {
 protected:
  void SetUp() override {
    start_headless_game(SCENARIO_1939, true);
    // Nothing special in force but the Persian route, which the USSR has
    // not opened.
    turn_number = 12;
    ussr_may_dow_germany = 0;
    suez_state = 1;
    free_siberian_transfer = 0;
    computer_control = 0;
    debug_mode = 0;
  }
  void TearDown() override {
    free_siberian_transfer = 0;
    debug_mode = 0;
    game_test::TearDown();
  }
  // The screens the call put up (one checksum each).
  static std::vector<std::uint32_t> shown_by(const std::function<void()>& show) {
    dialog_answers answers;
    show();
    std::vector<std::uint32_t> screens;
    for (const shown_dialog& d : answers.shown)
      if (d.kind == shown_kind::notice) screens.push_back(d.screen);
    return screens;
  }
  static std::uint32_t one_screen(const std::function<void()>& show) {
    std::vector<std::uint32_t> screens = shown_by(show);
    EXPECT_EQ(screens.size(), 1u);
    return screens.empty() ? 0 : screens.front();
  }
};

TEST_F(StatusScreensShown, EachSpecialConditionAddsItsOwnLine) {
  struct row {
    const char* condition;
    std::function<void()> set, reset;
  } const rows[] = {
      {"the USSR free to declare war", [] { ussr_may_dow_germany = 1; }, [] { ussr_may_dow_germany = 0; }},
      {"the Suez Canal unusable", [] { suez_state = 2; }, [] { suez_state = 1; }},
      {"the Suez Canal blockaded", [] { suez_state = 5; }, [] { suez_state = 1; }},
      {"the Free Siberian Transfer", [] { free_siberian_transfer = 1; }, [] { free_siberian_transfer = 0; }},
      {"London in Axis hands", [] { set_hex_controller(hex_at(12, 10), NATION_GERMANY); },
       [] { set_hex_controller(hex_at(12, 10), NATION_BRITAIN); }},
      {"Anglo-French cooperation", [] { turn_number = 11; }, [] { turn_number = 12; }},
  };
  const std::uint32_t none = one_screen(show_special_conditions);
  std::set<std::uint32_t> seen = {none};
  for (const row& r : rows) {
    SCOPED_TRACE(r.condition);
    r.set();
    std::uint32_t with = one_screen(show_special_conditions);
    r.reset();
    EXPECT_TRUE(seen.insert(with).second) << "the screen shows a line of its own";
  }
  EXPECT_EQ(one_screen(show_special_conditions), none) << "the screen changes nothing";
}

// Once France has fallen the conditions list the French colonies the Free
// French hold (Britain's) and those Vichy holds, each under its own heading.
TEST_F(StatusScreensShown, AfterTheFallOfFranceTheColoniesAreListedUnderTheirHolders) {
  constexpr int TUNISIA = 28;
  const int holder_before = nation_table[TUNISIA].occupier;
  nation_table[NATION_FRANCE].status = STATUS_CONQUERED;
  nation_table[TUNISIA].occupier = 0;
  const std::uint32_t held_by_neither = one_screen(show_special_conditions);
  nation_table[TUNISIA].occupier = NATION_BRITAIN;
  const std::uint32_t free_french = one_screen(show_special_conditions);
  nation_table[TUNISIA].occupier = NATION_VICHY;
  const std::uint32_t vichy = one_screen(show_special_conditions);
  nation_table[TUNISIA].occupier = static_cast<std::uint8_t>(holder_before);
  EXPECT_NE(free_french, held_by_neither);
  EXPECT_NE(vichy, held_by_neither);
  EXPECT_NE(vichy, free_french);
}

TEST_F(StatusScreensShown, TheSwListIsKeptFromAComputerRunSidesOpponentAndShowsTheUsaFromItsEntry) {
  computer_control = SIDE_AXIS;
  EXPECT_TRUE(shown_by(show_axis_sw_screen).empty()) << "the computer's factors stay hidden";
  debug_mode = 1;
  EXPECT_EQ(shown_by(show_axis_sw_screen).size(), 1u) << "but not from the developer";
  debug_mode = 0;
  computer_control = 0;
  turn_number = 11;
  std::uint32_t britain_alone = one_screen(show_allied_sw_screen);
  turn_number = 12;
  EXPECT_NE(one_screen(show_allied_sw_screen), britain_alone);
  sw_sac += 3;
  EXPECT_NE(one_screen(show_allied_sw_screen), britain_alone) << "the SAC total is shown";
}

TEST_F(StatusScreensShown, TheSrListShowsEachMajorsAllowance) {
  std::set<std::uint32_t> seen;
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) {
    sr_left[n - 1] += 1;
    EXPECT_TRUE(seen.insert(one_screen(show_sr_list)).second) << n;
    sr_left[n - 1] -= 1;
  }
}

TEST_F(StatusScreensShown, TheDowListShowsAConqueredMajorAsSuch) {
  const std::uint32_t standing = one_screen(show_dow_list);
  nation_table[NATION_ITALY].status = STATUS_CONQUERED;
  EXPECT_NE(one_screen(show_dow_list), standing);
  EXPECT_EQ(dow_list_x, 35) << "the columns start afresh next time";
}

TEST_F(StatusScreensShown, TheBrpListShowsEachMajorsBrps) {
  std::set<std::uint32_t> seen = {one_screen(show_brp_list)};
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) {
    nation_table[n].brps = static_cast<std::int16_t>(nation_table[n].brps + 7);
    EXPECT_TRUE(seen.insert(one_screen(show_brp_list)).second) << n;
    nation_table[n].brps = static_cast<std::int16_t>(nation_table[n].brps - 7);
  }
}

}  // namespace

namespace {

class VictoryScreenShown : public StatusScreensShown {};

// The header rule of the objectives, and the first row of names under it:
// the rows holding each, read from the screen.
TEST_F(VictoryScreenShown, TheHeaderRuleLiesAboveTheFirstRowOfObjectives) {
  int rule_bottom = -1, first_name_top = -1;
  {
    dialog_answers answers;
    answers.waiting = [&] {
      for (int y = 130; y < 170; y++) {
        int rule = 0, named = 0;
        for (int x = 244; x < 300; x++) rule += gfx_read_pixel(x, y) == 0;
        for (int x = 240; x < 560; x++) named += gfx_read_pixel(x, y) == 12;  // Astrakhan, Alexandria
        if (rule > 40) rule_bottom = y;
        if (named > 0 && first_name_top < 0) first_name_top = y;
      }
      return false;
    };
    show_victory_screen();
  }
  ASSERT_GE(rule_bottom, 0);
  ASSERT_GE(first_name_top, 0);
  EXPECT_LT(rule_bottom, first_name_top) << "the rule does not strike through the names";
}

}  // namespace
