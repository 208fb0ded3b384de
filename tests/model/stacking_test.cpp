/*
 * Checks the stacking queries against hand-built hexes: each table row fills hexes of a clear test
 * map, then reads air capacity, air and naval room left, the ground limit, the ground unit count
 * and the stacking state. The fixture builds the map afresh before each test, gives the hexes from
 * (0,0) to (4,4) to the USA, and frees the map afterwards. Rows within one table share the map and
 * nothing is cleared between them. Units a row places therefore stay for later rows and for the
 * checks that follow each loop.
 */
#include "model/map/stacking.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "tests/support/test_map.h"

namespace {

class Stacking : public ::testing::Test {
 protected:
  // The map is rebuilt for every test, so the second table can reuse hexes such as (20,20) that
  // the first table filled.
  void SetUp() override {
    make_test_map(LAND_CLEAR);
    for (int x = 0; x <= 4; ++x)
      for (int y = 0; y <= 4; ++y) set_hex_owner(hex_map[x][y], NATION_USA);
  }
  void TearDown() override { free_test_map(); }
  // ORs the bits into the hex's terrain word, so bits already set stay set and one call can add
  // several flags at once.
  static void flags(int x, int y, std::uint32_t bits) { hex_map[x][y].terrain_word |= bits; }
};

struct capacity_case {
  const char* what;
  int x, y;
  // Runs before the three reads of its row and places nothing outside the row's own coordinates,
  // except the Murmansk row, which places its units at (5,1).
  std::function<void()> fill;
  // Expected results. The room left is the capacity less the air or naval factors already present.
  // For example, the dual city holds 10 air, less 4 and 3, which leaves 3.
  int air_capacity, air_left, naval_left;
};

TEST_F(Stacking, AirAndNavalCapacities) {
  const capacity_case cases[] = {
      {"plain clear hex", 20, 20, [] {}, 0, 0, 0},
      {"city", 20, 21, [] { flags(20, 21, HEX_CITY); }, 5, 5, 0},
      {"dual city with an air base", 20, 22,
       [] {
         flags(20, 22, HEX_CITY | HEX_DUAL_CITY);
         put_test_unit(20, 22, KIND_AIR_BASE, 2, 0);
       },
       15, 15, 0},
      {"two air bases add only 5", 20, 23,
       [] {
         put_test_unit(20, 23, KIND_AIR_BASE, 2, 0);
         put_test_unit(20, 23, KIND_AIR_BASE, 5, 0);
       },
       5, 5, 0},
      {"air factors of every nationality fill it", 20, 24,
       [] {
         flags(20, 24, HEX_CITY | HEX_DUAL_CITY);
         put_test_unit(20, 24, KIND_AIR, 2, 4);
         put_test_unit(20, 24, KIND_AIR, 1, 3);
         put_test_unit(20, 24, KIND_GROUND, 1, 3);
       },
       10, 3, 0},
      {"overfull air never goes below 0", 20, 25,
       [] {
         flags(20, 25, HEX_CITY);
         // Nine factors against a capacity of 5 would leave -4; the expected 0 shows the room left
         // is clamped at zero.
         put_test_unit(20, 25, KIND_AIR, 2, 9);
       },
       5, 0, 0},
      {"port and dual port", 21, 20,
       [] {
         flags(21, 20, HEX_PORT | HEX_DUAL_PORT);
         // The naval factors here total 15, so 57 left means the port and dual port together hold
         // 72.
         put_test_unit(21, 20, KIND_NAVAL, 2, 9);
         put_test_unit(21, 20, KIND_NAVAL, 1, 6);
       },
       0, 0, 57},
      {"full port", 21, 21,
       [] {
         flags(21, 21, HEX_PORT);
         for (int i = 0; i < 5; ++i) put_test_unit(21, 21, KIND_NAVAL, 2, 9);
       },
       0, 0, 0},
      {"Malta whatever its bits", MALTA_X, MALTA_Y,
       [] {
         flags(MALTA_X, MALTA_Y, HEX_CITY | HEX_DUAL_CITY | HEX_PORT | HEX_DUAL_PORT);
         put_test_unit(MALTA_X, MALTA_Y, KIND_AIR_BASE, 2, 0);
         // Three naval factors leave 6, so Malta holds 9 naval, and one air base gives 5 air,
         // whatever flag bits the hex carries.
         put_test_unit(MALTA_X, MALTA_Y, KIND_NAVAL, 2, 3);
       },
       5, 5, 6},
      {"(34,32) holds 9 naval factors", 34, 32, [] { flags(34, 32, HEX_PORT); }, 0, 0, 9},
      {"(26,32) holds 9 naval factors", 26, 32, [] { flags(26, 32, HEX_PORT | HEX_DUAL_PORT); }, 0, 0, 9},
      {"Murmansk box even when full", MURMANSK_BOX_X, MURMANSK_BOX_Y,
       [] {
         for (int i = 0; i < 50; ++i) put_test_unit(5, 1, KIND_NAVAL, 5, 9);
         for (int i = 0; i < 50; ++i) put_test_unit(5, 1, KIND_AIR, 5, 9);
       },
       0, 400, 400},
      {"US Box less what it holds", 2, 3,
       [] {
         put_test_unit(2, 3, KIND_AIR, 3, 5);
         put_test_unit(2, 3, KIND_NAVAL, 3, 9);
       },
       400, 395, 391},
  };
  for (const auto& c : cases) {
    c.fill();
    EXPECT_EQ(air_capacity(c.x, c.y, 1), c.air_capacity) << c.what;
    EXPECT_EQ(air_capacity_left(c.x, c.y, 1), c.air_left) << c.what;
    EXPECT_EQ(naval_capacity_left(c.x, c.y), c.naval_left) << c.what;
  }
  // Reads hexes that the rows above left filled. The ground unit at (20,24) adds nothing to the 4
  // + 3 = 7 air factors.
  EXPECT_TRUE(hex_has_air_base(20, 22, 1));
  EXPECT_FALSE(hex_has_air_base(20, 21, 1));
  EXPECT_EQ(hex_air_factors(20, 24), 7);
}

struct ground_case {
  const char* what;
  int x, y;
  std::function<void()> fill;
  // The state counts against the limit: 0 below it, 1 at it, 2 above it. For example, 0 of 2 gives
  // 0, 2 of 2 gives 1, 3 of 2 gives 2 and 2 of 3 gives 0.
  int limit, count, state;
};

TEST_F(Stacking, GroundLimits) {
  const ground_case cases[] = {
      {"empty hex", 20, 20, [] {}, 2, 0, 0},
      {"two ground units and an airborne one", 20, 21,
       [] {
         put_test_unit(20, 21, KIND_GROUND, 5, 3, CATEGORY_INFANTRY);
         put_test_unit(20, 21, KIND_GROUND, 5, 4, CATEGORY_ARMOR);
         put_test_unit(20, 21, KIND_GROUND, 5, 2, CATEGORY_AIRBORNE);
         // Neither the airborne ground unit nor the air unit counts toward the ground count, which
         // stays at 2.
         put_test_unit(20, 21, KIND_AIR, 5, 2, 0);
       },
       2, 2, 1},
      {"three ground units", 20, 22,
       [] {
         for (int i = 0; i < 3; ++i) put_test_unit(20, 22, KIND_GROUND, 5, 3, CATEGORY_REPLACEMENT);
       },
       2, 3, 2},
      {"London with two British units", LONDON_X, LONDON_Y,
       [] {
         put_test_unit(LONDON_X, LONDON_Y, KIND_GROUND, 2, 3);
         put_test_unit(LONDON_X, LONDON_Y, KIND_GROUND, 2, 3);
       },
       3, 2, 0},
      {"bridgehead", 20, 23,
       [] {
         put_test_unit(20, 23, KIND_BRIDGEHEAD, 0, 0);
         // With the bridgehead the limit is 5, and five ground units fill it exactly, giving state
         // 1.
         for (int i = 0; i < 5; ++i) put_test_unit(20, 23, KIND_GROUND, 2, 3);
       },
       5, 5, 1},
      {"US Box", 1, 1, [] { put_test_unit(1, 1, KIND_GROUND, 3, 1, CATEGORY_REPLACEMENT); }, 99, 1, 0},
  };
  for (const auto& c : cases) {
    c.fill();
    EXPECT_EQ(ground_stacking_limit(1, c.x, c.y), c.limit) << c.what;
    EXPECT_EQ(ground_unit_count(c.x, c.y), c.count) << c.what;
    EXPECT_EQ(stacking_state(1, c.x, c.y), c.state) << c.what;
  }
}

TEST_F(Stacking, LondonLimitFallsWithAForeignUnitAndRisesWithABridgehead) {
  put_test_unit(LONDON_X, LONDON_Y, KIND_GROUND, 2, 3);
  put_test_unit(LONDON_X, LONDON_Y, KIND_GROUND, 1, 3);
  // The second unit is of another nationality, and the limit drops from 3 to 2, so two units now
  // give state 1 rather than 0.
  EXPECT_EQ(ground_stacking_limit(2, LONDON_X, LONDON_Y), 2);
  EXPECT_EQ(stacking_state(2, LONDON_X, LONDON_Y), 1);
  put_test_unit(LONDON_X, LONDON_Y, KIND_BRIDGEHEAD, 0, 0);
  EXPECT_EQ(ground_stacking_limit(2, LONDON_X, LONDON_Y), 5);
}

TEST_F(Stacking, AirBaseCapacityCountsTheLastBasesNationality) {
  // Only air factors of the base's nationality count: 5 - 2 = 3, since the nationality-6 unit is
  // ignored. After another 9 factors of nationality 5, 5 - 11 is clamped to 0.
  EXPECT_EQ(air_base_capacity(20, 20), 0);
  put_test_unit(20, 20, KIND_AIR, 5, 2);
  put_test_unit(20, 20, KIND_AIR, 6, 1);
  put_test_unit(20, 20, KIND_AIR_BASE, 5, 0);  // list: base(5), air(6), air(5)
  EXPECT_EQ(air_base_capacity(20, 20), 3);
  put_test_unit(20, 20, KIND_AIR_BASE, 6, 0);  // the last base in the list is still Germany's
  EXPECT_EQ(air_base_capacity(20, 20), 3);
  put_test_unit(20, 20, KIND_AIR, 5, 9);
  EXPECT_EQ(air_base_capacity(20, 20), 0);
}

}  // namespace
