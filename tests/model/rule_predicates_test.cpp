// The rule predicates on small worlds built in memory: alignment and war
// state, friendliness, hex contents, the Anglo-French and minor-ally rules,
// and the computer player's tests. The surprising rules are pinned here on
// purpose: a change to any of them changes how the game plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/rules/rule_predicates.h"
#include "model/state/alliances.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/synthetic_world.h"

namespace {

// The expected sides are indexed by setup order: nation 20 is given each of orders 0..9 in turn,
// and orders 0 and 9 leave it neutral.
TEST(NationSide, FollowsTheSetupOrderIncludingConqueredAndWaitingNations) {
  synthetic_world w;
  const int expected[10] = {SIDE_NONE, SIDE_ALLIES, SIDE_AXIS, SIDE_ALLIES, SIDE_AXIS,
                            SIDE_ALLIES, SIDE_ALLIES, SIDE_AXIS, SIDE_AXIS, SIDE_NONE};
  for (int order = 0; order < 10; ++order) {
    w.set_order(20, order);
    EXPECT_EQ(nation_side(20), expected[order]) << "setup order " << order;
  }
}

// The side test checks its range first, so -1, 43 and 255 answer neutral instead of indexing
// outside the nation table.
TEST(NationSide, NumbersOutsideTheTableAreNeutral) {
  synthetic_world w;
  EXPECT_EQ(nation_side(-1), SIDE_NONE);
  EXPECT_EQ(nation_side(43), SIDE_NONE);
  EXPECT_EQ(nation_side(255), SIDE_NONE);
}

TEST(NationsAtWar, NeedsBothBytesAndTwoNationsOneToFortyOne) {
  synthetic_world w;
  w.at_war(NATION_BRITAIN, NATION_GERMANY);
  // Wars with nation 42 or nation 0 set relation bytes, yet those pairs still fail because both
  // nations must lie in 1..41.
  w.at_war(7, NATION_NOBODY);
  w.at_war(9, 0);
  // A nation at war with itself through its own byte still fails, as does a war byte set in only
  // one direction.
  nation_table[8].relation[8] = REL_AT_WAR;
  nation_table[11].relation[12] = REL_AT_WAR;  // one way only
  struct row {
    int a, b;
    bool war;
  } rows[] = {
      {NATION_BRITAIN, NATION_GERMANY, true}, {NATION_GERMANY, NATION_BRITAIN, true}, {8, 8, false},
      {7, NATION_NOBODY, false},              {9, 0, false},                          {11, 12, false},
      {NATION_FRANCE, NATION_GERMANY, false}, {-1, 5, false},                         {5, 99, false},
  };
  // Each pair is checked only in the order given, except Britain and Germany, which are tested
  // both ways.
  for (const row& r : rows) EXPECT_EQ(nations_at_war(r.a, r.b), r.war) << r.a << " vs " << r.b;
}

TEST(NationsAtWar, TheEnemyUnitTestHasNoRangeTestSoNobodyCountsAsEnemy) {
  synthetic_world w;
  w.at_war(NATION_BRITAIN, NATION_NOBODY);
  stack_rec* u = w.place(20, 20, KIND_GROUND, NATION_BRITAIN, 3);
  // With its controller set to nation 42, the unit counts as an enemy for Britain through the
  // at-war byte alone, since no range test is made.
  u->controller = NATION_NOBODY;
  EXPECT_TRUE(hex_has_enemy_unit(NATION_BRITAIN, 20, 20));
  // The ground test answers no for the same unit, so the two predicates disagree on such a unit.
  EXPECT_FALSE(hex_has_enemy_ground(NATION_BRITAIN, 20, 20));
}

TEST(Relations, NibbleThreeLeftByAnAllianceOverAWarIsNeitherWarNorAlliance) {
  // Making allies of two nations at war ORs the alliance into the first
  // one's byte (leaving 3) and sets the second one's byte to the alliance.
  synthetic_world w;
  w.at_war(NATION_BRITAIN, 20);
  make_allies(NATION_BRITAIN, 20);
  // The state bits of Britain's byte toward nation 20 read 3, the alliance ORed over the war.
  ASSERT_EQ(nation_table[NATION_BRITAIN].relation[20] & REL_STATE_MASK, 3);
  EXPECT_FALSE(nations_at_war(NATION_BRITAIN, 20));
  EXPECT_FALSE(nations_friendly(NATION_BRITAIN, 20, false));
  // Friendliness goes by the first nation's byte: 20's byte holds the alliance, while Britain's
  // holds the value 3, which counts as neither war nor alliance.
  EXPECT_TRUE(nations_friendly(20, NATION_BRITAIN, false));
}

TEST(Relations, WarWithNobodyMakesEveryPairShareAnEnemy) {
  // Every scenario puts nations 1..41 at war with nation 42, so any two
  // nations share an enemy and the minor-ally rule of friendliness reduces
  // to the alignment test.
  synthetic_world w;
  for (int n = 1; n <= 41; ++n) w.at_war(n, NATION_NOBODY);
  EXPECT_TRUE(nations_share_enemy(NATION_BRITAIN, 22));
  EXPECT_TRUE(nations_share_enemy(NATION_GERMANY, NATION_ITALY));
  w.set_order(NATION_BRITAIN, ORDER_ALLIED_MAJOR);
  w.set_order(22, ORDER_ALLIED_MINOR);
  // Britain is an Allied major and 22 an Allied minor; they share the enemy 42, so with the
  // minor-ally flag they are friendly, and without it they are not.
  EXPECT_TRUE(nations_friendly(NATION_BRITAIN, 22, true));
  EXPECT_FALSE(nations_friendly(NATION_BRITAIN, 22, false));
}

// The rows run in the order the rules apply, and each one's message names the rule that decides
// it.
TEST(NationsFriendly, RulesInOrder) {
  synthetic_world w;
  w.standard_alignments();
  w.set_order(22, ORDER_ALLIED_MINOR);
  w.set_order(12, ORDER_AXIS_MINOR);
  w.at_war(22, NATION_GERMANY);
  struct row {
    int a, b;
    bool with_minors, friendly;
    const char* why;
  } rows[] = {
      {7, 7, false, true, "same nation"},
      {NATION_FRANCE, NATION_BRITAIN, false, true, "allied"},
      {NATION_GERMANY, 16, false, true, "Germany and any Axis minor"},
      {NATION_ITALY, 40, false, true, "Italy allied to Germany and an Axis minor"},
      {NATION_BRITAIN, 22, false, false, "a minor ally needs the flag"},
      {NATION_BRITAIN, 22, true, true, "Allied minor ally sharing an enemy"},
      {NATION_GERMANY, 22, true, false, "an Allied minor is no friend of the Axis"},
      {NATION_GERMANY, 7, true, false, "a neutral"},
      {20, 22, true, false, "a neutral has no minor allies"},
  };
  for (const row& r : rows) EXPECT_EQ(nations_friendly(r.a, r.b, r.with_minors), r.friendly) << r.why;
  // Clearing Italy's byte toward Germany shows that the Italy row relies on that alliance, not on
  // Italy's own side.
  nation_table[NATION_ITALY].relation[NATION_GERMANY] = 0;
  EXPECT_FALSE(nations_friendly(NATION_ITALY, 40, false)) << "Italy no longer allied to Germany";
}

TEST(HexContents, EnemyKindsUsedAndSupportMissions) {
  synthetic_world w;
  w.standard_alignments();
  stack_rec* ground = w.place(20, 20, KIND_GROUND, NATION_GERMANY, 3);
  stack_rec* air = w.place(20, 20, KIND_AIR, NATION_GERMANY, 5);
  EXPECT_TRUE(hex_has_enemy_ground(NATION_BRITAIN, 20, 20));
  EXPECT_TRUE(hex_has_enemy_of_kind(NATION_BRITAIN, 20, 20, KIND_AIR));
  EXPECT_FALSE(hex_has_enemy_of_kind(NATION_BRITAIN, 20, 20, KIND_NAVAL));
  // Italy is friendly with Germany, so Germany's ground unit is no enemy to it.
  EXPECT_FALSE(hex_has_enemy_ground(NATION_ITALY, 20, 20));
  EXPECT_FALSE(hex_has_enemy_support_air(NATION_BRITAIN, 20, 20));
  // Only once the German air unit flies ground support does the support-air test see it.
  air->mission = MISSION_GROUND_SUPPORT;
  EXPECT_TRUE(hex_has_enemy_support_air(NATION_BRITAIN, 20, 20));
  EXPECT_TRUE(hex_has_enemy_ground_unused(NATION_BRITAIN, 20, 20));
  // Marking the ground unit used leaves no unused enemy ground in the hex.
  ground->used = 1;
  EXPECT_FALSE(hex_has_enemy_ground_unused(NATION_BRITAIN, 20, 20));
  // x 60 lies off the grid, and the answer there is no.
  EXPECT_FALSE(hex_has_enemy_unit(NATION_BRITAIN, 60, 20)) << "off the grid";
}

TEST(HexContents, AHexOfTheUsBoxAnswersForTheWholeBox) {
  synthetic_world w;
  w.fill(0, 0, 4, 4, NATION_USA, NATION_USA);
  // The US box is filled over x 0..4, y 0..4, and a unit anywhere in it, here (0,2), answers for
  // (1,1).
  EXPECT_FALSE(hex_has_ground_unit(1, 1));
  w.place(0, 2, KIND_GROUND, NATION_USA, 3);
  EXPECT_TRUE(hex_has_ground_unit(1, 1));
  EXPECT_FALSE(hex_has_ground_unit(20, 20));
  w.place(20, 20, KIND_AIR, NATION_USA, 5);
  // An air unit never counts as a ground unit.
  EXPECT_FALSE(hex_has_ground_unit(20, 20));
}

TEST(EnemyAdjacent, LooksAcrossLandAndAcrossCrossingsOnlyWithTheFlag) {
  synthetic_world w;
  w.standard_alignments();
  // An air unit also counts as an adjacent enemy.
  w.place(21, 20, KIND_AIR, NATION_GERMANY, 5);  // east of (20,20)
  EXPECT_TRUE(enemy_adjacent(NATION_BRITAIN, 20, 20, false));
  EXPECT_FALSE(enemy_adjacent(NATION_ITALY, 20, 20, true));
  // Side 2 of (20,20) is the east side facing (21,20); once it is a crossing, the enemy is seen
  // only when the flag is true.
  w.make_crossing_side(20, 20, 2);
  EXPECT_FALSE(enemy_adjacent(NATION_BRITAIN, 20, 20, false));
  EXPECT_TRUE(enemy_adjacent(NATION_BRITAIN, 20, 20, true));
}

TEST(EnemyAdjacent, NotAcrossWater) {
  synthetic_world w;
  w.standard_alignments();
  w.place(21, 20, KIND_GROUND, NATION_GERMANY, 3);
  // Water on the same east side hides the enemy even with the flag set.
  w.make_water_side(20, 20, 2);
  EXPECT_FALSE(enemy_adjacent(NATION_BRITAIN, 20, 20, true));
}

TEST(DistanceToEnemy, NearestEnemyHeldHexWithinTwelve) {
  synthetic_world w;
  w.standard_alignments();
  // 100 is the answer when no enemy-held hex lies within 12.
  EXPECT_EQ(distance_to_enemy_hex(NATION_BRITAIN, 20, 20), 100);
  w.set_hex(25, 20, NATION_GERMANY, NATION_GERMANY);
  EXPECT_EQ(distance_to_enemy_hex(NATION_BRITAIN, 20, 20), 5);
  // Holding a hex is not enough for the occupied variant; it needs a unit there.
  EXPECT_EQ(distance_to_enemy_occupied_hex(NATION_BRITAIN, 20, 20), 100);
  w.place(25, 20, KIND_GROUND, NATION_GERMANY, 3);
  EXPECT_EQ(distance_to_enemy_occupied_hex(NATION_BRITAIN, 20, 20), 5);
  // A unit standing on an enemy-held hex is at distance 0.
  EXPECT_EQ(distance_to_enemy_hex(NATION_BRITAIN, 25, 20), 0);
  // Setting both nations of (25,20) to 0 removes it as an enemy hex, leaving only (33,20), 13
  // away, past the limit.
  w.set_hex(25, 20, 0, 0);
  w.set_hex(33, 20, NATION_GERMANY, NATION_GERMANY);
  EXPECT_EQ(distance_to_enemy_hex(NATION_BRITAIN, 20, 20), 100) << "13 away";
}

// The nearest of several enemy hexes, whichever row it lies in: one far
// along the unit's own row does not hide a nearer one a few rows off, above
// or below, nor one twelve rows off that is the only one.
TEST(DistanceToEnemy, TheNearestOfSeveralInAnyRow) {
  struct placed {
    int x, y;
  };
  const std::vector<std::vector<placed>> cases = {
      {{30, 20}, {22, 24}},
      {{30, 20}, {21, 17}},
      {{29, 20}, {20, 11}, {19, 23}},
      {{20, 8}},
      {{20, 32}, {26, 30}},
      {{14, 20}, {23, 20}},
  };
  for (const auto& enemies : cases) {
    synthetic_world w;
    w.standard_alignments();
    // The expected answer is computed independently: the hex_distance minimum over the placed
    // hexes, taking only those within 12, and 100 when none qualify.
    int nearest = 100;
    for (const placed& p : enemies) {
      w.set_hex(p.x, p.y, NATION_GERMANY, NATION_GERMANY);
      const int d = hex_distance(20, 20, p.x, p.y);
      if (d <= 12) nearest = std::min(nearest, d);
    }
    EXPECT_EQ(distance_to_enemy_hex(NATION_BRITAIN, 20, 20), nearest) << enemies.front().x << "," << enemies.front().y;
  }
}

TEST(DistanceToEnemy, HexesHandedToNobodyCountAsEnemyForEveryone) {
  synthetic_world w;
  for (int n = 1; n <= 41; ++n) w.at_war(n, NATION_NOBODY);
  // A British-owned hex held by nation 42 is at distance 2 both for Britain and for Germany, since
  // every nation is at war with 42.
  w.set_hex(22, 20, NATION_BRITAIN, NATION_NOBODY);
  EXPECT_EQ(distance_to_enemy_hex(NATION_BRITAIN, 20, 20), 2);
  EXPECT_EQ(distance_to_enemy_hex(NATION_GERMANY, 20, 20), 2);
}

TEST(Offensive, AnyFrontOfTheMaskWithTheOffensiveOption) {
  synthetic_world w;
  nation_table[NATION_GERMANY].option_east = OPTION_OFFENSIVE;
  // Germany is Offensive on the East front only, so a mask needs the East bit to match; a mask of
  // 0 never does.
  EXPECT_TRUE(nation_offensive_on_front(NATION_GERMANY, FRONT_EAST | FRONT_WEST));
  EXPECT_FALSE(nation_offensive_on_front(NATION_GERMANY, FRONT_WEST | FRONT_MED));
  EXPECT_FALSE(nation_offensive_on_front(NATION_GERMANY, 0));
}

TEST(AngloFrenchCooperation, CasesBeforeTurnTwelve) {
  synthetic_world w;
  w.standard_alignments();
  w.set_hex(20, 20, NATION_FRANCE, NATION_FRANCE);
  w.set_landform(20, 20, LAND_FORTRESS);
  w.set_hex(13, 14, NATION_FRANCE, NATION_FRANCE);
  w.set_hex(22, 22, NATION_BRITAIN, NATION_BRITAIN);
  w.set_hex(24, 22, 30, NATION_BRITAIN);
  nation_table[30].occupied = 1;
  nation_table[30].occupier = NATION_BRITAIN;
  w.set_hex(26, 22, NATION_FRANCE, NATION_FRANCE);
  // A British unit in a French hex bars France from that hex but not Britain.
  w.place(26, 22, KIND_GROUND, NATION_BRITAIN, 3);
  struct row {
    int x, y, nation;
    bool ok;
    const char* why;
  } rows[] = {
      {20, 20, NATION_BRITAIN, false, "a French-held fortress"},
      {13, 14, NATION_BRITAIN, false, "Paris while France is an Allied major"},
      {22, 22, NATION_BRITAIN, true, "Britain at home"},
      {22, 22, NATION_FRANCE, false, "France in a British hex"},
      {24, 22, NATION_FRANCE, false, "France in a hex of a nation Britain occupies"},
      {26, 22, NATION_FRANCE, false, "France in a hex with a British unit"},
      {26, 22, NATION_BRITAIN, true, "Britain joins its own unit"},
      {20, 20, NATION_USA, true, "the rule binds only France and Britain"},
  };
  // Both functions must give the same answer on every row.
  for (const row& r : rows) {
    EXPECT_EQ(anglo_french_cooperation_ok(r.x, r.y, r.nation), r.ok) << r.why;
    EXPECT_EQ(cooperation_hex_allowed(r.x, r.y, r.nation), r.ok) << r.why;
  }
}

TEST(AngloFrenchCooperation, LapsesFromTurnTwelveOrOnceEitherIsConquered) {
  synthetic_world w;
  w.standard_alignments();
  w.set_hex(13, 14, NATION_FRANCE, NATION_FRANCE);
  EXPECT_FALSE(anglo_french_cooperation_ok(13, 14, NATION_BRITAIN));
  turn_number = 12;
  EXPECT_TRUE(anglo_french_cooperation_ok(13, 14, NATION_BRITAIN));
  turn_number = 11;
  // A conquered Britain also lifts the bar, and its status is reset before the next case.
  w.set_status(NATION_BRITAIN, STATUS_CONQUERED);
  EXPECT_TRUE(anglo_french_cooperation_ok(13, 14, NATION_BRITAIN));
  w.set_status(NATION_BRITAIN, 0);
  // Once France has a conquered order, Paris no longer bars Britain, even before turn 12.
  w.set_order(NATION_FRANCE, ORDER_CONQUERED_IN_ALLIED_TURN);
  EXPECT_TRUE(anglo_french_cooperation_ok(13, 14, NATION_BRITAIN)) << "Paris bars Britain only while France is a major";
}

struct minor_case {
  // The scenario numbers 1..4 are the ones the row messages call 1939, 1942, 1944 and the
  // campaign.
  int nation, x, y, mode, scenario;
  bool allowed;
  const char* why;
};

TEST(MinorAllyHexAllowed, ByNationModeAndScenario) {
  synthetic_world w;
  // The rows call (20,20) a Soviet hex, and both special-area hexes are marked; (22,21) is also
  // owned by nation 16.
  w.set_hex(20, 20, 4, 4);
  w.set_hex(21, 21, 0, 0);
  w.set_special_area(21, 21);
  w.set_hex(22, 21, 16, 16);
  w.set_special_area(22, 21);
  w.set_hex(23, 23, 2, 2);
  // (23,23) is put on the Mediterranean front for nation 17's rule.
  w.set_land_fronts(23, 23, FRONT_MED);
  w.set_hex(28, 26, 19, 19);
  const minor_case rows[] = {
      {8, 28, 26, MODE_MOVEMENT, 1, true, "nation 8 may enter (28,26) in movement in any scenario"},
      {8, 28, 26, MODE_SETUP, 1, false, "but not at set-up in 1939"},
      {8, 28, 26, MODE_SETUP, 2, true, "at set-up in 1942"},
      {8, 28, 26, MODE_SETUP, 3, true, "at set-up in 1944"},
      {8, 28, 26, MODE_SETUP, 4, false, "not at set-up in the campaign"},
      {10, 37, 0, MODE_MOVEMENT, 1, true, "nation 10 at distance exactly 7 in movement"},
      {10, 37, 0, MODE_SR, 3, true, "and in redeployment"},
      {10, 37, 0, MODE_SETUP, 3, false, "not at set-up in 1944"},
      {10, 36, 0, MODE_SETUP, 3, true, "distance 6 at set-up in 1944"},
      {10, 36, 0, MODE_SETUP, 1, false, "only its own land at set-up in 1939"},
      {10, 31, 0, MODE_SETUP, 2, true, "(31,0) at set-up in 1942"},
      {12, 20, 20, MODE_COMBAT, 1, true, "nation 12 in a Soviet hex in combat"},
      {12, 20, 20, MODE_CONSTRUCTION, 1, false, "not at construction in 1939"},
      {12, 21, 21, MODE_MOVEMENT, 1, true, "the special area in movement"},
      {12, 22, 21, MODE_SETUP, 2, false, "not a special hex owned by 16 at set-up"},
      {12, 21, 21, MODE_SETUP, 2, true, "other special hexes at set-up in 1942"},
      {16, 22, 21, MODE_SETUP, 3, true, "nation 16 in its special hexes"},
      {17, 23, 23, MODE_MOVEMENT, 1, true, "nation 17 on the Mediterranean front"},
      {17, 23, 23, MODE_SETUP, 3, false, "only at home at set-up"},
      {19, 20, 20, MODE_MOVEMENT, 1, true, "nation 19 in a Soviet hex"},
      {19, 28, 26, MODE_SETUP, 1, true, "nation 19 at home"},
      {9, 23, 23, MODE_SETUP, 1, true, "other nations everywhere"},
  };
  // Mode and scenario are globals, so each row sets them before its query.
  for (const minor_case& r : rows) {
    current_mode = r.mode;
    scenario = r.scenario;
    EXPECT_EQ(minor_ally_hex_allowed(r.x, r.y, r.nation), r.allowed) << r.why;
  }
}

TEST(MinorAirMission, TheFirstMajorWithoutWarFlagsAllowsIt) {
  synthetic_world w;
  w.set_hex(20, 20, 12, 12);
  // A major nation is allowed its air mission without regard to any relation flag.
  EXPECT_TRUE(minor_air_mission_allowed(NATION_GERMANY, 20, 20)) << "majors always";
  EXPECT_TRUE(minor_air_mission_allowed(12, 20, 20)) << "France carries no flag toward a minor at peace";
  // Setting nation 12's bytes toward each of majors 1..6 to war by alliance leaves no major
  // without the flag, so the mission is refused.
  for (int major = 1; major <= 6; ++major) nation_table[12].relation[major] = REL_AT_WAR | REL_BY_ALLIANCE;
  EXPECT_FALSE(minor_air_mission_allowed(12, 20, 20));
  w.place(20, 20, KIND_GROUND, NATION_GERMANY, 3);
  // A major's unit in the minor's own hex lets the mission go ahead despite the flags.
  EXPECT_TRUE(minor_air_mission_allowed(12, 20, 20)) << "a major's unit in the minor's own hex";
  w.set_hex(20, 20, 7, 12);
  EXPECT_FALSE(minor_air_mission_allowed(12, 20, 20)) << "the hex must be the minor's own";
}

TEST(HexOffLimits, ComputerPlayerTests) {
  synthetic_world w;
  w.standard_alignments();
  // Relations between Germany and every nation from France to the USSR are cleared both ways, so
  // the tests start with no war.
  for (int n = NATION_FRANCE; n <= NATION_USSR; ++n) {
    nation_table[n].relation[NATION_GERMANY] = 0;
    nation_table[NATION_GERMANY].relation[n] = 0;
  }
  turn_number = 5;
  EXPECT_TRUE(hex_off_limits(NATION_FRANCE, NATION_GERMANY, 0)) << "Germany leaves France alone before war";
  EXPECT_TRUE(hex_off_limits(NATION_USSR, NATION_GERMANY, 0));
  turn_number = 2;
  EXPECT_FALSE(hex_off_limits(NATION_USSR, NATION_GERMANY, 0)) << "except on turn 2";
  // Before war, the USSR also leaves Germany alone; once the two are at war, Germany's hexes open
  // to it.
  EXPECT_TRUE(hex_off_limits(NATION_GERMANY, NATION_USSR, 0));
  w.at_war(NATION_USSR, NATION_GERMANY);
  EXPECT_FALSE(hex_off_limits(NATION_GERMANY, NATION_USSR, 0));
  EXPECT_TRUE(hex_off_limits(16, NATION_USSR, 0)) << "the USSR keeps off nation 16 whatever the war state";
  EXPECT_TRUE(hex_off_limits(NATION_POLAND, NATION_USSR, 0));
  // The USSR keeps off Poland until the two are allied.
  w.allied(NATION_USSR, NATION_POLAND);
  EXPECT_FALSE(hex_off_limits(NATION_POLAND, NATION_USSR, 0));
  w.set_order(20, ORDER_NEUTRAL);
  // The last argument names Britain's objective: a neutral nation 20 is off limits when it is that
  // objective, and open when the objective is 0.
  EXPECT_TRUE(hex_off_limits(20, NATION_BRITAIN, 20)) << "its own objective, a neutral on no side";
  EXPECT_FALSE(hex_off_limits(20, NATION_BRITAIN, 0));
  scenario = 2;
  current_mode = MODE_SETUP;
  // With scenario 2 in set-up mode, the USSR's hexes are off limits for Britain.
  EXPECT_TRUE(hex_off_limits(NATION_USSR, NATION_BRITAIN, 0));
}

TEST(HexOffLimits, LowCountriesWhileGermanyIsStrongAtHome) {
  synthetic_world w;
  w.standard_alignments();
  w.fill(18, 12, 22, 14, NATION_GERMANY, NATION_GERMANY);
  w.place(20, 13, KIND_GROUND, NATION_GERMANY, 7);
  w.place(20, 12, KIND_GROUND, NATION_BRITAIN, 3);
  // Germany's 7 strength points at home exceed twice the 3 of the British unit, so the Low
  // Countries are off limits.
  EXPECT_TRUE(hex_off_limits(7, NATION_BRITAIN, 0)) << "7 > 2 x 3";
  w.place(21, 12, KIND_GROUND, NATION_FRANCE, 1);
  // A French unit of 1 raises the Allied total to 4, and 7 is not above 8.
  EXPECT_FALSE(hex_off_limits(7, NATION_BRITAIN, 0)) << "7 is not above 2 x 4";
}

}  // namespace
