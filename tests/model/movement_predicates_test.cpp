// The entry test and the small predicates of movement that the supply and
// path rules share.
#include <gtest/gtest.h>

#include "model/map/movement_predicates.h"
#include "model/state/codes.h"
#include "tests/support/synthetic_world.h"

namespace {

// For Germany, Vichy (40) is friendly. Italy can enter Vichy while it is allied to Germany. Minor
// 22, which is at war with Germany, is friendly to Britain and France but not to Germany. Neutral
// 20 is friendly to no one.
TEST(HexFriendlyToNation, EntryRulesInOrder) {
  synthetic_world w;
  w.standard_alignments();
  // Nation 12 becomes an Axis minor and nation 22 an Allied minor; the war lines below give each
  // one an enemy.
  w.set_order(12, ORDER_AXIS_MINOR);
  w.set_order(22, ORDER_ALLIED_MINOR);
  w.at_war(22, NATION_GERMANY);
  w.at_war(12, NATION_USSR);
  w.at_war(12, NATION_BRITAIN);
  struct row {
    int nation, controller;
    bool friendly;
    const char* why;
  } rows[] = {
      {NATION_FRANCE, NATION_FRANCE, true, "its own hex"},
      {NATION_FRANCE, NATION_BRITAIN, true, "an ally's hex"},
      {NATION_FRANCE, NATION_GERMANY, false, "an enemy's hex"},
      {NATION_GERMANY, 40, true, "Germany into Vichy France"},
      {NATION_ITALY, 40, true, "Italy into Vichy France while allied to Germany"},
      {NATION_BRITAIN, 22, true, "Britain into an Allied minor ally sharing an enemy"},
      {NATION_FRANCE, 22, true, "a major allied to Britain"},
      {NATION_GERMANY, 22, false, "an Allied minor is no Axis ground"},
      {NATION_GERMANY, 20, false, "a neutral"},
  };
  for (const row& r : rows) {
    w.set_hex(20, 20, r.controller, r.controller);
    EXPECT_EQ(hex_friendly_to_nation(r.nation, 20, 20), r.friendly) << r.why;
  }
  // Minor 12 fights the USSR. Its hex is friendly to Germany only while Germany is also at war
  // with the USSR, so the relation is cleared in both directions.
  w.set_hex(20, 20, 12, 12);
  EXPECT_TRUE(hex_friendly_to_nation(NATION_GERMANY, 20, 20)) << "an Axis minor while Germany fights the USSR";
  nation_table[NATION_GERMANY].relation[NATION_USSR] = 0;
  nation_table[NATION_USSR].relation[NATION_GERMANY] = 0;
  EXPECT_FALSE(hex_friendly_to_nation(NATION_GERMANY, 20, 20)) << "a minor at war with the USSR before Germany is";
  // This breaks the Italy–Germany alliance in both directions. Vichy then stays friendly to Italy
  // only while the USSR has not been conquered.
  nation_table[NATION_ITALY].relation[NATION_GERMANY] = 0;
  nation_table[NATION_GERMANY].relation[NATION_ITALY] = 0;
  w.set_hex(20, 20, 40, 40);
  EXPECT_TRUE(hex_friendly_to_nation(NATION_ITALY, 20, 20)) << "Vichy is an Axis minor while the USSR stands";
  w.set_status(NATION_USSR, STATUS_CONQUERED);
  EXPECT_FALSE(hex_friendly_to_nation(NATION_ITALY, 20, 20)) << "then Italy needs the alliance with Germany";
  EXPECT_TRUE(hex_friendly_to_nation(NATION_GERMANY, 20, 20));
  // Hex (60, 20) has not been set by this test and is not friendly to Italy.
  EXPECT_FALSE(hex_friendly_to_nation(NATION_ITALY, 60, 20));
}

// Germany is on the offensive in the east. Any mask that includes the east front fails the
// all-pass test, and west alone fails the all-attrition test. The empty mask 0 gives true for
// both.
TEST(FrontOptions, AllPassAndAllAttritionWithAnEmptyMaskCountingAsAll) {
  synthetic_world w;
  nation_table[NATION_GERMANY].option_east = OPTION_OFFENSIVE;
  EXPECT_TRUE(fronts_all_pass(NATION_GERMANY, 0));
  EXPECT_TRUE(fronts_all_pass(NATION_GERMANY, FRONT_WEST | FRONT_MED));
  EXPECT_FALSE(fronts_all_pass(NATION_GERMANY, FRONT_WEST | FRONT_EAST));
  EXPECT_FALSE(fronts_all_attrition(NATION_GERMANY, FRONT_WEST));
  EXPECT_TRUE(fronts_all_attrition(NATION_GERMANY, 0));
}

// enemy_unit_adjacent counts any enemy neighbour. The pass-front checks count a neighbour only
// when its land front is one where Germany passes: the west front is offensive here, so it does
// not count, but the east front does.
TEST(PassFronts, OnlyNeighboursOnAllPassFrontsCount) {
  synthetic_world w;
  w.standard_alignments();
  nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
  w.place(21, 20, KIND_GROUND, NATION_BRITAIN, 3);
  w.set_land_fronts(21, 20, FRONT_WEST);
  EXPECT_TRUE(enemy_unit_adjacent(NATION_GERMANY, 20, 20, false));
  EXPECT_FALSE(enemy_adjacent_on_pass_front(NATION_GERMANY, 20, 20, false));
  w.set_land_fronts(21, 20, FRONT_EAST);
  EXPECT_TRUE(enemy_adjacent_on_pass_front(NATION_GERMANY, 20, 20, false));
  // With a crossing on side 2, the land-only check no longer counts that neighbour. The check
  // whose flag is true still counts it, and the crossing is reported on side 2 only.
  w.make_crossing_side(20, 20, 2);
  EXPECT_FALSE(enemy_adjacent_on_pass_front_land(NATION_GERMANY, 20, 20));
  EXPECT_TRUE(enemy_adjacent_on_pass_front(NATION_GERMANY, 20, 20, true));
  EXPECT_TRUE(hex_has_crossing(20, 20, 2));
  EXPECT_FALSE(hex_has_crossing(20, 20, 3));
  EXPECT_FALSE(hex_has_crossing(20, 20, 7));
}

// Indexes 0 to 9 give the ten range hexes, from (30, 0) to (25, 0). Index 10 gives (-1, -1).
TEST(Nation10Range, TenHexesAndNothingBeyond) {
  int x, y;
  nation10_range_hex(0, x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(30, 0));
  nation10_range_hex(9, x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(25, 0));
  nation10_range_hex(10, x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(-1, -1));
}

// The zone counts only enemy armour, only on the side that faces the unit, and only on a land
// side. A Fortress hex is never inside it.
TEST(EnemyArmour, ItsZoneReachesAcrossLandSidesButNotIntoAFortress) {
  synthetic_world w;
  w.standard_alignments();
  w.place(21, 20, KIND_GROUND, NATION_BRITAIN, 3, CATEGORY_INFANTRY);
  EXPECT_FALSE(enemy_armor_across(NATION_GERMANY, 20, 20, 2)) << "infantry has no zone";
  w.place(21, 20, KIND_GROUND, NATION_BRITAIN, 3, CATEGORY_ARMOR);
  EXPECT_TRUE(enemy_armor_across(NATION_GERMANY, 20, 20, 2));
  EXPECT_FALSE(enemy_armor_across(NATION_GERMANY, 20, 20, 3)) << "another direction";
  EXPECT_FALSE(enemy_armor_across(NATION_FRANCE, 20, 20, 2)) << "not an enemy";
  w.set_landform(20, 20, LAND_FORTRESS);
  EXPECT_FALSE(enemy_armor_across(NATION_GERMANY, 20, 20, 2)) << "a Fortress is never in a zone";
  w.set_landform(20, 20, LAND_CLEAR);
  w.make_water_side(20, 20, 2);
  EXPECT_FALSE(enemy_armor_across(NATION_GERMANY, 20, 20, 2)) << "across water";
}

// Control changes hands only when the hex's snapshot holder is on the other side from the entering
// nation. A neutral hex is always taken.
TEST(EnteringTakesControl, OnlyHexesTheOtherSideHeldAtTheStart) {
  synthetic_world w;
  w.standard_alignments();
  w.set_order(12, ORDER_AXIS_MINOR);
  struct row {
    int nation, held_by;
    bool takes;
    const char* why;
  } rows[] = {
      {NATION_GERMANY, NATION_BRITAIN, true, "an enemy major's hex"},
      {NATION_GERMANY, NATION_ITALY, false, "its own side's"},
      {NATION_GERMANY, 12, false, "an Axis minor for Germany"},
      {NATION_BRITAIN, 12, true, "an Axis minor for Britain"},
      {NATION_GERMANY, 20, true, "a neutral"},
  };
  for (const row& r : rows) {
    w.set_hex(20, 20, r.held_by, r.held_by);
    // Each row sets the snapshot to the same nation as the present holder.
    hex_at(20, 20).snapshot = static_cast<std::uint8_t>(r.held_by);
    EXPECT_EQ(entering_takes_control(20, 20, r.nation), r.takes) << r.why;
  }
  w.set_hex(20, 20, NATION_BRITAIN, NATION_GERMANY);
  hex_at(20, 20).snapshot = NATION_BRITAIN;
  // The present controller here is Germany itself, yet the Britain snapshot still lets Germany
  // take control.
  EXPECT_TRUE(entering_takes_control(20, 20, NATION_GERMANY)) << "the snapshot decides, not the present controller";
}

// An empty hex returns false and leaves the result at 6. For mission 3, the units that have used 4
// and 2 give a least of 2. The third unit, with 0 used and no mission 3, is left out.
TEST(GroupMinMoves, TheLeastMovementOfTheGroupFromSix) {
  synthetic_world w;
  int least = 0;
  EXPECT_FALSE(group_min_moves(20, 20, 3, least));
  EXPECT_EQ(least, 6);
  stack_rec* a = w.place(20, 20, KIND_GROUND, NATION_GERMANY, 4);
  stack_rec* b = w.place(20, 20, KIND_GROUND, NATION_GERMANY, 4);
  stack_rec* other = w.place(20, 20, KIND_GROUND, NATION_GERMANY, 4);
  a->mission = b->mission = 3;
  a->movement_used = 4;
  b->movement_used = 2;
  other->movement_used = 0;
  EXPECT_TRUE(group_min_moves(20, 20, 3, least));
  EXPECT_EQ(least, 2);
}

}  // namespace
