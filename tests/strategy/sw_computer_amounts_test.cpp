// What the computer buys for strategic warfare: nothing in the years the
// scenarios open with, interceptors against the bombers it fears and
// submarines with the rest, ASW against the submarines the Allies fear.
#include <gtest/gtest.h>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/random.h"
#include "strategy/strategic_warfare/sw_computer_amounts.h"
#include "tests/support/synthetic_world.h"

namespace {

// Fixture: the four in-play counts are shared globals, so they are zeroed before and after each
// test. The BRPs give budgets of a tenth each (Germany 30, Britain 25, USA 40), and the fixed seed
// makes every random draw repeat from run to run.
class sw_computer_amounts_test : public ::testing::Test {
 protected:
  synthetic_world world;
  void SetUp() override {
    world.standard_alignments();
    sw_submarines = sw_asw = sw_sac = sw_interceptors = 0;
    nation_table[NATION_GERMANY].brps = 300;
    nation_table[NATION_BRITAIN].brps = 250;
    nation_table[NATION_USA].brps = 400;
    // Turn 16 is none of the opening turns listed in the first test.
    turn_number = 16;
    seed_random(12345);
  }
  void TearDown() override { sw_submarines = sw_asw = sw_sac = sw_interceptors = 0; }
};

TEST_F(sw_computer_amounts_test, NothingInTheYearsTheLaterGamesBeginWith) {
  struct row {
    int scenario_number, turn;
  } const rows[] = {{SCENARIO_1939, 12}, {SCENARIO_1942, 20}, {SCENARIO_CAMPAIGN, 24}};
  for (const row& r : rows) {
    scenario = r.scenario_number;
    turn_number = r.turn;
    int subs = 9, interceptors = 9, sac = 9, asw = 9;
    ai_axis_sw_amounts(subs, interceptors);
    ai_allied_sw_amounts(sac, asw);
    EXPECT_EQ(subs + interceptors + sac + asw, 0) << r.scenario_number;
  }
  // `scenario` is a global that TearDown leaves alone, so it is put back to 1939 here.
  scenario = SCENARIO_1939;
}

TEST_F(sw_computer_amounts_test, EnoughInterceptorsLeaveAllToSubmarines) {
  // With 1000 interceptors in play none are bought, and all of Germany's tenth goes to submarines
  // at 2 BRPs each: 300 / 10 = 30, and 30 / 2 = 15.
  sw_interceptors = 1000;
  int subs = 0, interceptors = 0;
  ai_axis_sw_amounts(subs, interceptors);
  EXPECT_EQ(interceptors, 0);
  EXPECT_EQ(subs, 15);
}

TEST_F(sw_computer_amounts_test, GermanyNeverSpendsMoreThanATenthOfItsBrps) {
  // The 200 SAC in play give the Axis bombers to answer. The integer tenths are 0, 2, 9 and 30, so
  // the most units allowed are 0, 1, 4 and 15. Outputs start at -1 to show that they are written.
  sw_sac = 200;
  for (int brps : {0, 25, 99, 300}) {
    nation_table[NATION_GERMANY].brps = static_cast<std::int16_t>(brps);
    for (std::uint32_t seed = 1; seed <= 40; seed++) {
      seed_random(seed);
      int subs = -1, interceptors = -1;
      ai_axis_sw_amounts(subs, interceptors);
      EXPECT_GE(interceptors, 0);
      EXPECT_GE(subs, 0);
      EXPECT_LE(2 * (subs + interceptors), brps / 10) << brps << " seed " << seed;
    }
  }
}

TEST_F(sw_computer_amounts_test, APoorGermanyIsAnsweredWithBombersAlone) {
  nation_table[NATION_GERMANY].brps = 19;  // nothing to fear at sea
  turn_number = 8;                          // the USA not yet buying
  int sac = 0, asw = 0;
  ai_allied_sw_amounts(sac, asw);
  EXPECT_EQ(asw, 0);
  // Only Britain buys at turn 8: its tenth is 250 / 10 = 25, at 3 BRPs a unit, so 25 / 3 = 8 SAC.
  EXPECT_EQ(sac, 25 / 3);
  nation_table[NATION_BRITAIN].status = STATUS_CONQUERED;
  // With Britain conquered and the USA not yet buying, both outputs are overwritten with zero.
  ai_allied_sw_amounts(sac, asw);
  EXPECT_EQ(sac + asw, 0) << "nobody left to buy";
}

TEST_F(sw_computer_amounts_test, TheAlliesSpendATenthOfTheirBrpsAswFirst) {
  for (int in_play : {0, 3, 40}) {
    sw_asw = in_play;
    for (std::uint32_t seed = 1; seed <= 40; seed++) {
      seed_random(seed);
      int sac = -1, asw = -1;
      ai_allied_sw_amounts(sac, asw);
      EXPECT_GE(asw, 0);
      EXPECT_GE(sac, 0);
      // At turn 16 both Allies buy: 400 / 10 + 250 / 10 = 65. At 3 BRPs a unit the two checks
      // below allow 20 or 21 units.
      const int budget = 40 + 25;
      EXPECT_LE(3 * (sac + asw), budget);
      EXPECT_GT(3 * (sac + asw), budget - 6) << "the rest of the budget becomes SAC";
      // At most the submarines Germany could buy, at 1943's strength, less what is in play.
      EXPECT_LE(asw, 15 * 2 / 3);
      // Forty in play already covers any submarine count, so no ASW is bought.
      if (in_play >= 40) {
        EXPECT_EQ(asw, 0);
      }
    }
  }
}

}  // namespace
