// The new year's BRP bases: strategic-warfare losses, growth, a treasury in
// debt, conquests and the Soviet cities, worked out for one major at a time.
#include <gtest/gtest.h>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "strategy/conquest/scenario_conquests.h"
#include "strategy/production/yearly_base.h"
#include "tests/support/synthetic_world.h"

namespace {

// Fixture that gives each test the standard alignments, empty strategic-warfare loss and recapture
// tables, and Leningrad and Moscow in Soviet hands; these tables are globals, so they are zeroed
// on both sides of a test.
class yearly_base_test : public ::testing::Test {
 protected:
  synthetic_world world;
  void SetUp() override {
    world.standard_alignments();
    // Any loss left over from another test would come off this test's BRPs.
    for (int& loss : sw_brp_losses) loss = 0;
    for (int n = 0; n < NATION_COUNT; n++) minor_recapture_state[n] = minor_conqueror[n] = 0;
    // Leningrad and Moscow in Soviet hands.
    world.set_hex(29, 3, NATION_USSR, NATION_USSR);
    world.set_hex(34, 7, NATION_USSR, NATION_USSR);
  }
  void TearDown() override {
    for (int& loss : sw_brp_losses) loss = 0;
    for (int n = 0; n < NATION_COUNT; n++) minor_recapture_state[n] = minor_conqueror[n] = 0;
  }
  // Values are narrowed to the table's field widths, so a base or BRPs above the int16 range, or a
  // growth rate above 255, would wrap.
  void nation(int n, int base, int brps, int growth) {
    nation_table[n].brp_base = static_cast<std::int16_t>(base);
    nation_table[n].brps = static_cast<std::int16_t>(brps);
    nation_table[n].growth_rate = static_cast<std::uint8_t>(growth);
  }
};

// Each row traces one year. In the first row, 40 BRPs less a loss of 10 leave 30, and 20 percent
// of 30 is 6, so base and BRPs both become 106. Before turn 12 only the BRPs take the growth (base
// 100, BRPs 106). Growth truncates: 33 at 20 percent gives 6, not 6.6. In debt the loss comes off
// the base (100 - 10 = 90) and the debt of 5 stays, leaving 85; with base 3 the total of -7 is
// stored as 0.
TEST_F(yearly_base_test, LossGrowthAndTheYearTheBaseBeginsToGrow) {
  struct row {
    const char* name;
    int turn, base, brps, loss, growth;
    int left, result, new_base, new_brps;
  } const rows[] = {
      {"1942: the base grows", 12, 100, 40, 10, 20, 30, 6, 106, 106},
      {"1940: only the BRPs grow", 4, 100, 40, 10, 20, 30, 6, 100, 106},
      {"1939 counts as before 1941", 0, 100, 40, 0, 20, 40, 8, 100, 108},
      {"growth truncated", 8, 100, 33, 0, 20, 33, 6, 106, 106},
      {"a loss beyond the treasury cuts the base", 8, 100, 5, 10, 20, -5, -5, 95, 95},
      {"in debt: the loss comes off the base", 8, 100, -5, 10, 20, -10, -10, 90, 85},
      {"in debt before 1941", 4, 100, -5, 10, 20, -10, -10, 100, 85},
      {"a negative total shows as 0", 8, 3, -5, 10, 20, -10, -10, -7, 0},
  };
  // Names the row in any failure, since one test body checks every row.
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    turn_number = r.turn;
    nation(NATION_FRANCE, r.base, r.brps, r.growth);
    // The loss table is indexed from nation 1, so each major's slot is its number less one.
    sw_brp_losses[NATION_FRANCE - 1] = r.loss;
    year_base_figures f = apply_year_base(NATION_FRANCE);
    EXPECT_EQ(f.previous_base, r.base);
    EXPECT_EQ(f.current_brps, r.brps);
    EXPECT_EQ(f.sw_loss, r.loss);
    EXPECT_EQ(f.left, r.left);
    EXPECT_EQ(f.result, r.result);
    EXPECT_EQ(nation_table[NATION_FRANCE].brp_base, r.new_base);
    EXPECT_EQ(nation_table[NATION_FRANCE].brps, r.new_brps);
    EXPECT_EQ(f.total, r.new_brps);
  }
}

// At turn 12 the USA is still before its entry, so its base and BRPs are left alone. At turn 16,
// 150 less the loss of 9 leaves 141, and 60 percent of 141 is 84 after truncation, so the base
// goes from 195 to 279.
TEST_F(yearly_base_test, TheUnitedStatesStandsStillUntilTheYearAfterItsEntry) {
  nation(NATION_USA, 195, 150, 60);
  sw_brp_losses[NATION_USA - 1] = 9;
  turn_number = 12;
  year_base_figures f = apply_year_base(NATION_USA);
  EXPECT_TRUE(f.before_entry);
  EXPECT_EQ(nation_table[NATION_USA].brps, 150);
  EXPECT_EQ(nation_table[NATION_USA].brp_base, 195);
  turn_number = 16;
  f = apply_year_base(NATION_USA);
  EXPECT_FALSE(f.before_entry);
  EXPECT_EQ(f.left, 141);
  EXPECT_EQ(f.result, 84);
  EXPECT_EQ(nation_table[NATION_USA].brp_base, 279);
}

// A minor counts its whole base and a major half of it, so France's 85 gives 42. With growth 0 the
// 87 go into Germany's BRPs only, and the base stays 150. Nation 22 counts for Germany, its
// conqueror, even though Italy occupies it, because its recapture state is 3.
TEST_F(yearly_base_test, ConquestsAddAMinorsWholeBaseAndHalfAMajors) {
  turn_number = 8;
  nation(NATION_GERMANY, 150, 0, 0);
  nation(20, 20, 0, 0);  // conquered by Germany
  world.set_status(20, STATUS_CONQUERED);
  nation_table[20].occupier = NATION_GERMANY;
  nation(16, 15, 0, 0);  // Germany's minor ally
  world.set_status(16, STATUS_MINOR_ALLY);
  nation_table[16].occupier = NATION_GERMANY;
  nation(NATION_FRANCE, 85, 0, 0);  // a conquered major: half its base
  world.set_status(NATION_FRANCE, STATUS_CONQUERED);
  nation_table[NATION_FRANCE].occupier = NATION_GERMANY;
  nation(22, 10, 0, 0);  // held by Italy, but Germany is its conqueror retaking it
  world.set_status(22, STATUS_CONQUERED);
  nation_table[22].occupier = NATION_ITALY;
  minor_recapture_state[22] = 3;
  minor_conqueror[22] = NATION_GERMANY;
  nation(23, 30, 0, 0);  // neutral: nothing
  nation_table[23].occupier = NATION_GERMANY;
  year_base_figures f = apply_year_base(NATION_GERMANY);
  EXPECT_EQ(f.conquests, 20 + 15 + 42 + 10);
  EXPECT_EQ(nation_table[NATION_GERMANY].brps, 150 + 87);
  EXPECT_EQ(nation_table[NATION_GERMANY].brp_base, 150);
  EXPECT_EQ(minor_recapture_state[20], 1) << "a conquered minor waits on its recapture";
  EXPECT_EQ(minor_recapture_state[16], 0);
  EXPECT_EQ(minor_recapture_state[22], 3);
  // Every nation counted for Germany, France (nation 1) included, takes Germany as its activating
  // major; the neutral one does not.
  for (int k : {20, 16, 1, 22}) EXPECT_EQ(nation_table[k].activating_major, NATION_GERMANY) << k;
  EXPECT_EQ(nation_table[23].activating_major, 0);
}

// In the 1942 scenario the conquest of nation 15 is already part of Germany's opening base, so
// only nation 24's 10 is added.
TEST_F(yearly_base_test, ConquestsTheScenarioStartedWithAreNotCountedAgain) {
  turn_number = 12;
  scenario = SCENARIO_1942;
  nation(NATION_GERMANY, 200, 0, 0);
  for (int k : {15, 24}) {
    nation(k, 10, 0, 0);
    world.set_status(k, STATUS_CONQUERED);
    nation_table[k].occupier = NATION_GERMANY;
  }
  year_base_figures f = apply_year_base(NATION_GERMANY);
  EXPECT_EQ(f.conquests, 10) << "Poland came with the 1942 base; nation 24 did not";
}

// Each row gives a scenario, a nation and a conqueror, and whether that conquest is already inside
// the scenario's opening base.
TEST(ScenarioConquests, TheTableOfConquestsInTheOpeningBases) {
  struct row {
    int scenario_number, nation, conqueror, in_base;
  } const rows[] = {
      {1, 28, 1, 1}, {3, 38, 1, 1},  {1, 29, 1, 0},  {1, 30, 2, 1},  {1, 33, 2, 0},  {2, 33, 2, 1},
      {4, 34, 2, 1}, {3, 28, 2, 1},  {3, 35, 2, 0},  {1, 15, 5, 0},  {2, 15, 5, 1},  {2, 6, 5, 0},
      {3, 6, 5, 1},  {3, 35, 5, 1},  {1, 29, 6, 1},  {4, 35, 6, 1},  {3, 29, 6, 0},  {2, 30, 3, 0},
      {3, 15, 4, 0},
  };
  for (const row& r : rows) {
    scenario = r.scenario_number;
    EXPECT_EQ(conquest_in_scenario_base(r.nation, r.conqueror), r.in_base)
        << "scenario " << r.scenario_number << " nation " << r.nation << " by " << r.conqueror;
  }
  // The scenario is a global, so the 1939 scenario is put back for the tests that follow.
  scenario = SCENARIO_1939;
}

// With both cities lost, the USSR's conquests come to -30 and its BRPs fall from 100 to 70.
// Germany, holding Moscow, gains 15, while Italy, holding neither city, gains nothing.
TEST_F(yearly_base_test, TheSovietCitiesCostTheUssrAndPayTheirAxisHolders) {
  turn_number = 12;
  nation(NATION_USSR, 100, 0, 0);
  nation(NATION_GERMANY, 100, 0, 0);
  nation(NATION_ITALY, 50, 0, 0);
  // Leningrad held by a Soviet ally still costs the USSR.
  world.set_hex(29, 3, NATION_USSR, NATION_BRITAIN);
  world.set_hex(34, 7, NATION_USSR, NATION_GERMANY);
  year_base_figures ussr = apply_year_base(NATION_USSR);
  EXPECT_TRUE(ussr.leningrad_lost);
  EXPECT_TRUE(ussr.moscow_lost);
  EXPECT_EQ(ussr.conquests, -30);
  EXPECT_EQ(nation_table[NATION_USSR].brps, 70);
  EXPECT_EQ(apply_year_base(NATION_GERMANY).conquests, 15);
  EXPECT_EQ(apply_year_base(NATION_ITALY).conquests, 0);
  // A Soviet garrison in Moscow denies Germany its BRPs.
  world.place(34, 7, KIND_GROUND, 0, 1);
  EXPECT_EQ(apply_year_base(NATION_GERMANY).conquests, 0);
  // A fallen USSR loses nothing for its cities.
  world.set_order(NATION_USSR, ORDER_CONQUERED_IN_ALLIED_TURN);
  // The earlier calls changed the USSR's BRPs, so its figures are set again before the last check.
  nation(NATION_USSR, 100, 0, 0);
  EXPECT_EQ(apply_year_base(NATION_USSR).conquests, 0);
}

}  // namespace
