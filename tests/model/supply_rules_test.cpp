// Capitals and the supply rules other steps ask.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/map/path_search.h"
#include "model/map/supply_sources.h"
#include "model/map/supply_rules.h"
#include "model/rules/capitals.h"
#include "model/rules/soviet_cities.h"
#include "model/rules/unit_queries.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/synthetic_world.h"

namespace {

TEST(CapitalHex, TableAndNationsWithoutACapital) {
  struct row {
    int nation, x, y;
  } rows[] = {{1, 13, 14}, {3, 0, 0},   {4, 34, 7},  {21, 16, 14}, {24, 2, 21}, {36, 15, 10},
              {40, 12, 17}, {23, -1, -1}, {41, -1, -1}, {42, -1, -1}, {0, -1, -1}, {43, -1, -1}};
  for (const row& r : rows) {
    int x = 99, y = 99;
    // Both coordinates start at 99, so a call that leaves them unwritten fails the check. Nations
    // without a capital are expected to come back as (-1,-1).
    capital_hex(r.nation, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(r.x, r.y)) << "nation " << r.nation;
  }
}

// Moscow's source serves the USSR alone, whoever holds it; Vichy's counts
// only once Vichy France is neither undecided nor deactivated; the other
// sources serve whoever holds them.
TEST(SupplySources, MoscowServesTheUssrOnlyAndVichyCountsOnlyOnceDecided) {
  struct row {
    int nation, holder, vichy;
    // Only the source hex is set to the holder, and the test expects it in the collected set or
    // not.
    supply_hex source;
    bool usable;
  } rows[] = {
      {NATION_USSR, NATION_USSR, VICHY_UNDECIDED, {34, 7}, true},
      {NATION_GERMANY, NATION_GERMANY, VICHY_UNDECIDED, {34, 7}, false},
      {NATION_GERMANY, NATION_GERMANY, VICHY_UNDECIDED, {15, 12}, true},
      {NATION_GERMANY, NATION_GERMANY, VICHY_UNDECIDED, {26, 24}, true},
      {NATION_GERMANY, NATION_GERMANY, VICHY_UNDECIDED, {12, 17}, false},
      {NATION_GERMANY, NATION_GERMANY, VICHY_DEACTIVATED, {12, 17}, false},
      {NATION_GERMANY, NATION_GERMANY, VICHY_ACTIVATED, {12, 17}, true},
  };
  for (const row& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    // A global read by the source collection; it is set back to undecided after the loop so later
    // tests start from that state.
    vichy_state = r.vichy;
    w.set_hex(r.source.x, r.source.y, r.holder, r.holder);
    supply_source_set set;
    collect_supply_sources(r.nation, r.nation, set);
    // Relies on equality between supply_hex values; the set's valid entries are the first count
    // entries.
    const bool found = std::find(set.sources, set.sources + set.count, r.source) != set.sources + set.count;
    EXPECT_EQ(found, r.usable) << "nation " << r.nation << " at (" << r.source.x << "," << r.source.y << ")";
  }
  vichy_state = VICHY_UNDECIDED;
}

TEST(FrenchSupply, OnlyTheFrenchSourcesBeforeTurnTwelveWhileParisHolds) {
  synthetic_world w;
  w.standard_alignments();
  w.set_hex(13, 14, NATION_FRANCE, NATION_FRANCE);
  // With Paris (13,14) French and the turn below 12, a French unit may not use the source at
  // (12,10), but may use (15,29). A British unit may use (12,10).
  EXPECT_EQ(french_supply_source_ok(12, 10, NATION_FRANCE), 0);
  EXPECT_EQ(french_supply_source_ok(15, 29, NATION_FRANCE), 1);
  EXPECT_EQ(french_supply_source_ok(12, 10, NATION_BRITAIN), 1);
  w.set_hex(13, 14, NATION_FRANCE, NATION_GERMANY);
  EXPECT_EQ(french_supply_source_ok(12, 10, NATION_FRANCE), 1) << "Paris in Axis hands";
  w.set_hex(13, 14, NATION_FRANCE, NATION_FRANCE);
  // Paris back in French hands; turn 11 still refuses and turn 12 allows, so the cut-off falls
  // between the two.
  turn_number = 11;
  EXPECT_EQ(french_supply_source_ok(12, 10, NATION_FRANCE), 0) << "the last turn France stands alone";
  turn_number = 12;
  EXPECT_EQ(french_supply_source_ok(12, 10, NATION_FRANCE), 1);
}

TEST(FrenchSupply, AFleetRunNeedsAFrenchPathToAFrenchSource) {
  synthetic_world w;
  w.standard_alignments();
  // Column 13 runs from Paris down to row 17, but the row-17 stretch starts at x 15. That leaves
  // (17,17) without a French path, while (13,17) has one.
  w.fill(13, 14, 13, 17, NATION_FRANCE, NATION_FRANCE);
  w.fill(15, 17, 17, 17, NATION_FRANCE, NATION_FRANCE);
  EXPECT_EQ(french_supply_path_ok(13, 17, NATION_FRANCE), 1) << "a path to Paris";
  EXPECT_EQ(french_supply_path_ok(17, 17, NATION_FRANCE), 0);
  EXPECT_EQ(french_supply_path_ok(17, 17, NATION_BRITAIN), 1);
  // The check leaves no scratch path map behind.
  EXPECT_EQ(path_marks, nullptr);
}

TEST(UnitMayTraceSupply, QuickAnswerNextToFriendsElseAFullSearch) {
  synthetic_world w;
  w.standard_alignments();
  // With nothing around (20,20) the answer is 0. An Italian hex next to it gives 1, an airborne
  // German unit in a neutral hex gives 0, and a plain German unit there gives 1 again.
  EXPECT_EQ(unit_may_trace_supply(20, 20, NATION_GERMANY, NATION_GERMANY), 0);
  w.set_hex(21, 20, NATION_ITALY, NATION_ITALY);
  EXPECT_EQ(unit_may_trace_supply(20, 20, NATION_GERMANY, NATION_GERMANY), 1) << "an allied neighbour";
  w.set_hex(21, 20, 0, 0);
  w.place(21, 20, KIND_GROUND, NATION_GERMANY, 2, CATEGORY_AIRBORNE);
  EXPECT_EQ(unit_may_trace_supply(20, 20, NATION_GERMANY, NATION_GERMANY), 0) << "airborne units do not count";
  w.place(21, 20, KIND_GROUND, NATION_GERMANY, 3);
  EXPECT_EQ(unit_may_trace_supply(20, 20, NATION_GERMANY, NATION_GERMANY), 1);
  // Marks side 2 of (20,20) as water; the same German neighbour then no longer counts.
  w.make_water_side(20, 20, 2);
  EXPECT_EQ(unit_may_trace_supply(20, 20, NATION_GERMANY, NATION_GERMANY), 0) << "not across water";
  EXPECT_EQ(single_supply_search, 0);
  EXPECT_EQ(path_marks, nullptr) << "the search brings and returns its own map";
}

// A German lane on row 11 to Berlin (20,11): kept answers are by nation
// (the British are not supplied in a German hex) and are forgotten with
// the last keeper, so a lane cut afterwards is seen.
TEST(KeptSupplyAnswers, ByNationWhileOneStandsAndForgottenAfter) {
  synthetic_world w;
  w.standard_alignments();
  w.fill(12, 11, 24, 11, NATION_GERMANY, NATION_GERMANY);
  {
    // Answers stay kept while any keeper exists: the inner keeper's end leaves them in place under
    // the outer one. After both end, the Britain-held hex at (16,11) is seen.
    kept_supply_answers outer;
    {
      kept_supply_answers inner;
      EXPECT_EQ(hex_in_supply(14, 11, NATION_GERMANY, NATION_GERMANY), 1);
      EXPECT_EQ(hex_in_supply(14, 11, NATION_BRITAIN, NATION_BRITAIN), 0);
    }
    EXPECT_EQ(hex_in_supply(14, 11, NATION_BRITAIN, NATION_BRITAIN), 0) << "kept while the outer one stands";
    EXPECT_EQ(hex_in_supply(14, 11, NATION_GERMANY, NATION_GERMANY), 1);
  }
  w.set_hex(16, 11, NATION_BRITAIN, NATION_BRITAIN);
  kept_supply_answers again;
  // (14,11) lies west of the cut on the row-11 lane, while (22,11) still reaches Berlin at
  // (20,11).
  EXPECT_EQ(hex_in_supply(14, 11, NATION_GERMANY, NATION_GERMANY), 0) << "the cut lane";
  EXPECT_EQ(hex_in_supply(22, 11, NATION_GERMANY, NATION_GERMANY), 1);
  EXPECT_EQ(path_marks, nullptr);
}

TEST(UnitQueries, BridgeheadsHaveNoNationality) {
  synthetic_world w;
  w.place(20, 20, KIND_BRIDGEHEAD, 1);
  EXPECT_FALSE(hex_has_unit_of_nationality(20, 20, NATION_FRANCE));
  w.place(20, 20, KIND_AIR, NATION_FRANCE, 5);
  EXPECT_TRUE(hex_has_unit_of_nationality(20, 20, NATION_FRANCE));
  // An x of -3 is off the map and answers false.
  EXPECT_FALSE(hex_has_unit_of_nationality(-3, 20, NATION_FRANCE));
}

}  // namespace

namespace {

TEST(SovietCities, EachCitysBrpsPassOnceToItsHolder) {
  synthetic_world w;
  w.set_hex(29, 3, NATION_USSR, NATION_USSR);
  w.set_hex(34, 7, NATION_USSR, NATION_USSR);
  // Each city has its own pool of 15 BRPs. Nothing moves while both cities are Soviet.
  ussr_city_brps_1 = ussr_city_brps_2 = 15;
  nation_table[NATION_USSR].brps = 20;
  nation_table[NATION_GERMANY].brps = 100;
  transfer_russian_city_brps();
  EXPECT_EQ(nation_table[NATION_USSR].brps, 20) << "both cities Soviet";
  w.set_hex(29, 3, NATION_USSR, NATION_GERMANY);
  transfer_russian_city_brps();
  transfer_russian_city_brps();
  // The second call moves nothing, because the first moved the 15 to Germany and zeroed that
  // city's pool: 100 + 15 = 115 and 20 - 15 = 5.
  EXPECT_EQ(nation_table[NATION_GERMANY].brps, 115) << "once";
  EXPECT_EQ(nation_table[NATION_USSR].brps, 5);
  EXPECT_EQ(ussr_city_brps_1, 0);
  w.set_hex(34, 7, NATION_USSR, 10);
  transfer_russian_city_brps();
  // The USSR's 5 less 15 would be -10; it stops at 0 while nation 10 still gains the full 15.
  EXPECT_EQ(nation_table[NATION_USSR].brps, 0) << "not below 0";
  EXPECT_EQ(nation_table[10].brps, 15);
}

}  // namespace
