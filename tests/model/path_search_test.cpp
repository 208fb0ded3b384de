// The path search on small worlds built in memory: supply traced and cut,
// the source rules of the USSR, the armour zones of control, the range
// kinds and the computer player's routes.
#include <gtest/gtest.h>

#include <optional>

#include "model/map/path_search.h"
#include "model/map/supply_rules.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/order_chains.h"
#include "tests/support/synthetic_world.h"

namespace {

// Germany holds a block around Berlin (20,11), the only supply source in it.
struct german_block : synthetic_world {
  // The constructor sets the standard alignments before filling, then gives every hex of the
  // rectangle x 16..24, y 9..17 to Germany in both nation arguments, so each test starts from an
  // intact German block.
  german_block() {
    standard_alignments();
    fill(16, 9, 24, 17, NATION_GERMANY, NATION_GERMANY);
  }
};

TEST(TraceSupply, OverOwnTerritoryAndCutByAnEnemyBand) {
  german_block w;
  EXPECT_EQ(hex_has_supply_path(20, 16, NATION_GERMANY, NATION_GERMANY), 1);
  // The British band covers row 14 across the block's full width, x 16 to 24, so (20,16) south of
  // it loses its way to Berlin at (20,11) while (20,12), north of the band, keeps it.
  w.fill(16, 14, 24, 14, NATION_BRITAIN, NATION_BRITAIN);
  EXPECT_EQ(hex_has_supply_path(20, 16, NATION_GERMANY, NATION_GERMANY), 0);
  EXPECT_EQ(hex_has_supply_path(20, 12, NATION_GERMANY, NATION_GERMANY), 1);
}

TEST(TraceSupply, EnemyGroundUnitsBlockButEnemyAirDoesNot) {
  german_block w;
  w.fill(16, 9, 24, 13, 0, 0);  // only rows 14..17 stay German, plus a lane to Berlin
  w.fill(20, 11, 20, 13, NATION_GERMANY, NATION_GERMANY);
  // This assertion pins the baseline: from (24,16) the only way runs west along the German rows
  // 14..17 and then north up the x 20 lane to Berlin.
  ASSERT_EQ(hex_has_supply_path(24, 16, NATION_GERMANY, NATION_GERMANY), 1);
  // The lane's hexes (20,12) and (20,13): enemy air in them changes nothing.
  w.place(20, 13, KIND_AIR, NATION_BRITAIN, 5);
  EXPECT_EQ(hex_has_supply_path(24, 16, NATION_GERMANY, NATION_GERMANY), 1);
  // A ground unit in the same lane hex blocks the only way north, so the same query now fails.
  w.place(20, 13, KIND_GROUND, NATION_BRITAIN, 3);
  EXPECT_EQ(hex_has_supply_path(24, 16, NATION_GERMANY, NATION_GERMANY), 0);
}

TEST(TraceSupply, AUnitOnASourceIsSuppliedUnlessASingleUnitSearchRuns) {
  german_block w;
  // Clearing the whole block to nation 0 before refilling leaves only the 5 by 3 patch x 18..22, y
  // 10..12 German, with Berlin at its centre.
  w.fill(16, 9, 24, 17, 0, 0);
  w.fill(18, 10, 22, 12, NATION_GERMANY, NATION_GERMANY);  // Berlin alone
  EXPECT_EQ(hex_has_supply_path(20, 11, NATION_GERMANY, NATION_GERMANY), 1);
  // The flag is a global; while it is 1, a hex standing on a source no longer counts as supplied
  // by that source alone.
  single_supply_search = 1;
  EXPECT_EQ(hex_has_supply_path(20, 11, NATION_GERMANY, NATION_GERMANY), 0) << "must reach another source";
  // Once a German lane reaches (20,8), the single-unit search succeeds again, so (20,8) serves as
  // the other source the message asks for.
  w.fill(20, 8, 20, 10, NATION_GERMANY, NATION_GERMANY);  // a lane to (20,8)
  EXPECT_EQ(hex_has_supply_path(20, 11, NATION_GERMANY, NATION_GERMANY), 1);
  // The global is set back to 0 so that it does not leak into the tests that follow.
  single_supply_search = 0;
}

TEST(TraceSupply, SovietUnitsAndSovietSourcesGoOnlyWithEachOther) {
  synthetic_world w;
  w.standard_alignments();
  w.fill(10, 8, 14, 12, NATION_BRITAIN, NATION_BRITAIN);  // around London (12,10)
  EXPECT_EQ(hex_has_supply_path(12, 11, NATION_BRITAIN, NATION_BRITAIN), 1);
  // The USSR owns none of the hexes here, and a British-held source does nothing for a Soviet
  // unit.
  EXPECT_EQ(hex_has_supply_path(12, 11, NATION_USSR, NATION_USSR), 0) << "a British-held source";
  w.fill(23, 10, 27, 14, NATION_USSR, NATION_USSR);  // around Warsaw (25,12)
  // Allying Germany with the USSR shows the bar does not depend on alignment: even an ally cannot
  // trace to a Soviet-held source.
  w.allied(NATION_GERMANY, NATION_USSR);
  EXPECT_EQ(hex_has_supply_path(25, 13, NATION_USSR, NATION_USSR), 1);
  EXPECT_EQ(hex_has_supply_path(25, 13, NATION_GERMANY, NATION_GERMANY), 0) << "a Soviet-held source";
}

TEST(TraceSupply, TheUssrCountsTheEasternEdge) {
  synthetic_world w;
  w.standard_alignments();
  w.fill(44, 20, 50, 20, NATION_USSR, NATION_USSR);
  // The grid ends at x 50 (x 51 is off it, as SupplyTest shows), so from x 46 the USSR is 4 hexes
  // from the eastern edge; 100 is the answer when no source counts, as it is for Britain.
  EXPECT_EQ(supply_distance_estimate(NATION_USSR, NATION_USSR, 46, 20), 4);
  EXPECT_EQ(supply_distance_estimate(NATION_BRITAIN, NATION_BRITAIN, 46, 20), 100);
  EXPECT_EQ(hex_has_supply_path(44, 20, NATION_USSR, NATION_USSR), 1);
}

// The fill is British, so France can use London at (12,10) only once the turn number reaches 12.
TEST(TraceSupply, FranceUsesOnlyItsOwnSourcesBeforeTurnTwelve) {
  synthetic_world w;
  w.standard_alignments();
  w.fill(10, 8, 14, 12, NATION_BRITAIN, NATION_BRITAIN);
  EXPECT_EQ(hex_has_supply_path(12, 11, NATION_FRANCE, NATION_FRANCE), 0);
  // The turn number is a global read by the search, so the same query flips to supplied with no
  // other change.
  turn_number = 12;
  EXPECT_EQ(hex_has_supply_path(12, 11, NATION_FRANCE, NATION_FRANCE), 1);
}

TEST(SupplyTest, BuiltInSourcesAndTheEdgeOfTheGrid) {
  synthetic_world w;
  w.standard_alignments();
  // A fortress puts its own hex in supply, but the path search still finds no source to trace to,
  // so the two functions differ here.
  w.set_landform(30, 20, LAND_FORTRESS);
  EXPECT_EQ(hex_in_supply(30, 20, NATION_BRITAIN, NATION_BRITAIN), 1);
  EXPECT_EQ(hex_has_supply_path(30, 20, NATION_BRITAIN, NATION_BRITAIN), 0);
  w.set_landform(30, 22, LAND_ISLAND_FORT);
  // An island fort whose second nation argument is Germany is Axis-held, yet it still puts the hex
  // in supply for Britain.
  w.set_hex(30, 22, 11, NATION_GERMANY);
  EXPECT_EQ(hex_in_supply(30, 22, NATION_BRITAIN, NATION_BRITAIN), 1) << "an Axis-held island fort";
  // Held by nation 11 instead, the fort gives no supply until (4,26) comes into British hands.
  w.set_hex(30, 22, 11, 11);
  EXPECT_EQ(hex_in_supply(30, 22, NATION_BRITAIN, NATION_BRITAIN), 0);
  w.set_hex(4, 26, 24, NATION_BRITAIN);
  EXPECT_EQ(hex_in_supply(30, 22, NATION_BRITAIN, NATION_BRITAIN), 1) << "Gibraltar in Allied hands";
  // Both x 51 and x -1 lie off the grid and give 0 rather than reading past the map.
  EXPECT_EQ(supply_test(51, 20, NATION_BRITAIN, NATION_BRITAIN, true), 0);
  EXPECT_EQ(supply_test(-1, 20, NATION_BRITAIN, NATION_BRITAIN, true), 0);
}

// A one-hex lane of German hexes along row 20 from x 16 to 24.
struct lane : synthetic_world {
  lane() {
    standard_alignments();
    fill(16, 20, 24, 20, NATION_GERMANY, NATION_GERMANY);
  }
  // Only a result of exactly 1 counts as a path; every other return value reads as none.
  bool path(int x1, int x2) { return supply_path_between(x1, 20, x2, 20, NATION_GERMANY, NATION_GERMANY) == 1; }
};

TEST(ArmorZoneOfControl, APathMayLeaveTheStartButNotALaterHexInAZone) {
  lane w;
  // With no units on the map, the whole lane from x 16 to x 24 is open.
  EXPECT_TRUE(w.path(16, 24));
  w.place(20, 19, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_ARMOR);  // next to (20,20) and (21,20)
  EXPECT_FALSE(w.path(16, 24)) << "the lane passes through the zone";
  EXPECT_FALSE(w.path(20, 24)) << "(21,20) is in the zone too";
  EXPECT_TRUE(w.path(21, 24)) << "the start may be left";
  EXPECT_TRUE(w.path(16, 20)) << "a zone may be entered";
}

TEST(ArmorZoneOfControl, InfantryAndFortressesMakeNoZone) {
  lane w;
  stack_rec* tank = w.place(20, 19, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_INFANTRY);
  EXPECT_TRUE(w.path(16, 24));
  // Fortresses on both hexes next to the armour, (20,20) and (21,20), keep the path open even
  // after the unit becomes armour.
  tank->type->category = CATEGORY_ARMOR;
  w.set_landform(20, 20, LAND_FORTRESS);
  w.set_landform(21, 20, LAND_FORTRESS);
  EXPECT_TRUE(w.path(16, 24));
}

TEST(ArmorZoneOfControl, NoStepIntoTheGoalBetweenTwoFlankingArmourUnits) {
  synthetic_world w;
  w.standard_alignments();
  w.set_hex(20, 20, NATION_GERMANY, NATION_GERMANY);
  w.set_hex(21, 20, NATION_GERMANY, NATION_GERMANY);
  // The path is a single step from (20,20) to (21,20), and the armour unit at (20,19) touches both
  // hexes.
  auto path = [] { return supply_path_between(20, 20, 21, 20, NATION_GERMANY, NATION_GERMANY) == 1; };
  w.place(20, 19, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_ARMOR);
  EXPECT_TRUE(path()) << "one armour unit beside the step";
  w.place(20, 21, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_ARMOR);
  EXPECT_FALSE(path()) << "flanked on both sides";
}

// A German lane on row 11 with Berlin (20,11) its source, and British
// armour above (17,11), the one hex of the lane in its zone: the hexes west
// of it are cut off, (17,11) itself may step out of the zone. A sweep that
// learned the western hexes from the first search answers as single
// searches do.
TEST(SupplySweep, AnswersAsSingleSearchesDoAndLetsAStartLeaveAZone) {
  synthetic_world w;
  w.standard_alignments();
  w.fill(12, 11, 24, 11, NATION_GERMANY, NATION_GERMANY);
  w.place(17, 10, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_ARMOR);
  w.make_water_side(16, 11, 1);  // (16,11) is out of the armour's zone
  // The expected answers are listed west to east, so the sweep meets the cut-off western hexes
  // before the supplied ones.
  const struct {
    int x, supplied;
  } hexes[] = {{13, 0}, {14, 0}, {16, 0}, {17, 1}, {18, 1}, {22, 1}};
  // The scratch state is set up once around both passes, and each supply_test call is made with
  // false inside it.
  supply_scratch_alloc();
  // The first pass runs plain single searches. In the second, the optional holds a live
  // supply_sweep through the inner loop, and it is destroyed at the end of that iteration.
  for (bool sweeping : {false, true}) {
    std::optional<supply_sweep> sweep;
    if (sweeping) sweep.emplace();
    for (const auto& h : hexes) {
      // The marks are cleared before each hex so that what one search marked cannot change the
      // answer for the next.
      clear_hex_bitset(*path_marks);
      EXPECT_EQ(supply_test(h.x, 11, NATION_GERMANY, NATION_GERMANY, false), h.supplied)
          << "(" << h.x << ",11)" << (sweeping ? " in a sweep" : "");
    }
  }
  supply_scratch_free();
}

struct air_world : synthetic_world {
  air_world() { standard_alignments(); }
  // Both helpers search from (20,20) along row 20; the last argument chooses mission range (true)
  // or staging range (false).
  bool mission(int x2) { return air_path_in_range(NATION_GERMANY, NATION_GERMANY, 20, 20, x2, 20, true); }
  bool stage(int x2) { return air_path_in_range(NATION_GERMANY, NATION_GERMANY, 20, 20, x2, 20, false); }
};

TEST(RangeKinds, MissionsReachFourHexesAndStagesEight) {
  air_world w;
  EXPECT_TRUE(w.mission(24));
  EXPECT_FALSE(w.mission(25));
  EXPECT_TRUE(w.stage(28));
  EXPECT_FALSE(w.stage(29));
  // path_within_six reaches x 26, six hexes away, but not x 27.
  EXPECT_TRUE(path_within_six(NATION_GERMANY, NATION_GERMANY, 20, 20, 26, 20));
  EXPECT_FALSE(path_within_six(NATION_GERMANY, NATION_GERMANY, 20, 20, 27, 20));
  // Each wrapper allocates its own visited map and frees it again, so the global is null once they
  // return.
  EXPECT_EQ(visited_hexes, nullptr) << "the wrappers free their map";
}

TEST(RangeKinds, EnemyHexesDoNotStopThemButClosedHexesDo) {
  air_world w;
  // Enemy-held hexes x 21..23, and an enemy ground unit in the middle of them, do not shorten a
  // mission.
  w.fill(21, 20, 23, 20, NATION_BRITAIN, NATION_BRITAIN);
  w.place(22, 20, KIND_GROUND, NATION_BRITAIN, 3);
  EXPECT_TRUE(w.mission(24));
  // Column x 22 from y 9 to y 31 goes to nation 20, which is not at war with Germany, and that
  // wall closes both range kinds.
  w.fill(22, 9, 22, 31, 20, 20);  // a neutral wall
  EXPECT_FALSE(w.mission(24));
  EXPECT_FALSE(w.stage(24));
}

TEST(RangeKinds, AnAirTransferCrossesANeutralCoastButNotItsInland) {
  air_world w;
  w.fill(22, 9, 22, 31, 20, 20);
  EXPECT_FALSE(air_transfer_path_exists(NATION_GERMANY, NATION_GERMANY, 20, 20, 24, 20));
  // Marking (22,20) as an ocean side makes that one hex of the wall a coast that an air transfer
  // may cross.
  w.set_ocean_side(22, 20, 1);
  EXPECT_TRUE(air_transfer_path_exists(NATION_GERMANY, NATION_GERMANY, 20, 20, 24, 20));
}

TEST(PathSearch, FindPathWithoutItsMapIsFatal) {
  synthetic_world w;
  // The scratch map is never allocated here, so both path kinds die; the empty pattern accepts any
  // death message.
  EXPECT_DEATH(find_path(NATION_GERMANY, NATION_GERMANY, 20, 20, 22, 20, PATH_SUPPLY), "");
  EXPECT_DEATH(find_path(NATION_GERMANY, NATION_GERMANY, 20, 20, 22, 20, PATH_AIR_STAGE), "");
}

TEST(PathSearch, TheFoundPathRunsFromTheGoalBackToTheStart) {
  lane w;
  // Unlike the death test, the scratch map is allocated first, so find_path has somewhere to
  // record its work.
  supply_scratch_alloc();
  path_node_rec* goal = find_path(NATION_GERMANY, NATION_GERMANY, 16, 20, 20, 20, PATH_SUPPLY);
  ASSERT_NE(goal, nullptr);
  std::vector<int> xs;
  // Walking the parent links from the goal gives the hexes in reverse order of travel.
  for (const path_node_rec* n = goal; n; n = n->parent) xs.push_back(n->x);
  EXPECT_EQ(xs, (std::vector<int>{20, 19, 18, 17, 16}));
  // Each of the four steps costs 1 on open German land, so the goal's g is 4.
  EXPECT_EQ(goal->g, 4);
  // The path nodes are freed first, then the scratch state.
  free_path_lists();
  supply_scratch_free();
}

// Ground routes of the computer player over an open field where Germany
// may move (Offensive on the West front everywhere).
struct route_world : synthetic_world {
  route_world() {
    standard_alignments();
    // Germany's West option is set to Offensive, and every hex of the field is put on the West
    // front, so the route search may move Germany there.
    nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
    for (int x = 10; x <= 35; ++x)
      for (int y = 12; y <= 26; ++y) set_land_fronts(x, y, FRONT_WEST);
    fill(10, 12, 35, 26, NATION_GERMANY, NATION_GERMANY);
    // Phasing side Axis makes Britain the side that preferred hexes are checked against in
    // PreferredHexesHeldByTheEnemyComeFirst.
    phasing_side = SIDE_AXIS;
  }
  // Preferred hexes are split into parallel x and y arrays with a count; an empty list passes a
  // count of 0.
  std::vector<std::pair<int, int>> route(int x2, int y2, int budget, std::vector<std::pair<int, int>> preferred = {},
                                         int depth = 10) {
    std::vector<int> xs, ys;
    for (auto& p : preferred) {
      xs.push_back(p.first);
      ys.push_back(p.second);
    }
    ai_order_rec* order = find_route(NATION_GERMANY, NATION_GERMANY, 20, 20, x2, y2, budget, xs.data(), ys.data(),
                                     static_cast<int>(xs.size()), depth);
    std::vector<std::pair<int, int>> out;
    // A null order means no route, returned as an empty list.
    if (!order) return out;
    EXPECT_EQ(order->kind, AI_ORDER_ROUTE);
    // Points whose x and y are both 0 are dropped, so the list holds only the route's real hexes,
    // the start included.
    for (const ai_order_point& p : order->points)
      if (p.x || p.y) out.push_back({p.x, p.y});
    // The helper frees the order chain itself, so callers keep only the copied points.
    free_order_chain(order);
    return out;
  }
};

TEST(FindRoute, NoRouteForATooSmallBudgetOrTheSameHex) {
  route_world w;
  // (23,20) is three steps away, so a budget of 2 finds nothing, while a budget of 3 yields four
  // points: the start plus three steps.
  EXPECT_TRUE(w.route(23, 20, 2).empty());
  EXPECT_TRUE(w.route(20, 20, 5).empty());
  EXPECT_EQ(w.route(23, 20, 3), (std::vector<std::pair<int, int>>{{20, 20}, {21, 20}, {22, 20}, {23, 20}}));
}

TEST(FindRoute, PreferredHexesHeldByTheEnemyComeFirst) {
  route_world w;
  // The second point of the route is its first step; (-1,-1) stands for a route too short to have
  // one.
  auto second_hex = [&](std::vector<std::pair<int, int>> preferred) {
    auto r = w.route(22, 20, 4, preferred);
    return r.size() >= 2 ? r[1] : std::make_pair(-1, -1);
  };
  EXPECT_EQ(second_hex({}), std::make_pair(20, 19)) << "direction order: north-east first";
  EXPECT_EQ(second_hex({{20, 21}}), std::make_pair(20, 21)) << "a preferred hex first";
  EXPECT_EQ(second_hex({{20, 21}, {20, 19}}), std::make_pair(20, 19)) << "preferred hexes in direction order";
  // Britain now holds (20,21), the side opposed to the phasing Axis, which lifts that preferred
  // hex ahead of (20,19) despite direction order.
  w.set_hex(20, 21, 0, NATION_BRITAIN);
  EXPECT_EQ(second_hex({{20, 21}, {20, 19}}), std::make_pair(20, 21)) << "held by the side opposed to the phasing side";
}

TEST(FindRoute, GoesAroundEnemyUnitsAndPaysForLeavingAnArmourZone) {
  route_world w;
  // An infantry unit sits in the direct way to (22,20), so the route must go around it within a
  // budget of 3.
  w.place(21, 20, KIND_GROUND, NATION_BRITAIN, 3);
  auto r = w.route(22, 20, 3);
  ASSERT_FALSE(r.empty());
  for (auto& p : r) EXPECT_NE(p, std::make_pair(21, 20));
  EXPECT_EQ(r.back(), std::make_pair(22, 20));
  // A second British unit, now armour, in the same hex puts the start (20,20) in a zone, and no
  // route then fits the budget of 3.
  w.place(21, 20, KIND_GROUND, NATION_BRITAIN, 3, CATEGORY_ARMOR);
  EXPECT_TRUE(w.route(22, 20, 3).empty()) << "leaving the zone costs 3";
}

TEST(FindRoute, HoldsAtMostSevenHexes) {
  route_world w;
  // Six steps to (26,20) give seven points with the start, the most an order holds; the depth of
  // 20 does not cut the search short.
  EXPECT_EQ(w.route(26, 20, 6, {}, 20).size(), 7u);
  EXPECT_TRUE(w.route(27, 20, 7, {}, 20).empty()) << "eight hexes do not fit in an order";
  EXPECT_TRUE(w.route(26, 20, 6, {}, 3).empty()) << "the depth limit";
}

}  // namespace
