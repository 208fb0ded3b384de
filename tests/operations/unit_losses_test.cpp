// Air units giving up factors by exchange for a smaller counter of their
// force pool, and bridgehead counters placed from the side's pool.
#include <gtest/gtest.h>

#include "model/rules/factor_sums.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "operations/combat/unit_losses.h"
#include "tests/operations/combat_fixture.h"

namespace {

// Each test gets a fresh combat world from combat_test, so units placed or pooled in one test
// never reach another.
class unit_losses : public combat_test {
 protected:
  // Builds a 5-factor German air unit at (10,10) in slot 7 with an origin, used state, mission and
  // orders set, so a test can check which of these a replacement counter takes over.
  stack_rec* five_factor_air() {
    stack_rec* u = world.place(10, 10, KIND_AIR, NATION_GERMANY, 5);
    u->slot = 7;
    u->origin_x = 11;
    u->origin_y = 12;
    u->used = USE_USED;
    u->mission = MISSION_GROUND_SUPPORT;
    u->orders = new_order();
    return u;
  }
};

// With a 3 and a 2 pooled, a loss of 2 from 5 takes the 3, the largest counter below 5, and
// reports 2 lost.
TEST_F(unit_losses, SwapForTheLargestSmallerCounter) {
  stack_rec* old = five_factor_air();
  stack_rec* three = world.pool_unit(NATION_GERMANY, 3, KIND_AIR, 3);
  world.pool_unit(NATION_GERMANY, 2, KIND_AIR, 2);
  EXPECT_EQ(reduce_hex_top_unit(10, 10, 2), 2);
  EXPECT_EQ(hex_at(10, 10).units, three);
  EXPECT_EQ(world.where(old), "pool 5/7") << "the old counter back in its own slot";
  EXPECT_EQ(three->slot, 3) << "the new counter keeps its slot";
  EXPECT_EQ(three->origin_x, 11);
  EXPECT_EQ(three->used, USE_USED);
  EXPECT_EQ(three->mission, MISSION_GROUND_SUPPORT);
  EXPECT_NE(three->orders, nullptr) << "its own copy of the orders";
  // Only what the caller asked for counts as air to place, not the 3 the new counter brought.
  EXPECT_EQ(nation_table[NATION_GERMANY].air_to_place, 2) << "exactly the loss is left to place";
  EXPECT_TRUE(world.every_unit_listed_once());
}

// With only a 1 pooled, the 5 can only shrink to 1, so the call reports a loss of 4 rather than
// the 2 asked for.
TEST_F(unit_losses, TakingMoreThanTheLossWhenChangeIsShort) {
  five_factor_air();
  world.pool_unit(NATION_GERMANY, 1, KIND_AIR, 1);
  EXPECT_EQ(reduce_hex_top_unit(10, 10, 2), 4) << "only a 1 in the pool";
  EXPECT_EQ(world.hex_factors(10, 10), std::vector<int>{1});
}

// A loss of zero, or above the unit's 5 factors, leaves the unit and returns 0. With no smaller
// counter pooled, a loss of 2 eliminates it and reports all 5, and the now empty hex then returns
// 0.
TEST_F(unit_losses, NothingOrEverything) {
  stack_rec* old = five_factor_air();
  EXPECT_EQ(reduce_hex_top_unit(10, 10, 0), 0);
  EXPECT_EQ(reduce_hex_top_unit(10, 10, 6), 0) << "more than the unit has";
  EXPECT_EQ(world.where(old), "hex 10,10");
  EXPECT_EQ(reduce_hex_top_unit(10, 10, 2), 5) << "no smaller counter: eliminated";
  EXPECT_EQ(world.where(old), "pool 5/7");
  EXPECT_EQ(reduce_hex_top_unit(10, 10, 1), 0) << "an empty hex";
}

// The reduced unit sits mid-list. A loss of 0 returns the unit after it, a swap returns the
// replacement in its place, and an elimination returns the unit that followed it.
TEST_F(unit_losses, ReduceAUnitInItsPlaceInAList) {
  stack_rec* below = world.place(10, 10, KIND_AIR, NATION_GERMANY, 1);
  stack_rec* old = five_factor_air();
  stack_rec* top = world.place(10, 10, KIND_AIR, NATION_GERMANY, 2);
  stack_rec* three = world.pool_unit(NATION_GERMANY, 3, KIND_AIR, 3);
  stack_rec*& list = hex_at(10, 10).units;
  EXPECT_EQ(reduce_unit(list, old, 0), below);
  EXPECT_EQ(reduce_unit(list, old, 2), three);
  EXPECT_EQ(world.hex_factors(10, 10), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(reduce_unit(list, top, 2), three) << "eliminated: the unit that followed";
  EXPECT_TRUE(world.every_unit_listed_once());
}

// The counter is unlinked from its hex so it sits only in bridgehead_pool[1]. Placing with a last
// argument of 1 moves it to (12,12), sets step_state 1 and clears attack_across_water. With 0
// nothing is placed and the flag stays set.
TEST_F(unit_losses, BridgeheadFromThePool) {
  stack_rec* counter = world.place(10, 10, KIND_BRIDGEHEAD, SIDE_AXIS);
  hex_at(10, 10).units = nullptr;
  bridgehead_pool[1] = counter;
  attack_across_water = 1;
  place_bridgehead_counter(12, 12, SIDE_AXIS, 1);
  EXPECT_EQ(world.where(counter), "hex 12,12");
  EXPECT_EQ(counter->step_state, 1);
  EXPECT_EQ(attack_across_water, 0);
  attack_across_water = 1;
  place_bridgehead_counter(12, 13, SIDE_AXIS, 0);
  EXPECT_EQ(hex_at(12, 13).units, nullptr) << "an empty pool";
  EXPECT_EQ(attack_across_water, 1);
}

}  // namespace
