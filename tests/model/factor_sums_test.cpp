// Factor sums of unit lists and the force-pool picks that make change.
#include <gtest/gtest.h>

#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "tests/support/synthetic_world.h"

namespace {

// An empty list sums to 0. Only ground, air and naval factors count, 3 + 5 + 9 = 17, while the
// three other kinds placed with 7 add nothing.
TEST(FactorSums, OnlyGroundAirAndNavalUnitsCount) {
  synthetic_world w;
  EXPECT_EQ(stack_factors(nullptr), 0);
  w.place(20, 20, KIND_GROUND, NATION_GERMANY, 3);
  w.place(20, 20, KIND_AIR, NATION_GERMANY, 5);
  w.place(20, 20, KIND_NAVAL, NATION_GERMANY, 9);
  w.place(20, 20, KIND_AIR_BASE, NATION_GERMANY, 7);
  w.place(20, 20, KIND_BRIDGEHEAD, 1, 7);
  w.place(20, 20, KIND_BUILDER, NATION_GERMANY, 7);
  EXPECT_EQ(stack_factors(hex_at(20, 20).units), 17);
}

// Units airdropping or invading are left out, but a transported unit counts. Air factors are not
// ground factors, so the sum is 3 + 1.
TEST(FactorSums, GroundFactorsLeaveOutDroppingAndInvadingUnits) {
  synthetic_world w;
  w.place(20, 20, KIND_GROUND, NATION_GERMANY, 3);
  w.place(20, 20, KIND_GROUND, NATION_GERMANY, 2)->mission = MISSION_AIRDROP;
  w.place(20, 20, KIND_GROUND, NATION_GERMANY, 4)->mission = MISSION_INVADER;
  w.place(20, 20, KIND_GROUND, NATION_GERMANY, 1)->mission = MISSION_TRANSPORTED;
  w.place(20, 20, KIND_AIR, NATION_GERMANY, 5);
  EXPECT_EQ(stack_ground_factors(0, hex_at(20, 20).units), 4);
}

// For Britain, the friendly support is Britain's 3 plus the USSR's 2, and the enemy support is
// Germany's 5. The unit with no mission counts for neither side. For Poland the Soviet 2 moves to
// the enemy sum: friendly 3, enemy 5 + 2.
TEST(FactorSums, AirSupportBySideAndPolandAgainstEastEurope) {
  synthetic_world w;
  w.standard_alignments();
  w.at_war(NATION_POLAND, NATION_GERMANY);
  w.at_war(NATION_USSR, NATION_EAST_EUROPE);
  w.place(20, 20, KIND_AIR, NATION_GERMANY, 5)->mission = MISSION_GROUND_SUPPORT;
  w.place(20, 20, KIND_AIR, NATION_BRITAIN, 3)->mission = MISSION_GROUND_SUPPORT;
  w.place(20, 20, KIND_AIR, NATION_USSR, 2)->mission = MISSION_GROUND_SUPPORT;
  w.place(20, 20, KIND_AIR, NATION_BRITAIN, 4);  // not on a mission
  const stack_rec* list = hex_at(20, 20).units;
  EXPECT_EQ(friendly_air_support_factors(NATION_BRITAIN, list), 5);
  EXPECT_EQ(enemy_air_support_factors(NATION_BRITAIN, list), 5);
  EXPECT_EQ(friendly_air_support_factors(NATION_POLAND, list), 3) << "the Soviet unit is at war with East Europe";
  EXPECT_EQ(enemy_air_support_factors(NATION_POLAND, list), 7);
}

// With no mission unit, one form sums unused units (3) and the other all units (8). Once a
// ground-support unit is present, both return only its 2.
TEST(FactorSums, SupportMissionsBeforeUnusedOrAllUnits) {
  synthetic_world w;
  w.place(20, 20, KIND_AIR, NATION_GERMANY, 5)->used = 1;
  w.place(20, 20, KIND_AIR, NATION_GERMANY, 3);
  EXPECT_EQ(mission_or_unused_factors(hex_at(20, 20).units), 3);
  EXPECT_EQ(mission_or_all_factors(hex_at(20, 20).units), 8);
  w.place(20, 20, KIND_AIR, NATION_GERMANY, 2)->mission = MISSION_GROUND_SUPPORT;
  EXPECT_EQ(mission_or_unused_factors(hex_at(20, 20).units), 2);
  EXPECT_EQ(mission_or_all_factors(hex_at(20, 20).units), 2);
}

// Each pick returns the slot of the largest pool unit of that kind whose factors fit the limit: 5
// picks the 3 in slot 5, and 9 picks the 9 in slot 2. A limit of 0, a limit that nothing fits, or
// nation 60 gives NO_POOL_SLOT. Between equal fleets the higher slot, 11, wins.
TEST(PoolPicks, LargestFittingHeadUnitWithTheHigherSlotOnTies) {
  synthetic_world w;
  w.pool_unit(NATION_BRITAIN, 2, KIND_NAVAL, 9);
  w.pool_unit(NATION_BRITAIN, 5, KIND_NAVAL, 3);
  w.pool_unit(NATION_BRITAIN, 7, KIND_AIR, 4);
  EXPECT_EQ(largest_pool_fleet(NATION_BRITAIN, 0), NO_POOL_SLOT);
  EXPECT_EQ(largest_pool_fleet(NATION_BRITAIN, 5), 5);
  EXPECT_EQ(largest_pool_fleet(NATION_BRITAIN, 9), 2);
  w.pool_unit(NATION_BRITAIN, 11, KIND_NAVAL, 3);
  EXPECT_EQ(largest_pool_fleet(NATION_BRITAIN, 5), 11);
  EXPECT_EQ(largest_pool_air(NATION_BRITAIN, 5), 7);
  EXPECT_EQ(largest_pool_air(NATION_BRITAIN, 3), NO_POOL_SLOT);
  EXPECT_EQ(largest_pool_fleet(60, 5), NO_POOL_SLOT);
}

}  // namespace
