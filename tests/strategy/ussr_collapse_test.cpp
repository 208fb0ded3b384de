// The USSR's surrender: when the rule applies, the factors it must build to
// hold on, and the one offer the Axis may accept; the factor counts in Russia.
#include <gtest/gtest.h>

#include "model/rules/russia_counts.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "strategy/conquest/ussr_collapse.h"
#include "tests/support/synthetic_world.h"

namespace {

// Fixture: the block from (25,0) to (40,20) is filled for the USSR and serves as Russia, while
// column 10 lies outside it. Allies phasing is taken as the USSR's turn; a later test sets the
// Axis turn.
class ussr_collapse_test : public ::testing::Test {
 protected:
  synthetic_world world;
  void SetUp() override {
    world.standard_alignments();
    world.fill(25, 0, 40, 20, NATION_USSR, NATION_USSR);
    ussr_surrender_offered = 0;
    computer_control = 2;  // the Axis answers the offer without a question
    phasing_side = SIDE_ALLIES;
  }
  void TearDown() override {
    ussr_surrender_offered = 0;
    computer_control = 0;
  }
  // Units of `factors` ground factors in Soviet hexes, one unit a hex.
  void soviet_ground(int x, int factors) { world.place(x, 10, KIND_GROUND, NATION_USSR, factors); }
  void axis_ground(int x, int factors) { world.place(x, 12, KIND_GROUND, NATION_GERMANY, factors); }
  // Passing a request asks for the factors to build: an answer of 1 returns that count, and any
  // other answer returns -1.
  int count_request() {
    int request = 1;
    int answer = check_ussr_surrender(&request);
    return answer == 1 ? request : -1;
  }
};

TEST_F(ussr_collapse_test, CountsOfFactorsInRussiaAndOnTheMap) {
  // Russia holds 7 ground + 5 air = 12 Soviet factors; the 4 factors outside bring the map total
  // to 16, while the fleet counts in neither. The Axis majors hold 6 ground + 3 Italian air = 9,
  // and with `true` only the 6 ground count. Nation 16, a minor, counts in neither.
  soviet_ground(30, 7);
  world.place(30, 11, KIND_AIR, NATION_USSR, 5);
  world.place(30, 11, KIND_NAVAL, NATION_USSR, 9);  // fleets never count
  world.place(10, 10, KIND_GROUND, NATION_USSR, 4);  // outside Russia
  axis_ground(31, 6);
  world.place(32, 12, KIND_AIR, NATION_ITALY, 3);
  world.place(33, 12, KIND_GROUND, 16, 2);  // an Axis minor: not an Axis major
  EXPECT_EQ(factors_in_russia(NATION_USSR), 12);
  EXPECT_EQ(factors_on_map(NATION_USSR), 16);
  EXPECT_EQ(side_factors_in_russia(ORDER_AXIS_MAJOR, false), 9);
  EXPECT_EQ(side_factors_in_russia(ORDER_AXIS_MAJOR, true), 6);
  EXPECT_FALSE(hex_has_nationless_ground_unit(30, 10));
  // A unit of nation 0 is what makes a hex hold a nationless ground unit.
  world.place(30, 10, KIND_GROUND, 0, 1);
  EXPECT_TRUE(hex_has_nationless_ground_unit(30, 10));
}

// The shortfall is the Axis factors / 1.5 less the Soviet factors. For 60 against 30 that gives 40
// - 30 = 10, so 9 are asked; for 61 it is 10.67, so 10. With no Soviet factors, 3 / 1.5 = 2 asks
// 1. The cap holds 66 - 1 down to 50 - 1 = 49.
TEST_F(ussr_collapse_test, FactorsToBuildAreTheLargestWholeNumberBelowTheShortfall) {
  struct row {
    const char* name;
    int soviet, axis, count;
  } const rows[] = {
      {"a = 60, r = 30: below 10", 30, 60, 9},
      {"a = 61, r = 30", 30, 61, 10},
      {"ratio just below 1.5", 30, 44, -1},
      {"no Soviet factors in Russia", 0, 3, 1},
      {"no Axis factors", 20, 0, -1},
      {"at most 50 less the Soviet factors", 1, 99, 49},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row builds its own world.
    synthetic_world fresh;
    fresh.standard_alignments();
    fresh.fill(25, 0, 40, 20, NATION_USSR, NATION_USSR);
    if (r.soviet) fresh.place(30, 10, KIND_GROUND, NATION_USSR, r.soviet);
    if (r.axis) fresh.place(31, 10, KIND_GROUND, NATION_GERMANY, r.axis);
    EXPECT_EQ(count_request(), r.count);
  }
  synthetic_world exact;
  exact.standard_alignments();
  exact.fill(25, 0, 40, 20, NATION_USSR, NATION_USSR);
  exact.place(30, 10, KIND_GROUND, NATION_USSR, 48);
  exact.place(31, 10, KIND_GROUND, NATION_GERMANY, 72);
  // 72 / 1.5 = 48 exactly: the rule applies with nothing to build.
  EXPECT_EQ(count_request(), 0) << "a ratio of exactly 1.5 applies";
}

TEST_F(ussr_collapse_test, FiftyFactorsOnTheMapHoldTheUssrUp) {
  // 20 factors in Russia and 30 outside make 50 on the map, which blocks the rule despite 200 Axis
  // factors.
  soviet_ground(30, 20);
  world.place(10, 10, KIND_GROUND, NATION_USSR, 30);
  axis_ground(31, 200);
  EXPECT_EQ(count_request(), -1);
}

TEST_F(ussr_collapse_test, TheOfferIsMadeOnceAndAComputerAxisTakesItOutside1939) {
  soviet_ground(30, 10);
  axis_ground(31, 40);
  scenario = SCENARIO_1942;
  // A ratio of 4 with no request: the computer Axis accepts, and `ussr_surrender_offered` becomes
  // 4.
  EXPECT_EQ(check_ussr_surrender(nullptr), 1);
  EXPECT_EQ(ussr_surrender_offered, 4);
  EXPECT_EQ(check_ussr_surrender(nullptr), 0) << "never offered twice";
  ussr_surrender_offered = 0;
  scenario = SCENARIO_1939;
  // In 1939 the refusal still marks the offer as made.
  EXPECT_EQ(check_ussr_surrender(nullptr), 0) << "refused in the 1939 game";
  EXPECT_EQ(ussr_surrender_offered, 4);
}

TEST_F(ussr_collapse_test, OutsideItsTurnTheUssrFallsOnlyWithNothingLeftOnTheMap) {
  phasing_side = SIDE_AXIS;
  axis_ground(31, 40);
  // In the Axis turn, with no Soviet factors on the map, the answer is 2; a single factor makes it
  // 0.
  EXPECT_EQ(check_ussr_surrender(nullptr), 2);
  soviet_ground(30, 1);
  EXPECT_EQ(check_ussr_surrender(nullptr), 0);
  world.set_order(NATION_USSR, ORDER_CONQUERED_IN_AXIS_TURN);
  EXPECT_EQ(check_ussr_surrender(nullptr), 0) << "a fallen USSR surrenders no more";
}

}  // namespace
