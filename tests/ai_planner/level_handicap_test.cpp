// The computer opponent's handicap by level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai_operations/setup/level_handicap.h"
#include "game/game_start.h"
#include "model/files/saved_games.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/list_chooser_view.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"

namespace {

// Each value is multiplied by the factor, truncated toward zero, then held to its field's range.
// For example, 7×0.6=4.2 gives 4, 25×0.9=22.5 gives 22 and -7×0.6=-4.2 gives -4. A percentage
// stops at 255 (200×1.4=280), and a BRP value stops at 32767 (30000×1.4=42000).
TEST(LevelHandicap, ScalingTruncatesWithinTheWidth) {
  EXPECT_EQ(scaled_brp_value(7, 0.6), 4);
  EXPECT_EQ(scaled_percentage(15, 1.4), 21);
  EXPECT_EQ(scaled_percentage(25, 0.9), 22);
  EXPECT_EQ(scaled_brp_value(-7, 0.6), -4) << "toward zero";
  EXPECT_EQ(scaled_percentage(200, 1.4), 255) << "a percentage saturates";
  EXPECT_EQ(scaled_brp_value(30000, 1.4), 32767);
}

// The four nation_table fields the handicap rescales. They are compared as one value so that a
// failing row prints all of them together.
struct economy {
  int brps, base, limit, growth;
  bool operator==(const economy&) const = default;
};

economy economy_of(int n) {
  const nation_rec& r = nation_table[n];
  return {r.brps, r.brp_base, r.spending_limit, r.growth_rate};
}

// Gives nations 1 to 6 the same economy, so every row's expected numbers can be read against
// 100/100/50/25. air_to_place starts at 250 so a raise shows saturation at 255, and naval_to_place
// starts at 0 so only the level's fleet allowance shows.
void give_economies() {
  for (int n = 1; n <= 6; ++n) {
    nation_table[n].brps = 100;
    nation_table[n].brp_base = 100;
    nation_table[n].spending_limit = 50;
    nation_table[n].growth_rate = 25;
    nation_table[n].air_to_place = 250;
    nation_table[n].naval_to_place = 0;
  }
}

// Each row gives the Allied and Axis levels, one nation and its economy afterwards. Rows compound:
// in the Italy row each field is scaled by 1.2 twice, so 100→120→144, 50→60→72 and 25→30→36. In
// the Allied Easy row for Germany, growth 25×1.1=27.5 truncates to 27.
TEST(LevelHandicap, LevelPairs) {
  struct row {
    int allied, axis, nation;
    economy after;
    const char* why;
  } rows[] = {
      {0, 0, NATION_GERMANY, {100, 100, 50, 25}, "both sides human"},
      {3, 3, NATION_USSR, {100, 100, 50, 25}, "Normal against Normal"},
      {0, 2, NATION_FRANCE, {100, 110, 50, 27}, "Axis Easy: Allied bases and growth only"},
      {0, 2, NATION_GERMANY, {85, 85, 42, 22}, "Axis Easy: Germany's treasury, then growth"},
      {1, 5, NATION_ITALY, {144, 144, 72, 36}, "both rows compound: x1.2 truncated twice"},
      {1, 0, NATION_USA, {60, 60, 30, 20}, "Allied Novice: the USA poorer"},
      {2, 0, NATION_USA, {80, 80, 40, 22}, "Allied Easy: the USA poorer"},
      {2, 0, NATION_GERMANY, {110, 110, 55, 27}, "Allied Easy: the Axis a tenth richer"},
      {0, 4, NATION_ITALY, {110, 110, 55, 27}, "Axis Challenging is Allied Easy"},
      {5, 0, NATION_BRITAIN, {120, 120, 60, 30}, "Allied Difficult: the Allies a fifth richer"},
      {5, 0, NATION_GERMANY, {70, 70, 35, 20}, "Allied Difficult: Germany's treasury, then growth"},
      {5, 0, NATION_ITALY, {100, 100, 50, 20}, "Allied Difficult: Italy's growth alone"},
      {8, 0, NATION_ITALY, {100, 100, 50, 0}, "Master stops the other side's growth"},
  };
  // Every row rebuilds the world and the economies, so one row's handicap never feeds into the
  // next.
  for (const row& r : rows) {
    synthetic_world w;
    give_economies();
    allied_computer_level = r.allied;
    axis_computer_level = r.axis;
    apply_level_handicap();
    EXPECT_EQ(economy_of(r.nation), r.after) << r.why;
  }
  // The levels are globals, so they are reset here or later tests would still face a computer
  // opponent.
  allied_computer_level = axis_computer_level = 0;
}

// Axis level 7 leaves Germany's air allowance at 255 from a start of 250, and 18 naval builds that
// fleet_builds_free records as well. Britain's unchanged 250 shows that this row leaves the Allies
// alone.
TEST(LevelHandicap, AllowancesSaturateAndFreeTheFleets) {
  synthetic_world w;
  give_economies();
  fleet_builds_free[NATION_GERMANY] = 0;
  allied_computer_level = 0;
  axis_computer_level = 7;
  apply_level_handicap();
  // The level is reset before the checks, so a failing EXPECT still leaves no level behind.
  axis_computer_level = 0;
  EXPECT_EQ(nation_table[NATION_GERMANY].air_to_place, 255);
  EXPECT_EQ(nation_table[NATION_GERMANY].naval_to_place, 18);
  EXPECT_EQ(fleet_builds_free[NATION_GERMANY], 18);
  EXPECT_EQ(nation_table[NATION_BRITAIN].air_to_place, 250) << "Britain gets nothing from the Axis Hard row";
}

}  // namespace

namespace {

class LevelHandicapDialogs : public ui_test {};

// Expert on both sides: each side's growth and BRP-base lists come up, and
// with nobody at the machine the computer closes them, so the scenario's
// economies stand. A list left open is closed after a while and fails.
TEST_F(LevelHandicapDialogs, ExpertAgainstTheComputerClosesEachListItself) {
  synthetic_world w;
  give_economies();
  allied_computer_level = axis_computer_level = 6;
  allied_computer_mode = axis_computer_mode = COMPUTER_MODE_HIGH;
  std::vector<std::string> shown;
  int pumps_with_a_list = 0;
  // Runs on each pump while apply_level_handicap has a list open. A title is recorded only when it
  // differs from the last one recorded, so a list seen over many pumps counts once. After 20000
  // pumps with a list up, the callback records a failure and queues the done key so the test ends
  // instead of hanging.
  on_next_pumps([&] {
    for (const char* title : {"Modify Growth Percentages", "Modify BRP Base by Percentage"})
      if (list_title_shows(title) && (shown.empty() || shown.back() != title)) shown.push_back(title);
    if (list_up() && ++pumps_with_a_list > 20000) {
      ADD_FAILURE() << "a list waits for a person";
      queue_done_key();
      pumps_with_a_list = 0;
    }
    return false;
  });
  apply_level_handicap();
  allied_computer_level = axis_computer_level = 0;
  allied_computer_mode = axis_computer_mode = COMPUTER_MODE_HUMAN;
  // Growth then BRP base, once for each side, with both sides at Expert.
  EXPECT_EQ(shown, (std::vector<std::string>{"Modify Growth Percentages", "Modify BRP Base by Percentage",
                                             "Modify Growth Percentages", "Modify BRP Base by Percentage"}));
  EXPECT_FALSE(list_up());
  // A null queue means the lists were closed without a leftover key that a later dialog could
  // consume.
  EXPECT_EQ(input_queue, nullptr) << "no answer is left for a later dialog";
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(economy_of(n), (economy{100, 100, 50, 25})) << n;
}

// A saved game holds whatever free fleet builds the levels give: no level
// of either side adds more than the loader allows for.
TEST(LevelHandicap, NoLevelGivesMoreFreeFleetsThanASaveHolds) {
  // Holds the largest fleet_builds_free seen across every level and both sides. The equality fails
  // if a level gives more than MOST_LEVEL_FLEET_BUILDS, and also if the constant is larger than
  // any level gives.
  int most = 0;
  // Expert (6) sets the economies by hand and gives no allowance.
  for (int level : {1, 2, 3, 4, 5, 7, 8})
    for (bool allies : {true, false}) {
      synthetic_world w;
      give_economies();
      // give_economies leaves fleet_builds_free alone, so it is zeroed here or an earlier pass
      // would count again.
      for (int n = 1; n <= 6; ++n) fleet_builds_free[n] = 0;
      allied_computer_level = allies ? level : 0;
      axis_computer_level = allies ? 0 : level;
      apply_level_handicap();
      for (int n = 1; n <= 6; ++n) most = std::max(most, fleet_builds_free[n]);
    }
  allied_computer_level = axis_computer_level = 0;
  EXPECT_EQ(most, MOST_LEVEL_FLEET_BUILDS);
}

}  // namespace
