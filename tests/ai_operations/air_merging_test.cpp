// The computer puts its 1-factor air units back together before it
// redeploys: units alike in goal and use this turn become one counter of
// up to 5 factors, the factors on the map and in the pool never change, and
// a pool without the counter leaves them as they are.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai_operations/air/air_merging.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "tests/support/game_harness.h"
#include "tests/support/synthetic_world.h"

namespace {

constexpr int X = 20, Y = 20;
constexpr int BOX_X = 1, BOX_Y = 2;  // the US Box's air cell

class AirMerging : public game_test {
 protected:
  void SetUp() override {
    start_headless_game(SCENARIO_1939);
    fresh_world();
  }
  void TearDown() override {
    world.reset();
    game_test::TearDown();
  }
  // A German city at (X, Y) in the Axis turn.
  void fresh_world() {
    world.reset();
    world = world_with_german_city(X, Y);
    phasing_side = SIDE_AXIS;
  }
  // A 1-factor air unit in counter slot 1 with its goal and use.
  stack_rec* one(int goal, int used = 0, int nation = NATION_GERMANY, int x = X, int y = Y) {
    stack_rec* u = world->place(x, y, KIND_AIR, nation, 1, 0);
    u->slot = 1;
    u->axis_goal = u->allied_goal = static_cast<std::int16_t>(goal);
    u->used = static_cast<std::uint8_t>(used);
    return u;
  }
  // Counters of f factors wait in slot f of the pool.
  void pool(const std::vector<int>& sizes, int nation = NATION_GERMANY) {
    for (int f : sizes) world->pool_unit(nation, f, KIND_AIR, f, 0);
  }
  std::unique_ptr<synthetic_world> world;
};

TEST_F(AirMerging, AlikeUnitsBecomeOneCounterOfAtMostFive) {
  struct row {
    const char* what;
    std::vector<int> goals;  // from the bottom of the stack up
    std::vector<int> used;
    std::vector<int> in_pool;
    std::vector<int> after;  // the hex from the top
    int merges;
  };
  const row rows[] = {
      {"two make a 2", {15, 15}, {0, 0}, {2, 3, 5}, {2}, 1},
      {"four make a 3 (there is no 4), one stays", {15, 15, 15, 15}, {0, 0, 0, 0}, {3, 5}, {3, 1}, 1},
      {"six make a 5, one stays", {15, 15, 15, 15, 15, 15}, {0, 0, 0, 0, 0, 0}, {5}, {5, 1}, 1},
      {"seven make a 5 and then a 2", {15, 15, 15, 15, 15, 15, 15}, {0, 0, 0, 0, 0, 0, 0}, {5, 2}, {2, 5}, 2},
      {"goals that do not match stay apart", {15, 8}, {0, 0}, {2}, {1, 1}, 0},
      {"a unit used this turn stays apart from one that is not", {15, 15}, {0, 1}, {2}, {1, 1}, 0},
      {"a pair below an odd one out is found", {15, 15, 8}, {0, 0, 0}, {2}, {2, 1}, 1},
      {"no counter of the size in the pool: nothing changes, and the merging ends", {15, 15}, {0, 0}, {3}, {1, 1}, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    fresh_world();
    for (std::size_t i = 0; i < r.goals.size(); ++i) one(r.goals[i], r.used[i]);
    pool(r.in_pool);
    const int before = air_merges_made;
    ai_merge_air_units();
    EXPECT_EQ(world->hex_factors(X, Y), r.after);
    EXPECT_EQ(air_merges_made - before, r.merges);
    EXPECT_TRUE(world->every_unit_listed_once());
  }
}

// The merged counter carries on with the state of the first unit merged;
// only the phasing side's majors still in the war merge.
TEST_F(AirMerging, TheCounterTakesTheFirstUnitsStateAndOnlyThePhasingSideMerges) {
  stack_rec* french[2] = {one(1, 0, NATION_FRANCE), one(1, 0, NATION_FRANCE)};
  one(15);
  one(15)->movement_used = 2;  // the first met from the top
  pool({2});
  pool({2}, NATION_FRANCE);
  ai_merge_air_units();
  ASSERT_EQ(world->hex_factors(X, Y), (std::vector<int>{2, 1, 1}));
  const stack_rec* merged = hex_at(X, Y).units;
  EXPECT_EQ(merged->nationality, NATION_GERMANY);
  EXPECT_EQ(merged->axis_goal, 15);
  EXPECT_EQ(merged->movement_used, 2);
  EXPECT_EQ(world->where(french[0]), "hex 20,20");
  EXPECT_EQ(world->where(french[1]), "hex 20,20");

  fresh_world();
  world->set_status(NATION_GERMANY, STATUS_CONQUERED);
  one(15);
  one(15);
  pool({2});
  ai_merge_air_units();
  EXPECT_EQ(world->hex_factors(X, Y), (std::vector<int>{1, 1})) << "a conquered major's air is left alone";
}

// In the US Box the goals of the others do not matter once a first pair
// with matching goals is there.
TEST_F(AirMerging, InTheUsBoxAnyGoalGoesWithAMatchingPair) {
  world->set_hex(BOX_X, BOX_Y, NATION_USA, NATION_USA);
  phasing_side = SIDE_ALLIES;
  for (int goal : {2, 1, 1}) one(goal, 0, NATION_USA, BOX_X, BOX_Y);
  pool({3}, NATION_USA);
  ASSERT_TRUE(can_merge_air_units(NATION_USA, BOX_X, BOX_Y));
  EXPECT_EQ(mergeable_air_factors(NATION_USA, BOX_X, BOX_Y), 3);
  EXPECT_TRUE(merge_air_units(NATION_USA, BOX_X, BOX_Y));
  EXPECT_EQ(world->hex_factors(BOX_X, BOX_Y), std::vector<int>{3});

  fresh_world();
  world->set_hex(BOX_X, BOX_Y, NATION_USA, NATION_USA);
  phasing_side = SIDE_ALLIES;
  for (int goal : {2, 1}) one(goal, 0, NATION_USA, BOX_X, BOX_Y);
  EXPECT_FALSE(can_merge_air_units(NATION_USA, BOX_X, BOX_Y)) << "no pair with matching goals";
}

}  // namespace
