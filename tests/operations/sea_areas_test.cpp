// The sea areas of the water-front codes and the questions asked of them.
#include <gtest/gtest.h>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "operations/naval/sea_areas.h"
#include "tests/support/synthetic_world.h"

namespace {

// Short names for the three front bits and the Black Sea mark keep the table rows on one line.
constexpr int W = FRONT_WEST, E = FRONT_EAST, M = FRONT_MED, K = WATER_BLACK_SEA_MARK;

// Writes the water-front code straight into the hex record, with no owner or units needed.
void set_water(int x, int y, unsigned code) { set_hex_water_fronts(hex_at(x, y), code); }

TEST(SeaAreas, WhichCodesConnect) {
  struct row {
    int a, b;
    bool connect;
    const char* why;
  } rows[] = {
      {W, W, true, "the same sea"},
      {0, 0, true, "equal codes, even empty ones"},
      {W, E, false, "no common sea"},
      {W | E, E, true, "a common bit without the mark"},
      {E | K, E, false, "the Black Sea is not the Baltic"},
      {E | K, E | K, true, "the Black Sea with itself"},
      {E | M | K, M, true, "a common Med bit always joins"},
      {E | M | K, E | M, true, "the Med joins even where the East does not"},
      {W | K, W, false, "the far West water is not the Atlantic"},
      {W | K, W | M | K, true, "both far West"},
      {W | E | K, E, false, "the mark makes the East the Black Sea"},
      {W | E | K, W, false, "and the West the far West"},
  };
  // Each row is checked in both orders because the connection must be symmetric. The rows show the
  // rule: a shared Med bit always joins, but once the mark is set an East bit means the Black Sea
  // and a West bit the far West, so they match only codes that carry the mark as well.
  for (const row& r : rows) {
    EXPECT_EQ(sea_areas_connect(r.a, r.b), r.connect) << r.why;
    EXPECT_EQ(sea_areas_connect(r.b, r.a), r.connect) << r.why << " (reversed)";
  }
  // Only front bits are counted, never the mark: E|K gives 1 and W|M|K gives 2.
  EXPECT_EQ(count_sea_areas(0), 0);
  EXPECT_EQ(count_sea_areas(E | K), 1);
  EXPECT_EQ(count_sea_areas(W | M | K), 2);
  EXPECT_EQ(count_sea_areas(W | E | M), 3);
}

TEST(SeaAreas, TheUsBoxSharesEveryWestSea) {
  synthetic_world w;
  // The US-owned hex at (0,2) acts as the box: any West bit reaches it, even W|K, which plain code
  // comparison rejects.
  w.set_hex(0, 2, NATION_USA, NATION_USA);
  set_water(0, 2, W);
  set_water(20, 20, W | K);
  set_water(21, 20, M);
  set_water(22, 20, W | M);
  EXPECT_TRUE(hexes_share_sea_area(0, 2, 20, 20)) << "any West bit reaches the box";
  EXPECT_TRUE(hexes_share_sea_area(20, 20, 0, 2));
  EXPECT_FALSE(sea_areas_connect(W, W | K)) << "though the codes alone do not connect";
  EXPECT_FALSE(hexes_share_sea_area(0, 2, 21, 20));
  // The shared areas are returned as bits: W|M against the box gives W, and against plain M gives
  // M.
  EXPECT_EQ(common_sea_areas(0, 2, 22, 20), W);
  EXPECT_EQ(common_sea_areas(22, 20, 0, 2), W);
  EXPECT_EQ(common_sea_areas(21, 20, 22, 20), M);
  EXPECT_FALSE(hexes_share_sea_area(20, 20, 21, 20));

  struct link {
    int x, y;
    bool linked;
  } links[] = {{4, 15, true}, {4, 9, true}, {4, 10, false}, {0, 6, true}, {0, 5, false},
               {3, 11, true}, {4, 11, false}, {5, 15, false}};
  // Each link is checked in both directions; the table alone fixes which hexes link.
  for (const link& l : links) {
    EXPECT_EQ(us_box_link(0, 2, l.x, l.y), l.linked) << l.x << "," << l.y;
    EXPECT_EQ(us_box_link(l.x, l.y, 0, 2), l.linked) << l.x << "," << l.y;
  }
  // At least one of the two hexes must be the box.
  EXPECT_FALSE(us_box_link(3, 11, 4, 15)) << "neither hex in the box";
}

TEST(SeaAreas, EnemyFleetsAndAirNearby) {
  synthetic_world w;
  w.standard_alignments();
  set_water(20, 20, W | K);
  set_water(30, 30, W);
  w.place(20, 20, KIND_NAVAL, NATION_GERMANY, 5);
  w.place(30, 30, KIND_NAVAL, NATION_BRITAIN, 5);
  // The German fleet sits in W|K water, so Britain meets it only in codes that carry the mark.
  EXPECT_TRUE(enemy_fleet_in_sea_area(W | K, NATION_BRITAIN));
  EXPECT_FALSE(enemy_fleet_in_sea_area(W, NATION_BRITAIN)) << "the German fleet sails the far West only";
  EXPECT_TRUE(enemy_fleet_in_sea_area(W, NATION_GERMANY));
  EXPECT_FALSE(enemy_fleet_in_sea_area(W | K, NATION_ITALY + 20)) << "a neutral has no enemy";

  w.place(24, 10, KIND_AIR, NATION_GERMANY, 3);
  // The air unit at (24,10) is four hexes from (20,10), so the range includes four.
  EXPECT_TRUE(enemy_air_within_four(NATION_FRANCE, 20, 10));
  EXPECT_FALSE(enemy_air_within_four(NATION_FRANCE, 19, 10)) << "five hexes away";
  EXPECT_FALSE(enemy_air_within_four(NATION_ITALY, 20, 10)) << "not an enemy";
  // A fleet placed on the same hex does not hide the air beneath it.
  w.place(24, 10, KIND_NAVAL, NATION_GERMANY, 3);
  EXPECT_TRUE(enemy_air_within_four(NATION_FRANCE, 21, 10)) << "air under a fleet counts";
}

TEST(SeaAreas, StraitsOpenToTheirHoldersAndTheirAllies) {
  synthetic_world w;
  w.standard_alignments();
  // (25,25) is a strait hex crossing east to (26,25); the fleet enters it
  // from (24,25), stepping east (direction 2) through its west side 5.
  w.make_crossing_side(25, 25, 2);
  struct row {
    int strait, across;
    bool open;
    const char* why;
  } rows[] = {
      {NATION_BRITAIN, NATION_BRITAIN, true, "held by the fleet's nation"},
      {NATION_FRANCE, NATION_FRANCE, true, "held by an ally"},
      {NATION_BRITAIN, NATION_GERMANY, false, "the far shore held by the enemy"},
      {NATION_GERMANY, NATION_BRITAIN, false, "the strait held by the enemy"},
      {20, NATION_BRITAIN, false, "the strait held by a neutral"},
  };
  // The strait hex and the hex across must both be held by the fleet's nation or an ally; either
  // one held by an enemy or a neutral closes it.
  for (const row& r : rows) {
    w.set_hex(25, 25, r.strait, r.strait);
    w.set_hex(26, 25, r.across, r.across);
    EXPECT_EQ(strait_open_to_nation(25, 25, NATION_BRITAIN, 2), r.open) << r.why;
  }
  hex_rec& h = hex_at(25, 25);
  // The side bits start at HEX_OCEAN_SHIFT, six per set: bit = shift + 6*set + side - 1.
  h.owner_word |= 1u << (HEX_OCEAN_SHIFT + 6 + 5 - 1);  // side 5 in the second set
  EXPECT_TRUE(strait_open_to_nation(25, 25, NATION_BRITAIN, 2)) << "entered through the second set only";
  // Side 5 in the first set as well.
  h.owner_word |= 1u << (HEX_OCEAN_SHIFT + 5 - 1);
  EXPECT_FALSE(strait_open_to_nation(25, 25, NATION_BRITAIN, 2)) << "a side of both sets is not second-set only";
  // A hex with no crossing sides is treated as open.
  EXPECT_TRUE(strait_open_to_nation(30, 30, NATION_BRITAIN, 2)) << "no crossings: no strait";
}

TEST(SeaAreas, BritishAndFrenchFleetsKeepApartBefore1942) {
  synthetic_world w;
  w.standard_alignments();
  w.set_hex(13, 21, NATION_FRANCE, NATION_FRANCE);
  w.set_hex(12, 10, NATION_BRITAIN, NATION_BRITAIN);
  w.set_hex(11, 12, NATION_FRANCE, NATION_FRANCE);
  w.place(11, 12, KIND_NAVAL, NATION_BRITAIN, 5);
  EXPECT_FALSE(anglo_french_intercept_allowed(13, 21, NATION_BRITAIN)) << "Marseilles";
  EXPECT_TRUE(anglo_french_intercept_allowed(13, 21, NATION_FRANCE));
  EXPECT_FALSE(anglo_french_intercept_allowed(12, 10, NATION_FRANCE)) << "a British hex";
  EXPECT_FALSE(anglo_french_intercept_allowed(11, 12, NATION_FRANCE)) << "a hex holding a British fleet";
  EXPECT_TRUE(anglo_french_intercept_allowed(11, 12, NATION_BRITAIN));
  EXPECT_TRUE(anglo_french_intercept_allowed(12, 10, NATION_GERMANY));
  // Once France is conquered, a British fleet may intercept near Marseilles.
  w.set_order(NATION_FRANCE, ORDER_CONQUERED_IN_AXIS_TURN);
  EXPECT_TRUE(anglo_french_intercept_allowed(13, 21, NATION_BRITAIN)) << "France no longer an Allied major";
  // The ban still holds in turn 11 and lifts from turn 12 on.
  turn_number = 11;
  EXPECT_FALSE(anglo_french_intercept_allowed(12, 10, NATION_FRANCE)) << "still apart in turn 11";
  turn_number = 12;
  EXPECT_TRUE(anglo_french_intercept_allowed(12, 10, NATION_FRANCE));
  EXPECT_TRUE(anglo_french_intercept_allowed(11, 12, NATION_FRANCE));
}

}  // namespace
