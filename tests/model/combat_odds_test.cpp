// The odds of a ground attack: the column of a strength ratio and the
// terrain multiplier of the defence with its effect on bridgeheads.
#include <gtest/gtest.h>

#include "model/rules/combat_odds.h"
#include "model/state/hex_map.h"
#include "tests/operations/combat_fixture.h"

namespace {

// Each column starts at the ratio its first row gives and runs up to just under the next: 1:4 and
// 2:7 give column 0, 1:3 and 4:9 give 1, 1:2 and 9:10 give 2, 1:1 and 1.9 give 3, 2:1 and 2.9 give
// 4, 3:1 gives 5, 4:1 and 4.9 give 6, and 5:1 opens column 7, where 40:1 still falls. At 1:5 the
// ratio is below every column and gives ODDS_NONE.
TEST(OddsColumn, BoundsOfEveryColumn) {
  struct row {
    int attack, defence, column;
  } rows[] = {
      {1, 5, ODDS_NONE}, {2, 8, 0}, {2, 7, 0}, {3, 9, 1}, {4, 9, 1}, {1, 2, 2}, {9, 10, 2}, {1, 1, 3},
      {19, 10, 3}, {2, 1, 4}, {29, 10, 4}, {3, 1, 5}, {4, 1, 6}, {49, 10, 6}, {5, 1, 7}, {40, 1, 7},
  };
  // The ratio is divided in float, as the combat code receives it, and a failure prints both
  // strengths.
  for (const row& r : rows)
    EXPECT_EQ(odds_column(static_cast<float>(r.attack) / static_cast<float>(r.defence)), r.column)
        << r.attack << " against " << r.defence;
}

class defence_multiplier_test : public combat_test {
 protected:
  // Directions count from 1, so direction 1 sets the bit at HEX_RIVER_SHIFT itself and direction d
  // sets the bit d - 1 places above it.
  void river_on(int direction) { hex_at(TARGET_X, TARGET_Y).terrain_word |= 1u << (HEX_RIVER_SHIFT + direction - 1); }
};

// With side 0x01 attacking and no river, the multiplier comes from the landform alone: clear,
// quattera, island and beach double, mountain and swamp triple, both fortress kinds quadruple, and
// impassable and ocean leave it at 1.
TEST_F(defence_multiplier_test, ByLandform) {
  struct row {
    unsigned landform;
    int multiplier;
  } rows[] = {
      {LAND_CLEAR, 2},    {LAND_QUATTERA, 2}, {LAND_MOUNTAIN, 3},     {LAND_SWAMP, 3},
      {LAND_ISLAND, 2},   {LAND_BEACH, 2},    {LAND_FORTRESS, 4},     {LAND_ISLAND_FORT, 4},
      {LAND_IMPASSABLE, 1}, {LAND_OCEAN, 1},
  };
  for (const row& r : rows) {
    world.set_landform(TARGET_X, TARGET_Y, r.landform);
    const defence_terrain t = defence_multiplier(TARGET_X, TARGET_Y, 0x01);
    EXPECT_EQ(t.multiplier, r.multiplier) << "landform " << r.landform;
    EXPECT_FALSE(t.across_water) << "landform " << r.landform;
  }
}

// Bit d - 1 of the sides mask stands for direction d, so 0x03 covers the river on 1 and the
// crossing on 2, and 0x07 adds dry side 3. Clear ground rises from 2 to 3 only when every
// attacking side is water. An empty mask counts as all water, and a mountain keeps its 3 but still
// reports across_water.
TEST_F(defence_multiplier_test, WaterOnEveryAttackingSide) {
  river_on(1);
  world.make_crossing_side(TARGET_X, TARGET_Y, 2);
  struct row {
    unsigned landform, sides;
    int multiplier;
    bool across_water;
    const char* why;
  } rows[] = {
      {LAND_CLEAR, 0x03, 3, true, "a river and a crossing"},
      {LAND_CLEAR, 0x07, 2, false, "one side over dry land"},
      {LAND_CLEAR, 0, 3, true, "no attacking side counts as all water"},
      {LAND_MOUNTAIN, 0x01, 3, true, "only clear ground is raised"},
  };
  // The flag is cleared first so the final check shows the lookups never wrote to it.
  attack_across_water = 0;
  for (const row& r : rows) {
    world.set_landform(TARGET_X, TARGET_Y, r.landform);
    const defence_terrain t = defence_multiplier(TARGET_X, TARGET_Y, r.sides);
    EXPECT_EQ(t.multiplier, r.multiplier) << r.why;
    EXPECT_EQ(t.across_water, r.across_water) << r.why;
  }
  EXPECT_EQ(attack_across_water, 0) << "a lookup leaves the combat's flag alone";
  // The same side test on its own: 0x03 is all water, while 0x04 (side 3 alone) is dry.
  EXPECT_TRUE(attack_sides_all_water(TARGET_X, TARGET_Y, 0x03));
  EXPECT_FALSE(attack_sides_all_water(TARGET_X, TARGET_Y, 0x04));
}

// An airborne unit dropping on the hex takes away the river's raise, leaving the clear multiplier
// at 2, but across_water stays true.
TEST_F(defence_multiplier_test, AnAirdropOnTheHexUndoesTheRiver) {
  river_on(1);
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_GERMANY, 3, CATEGORY_AIRBORNE)->mission = MISSION_AIRDROP;
  const defence_terrain t = defence_multiplier(TARGET_X, TARGET_Y, 0x01);
  EXPECT_EQ(t.multiplier, 2);
  EXPECT_TRUE(t.across_water) << "the bridgehead may still be offered";
}

// A unit on an invader mission makes the beach count as water only once its outline is set. Before
// that the multiplier is the plain 2; after, it is 3 with across_water.
TEST_F(defence_multiplier_test, InvadersFromTheBeach) {
  world.set_landform(TARGET_X, TARGET_Y, LAND_BEACH);
  stack_rec* invader = world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_BRITAIN, 4);
  invader->mission = MISSION_INVADER;
  EXPECT_EQ(defence_multiplier(TARGET_X, TARGET_Y, 0x01).multiplier, 2) << "not attacking";
  invader->outline = 1;
  const defence_terrain t = defence_multiplier(TARGET_X, TARGET_Y, 0x01);
  EXPECT_EQ(t.multiplier, 3);
  EXPECT_TRUE(t.across_water);
}

// set_hex takes owner then controller. A Soviet-owned hex held by Germany doubles normally, but in
// a Russian winter the multiplier drops to 1. A river on the attacked side lifts it to 3 even in
// winter. Winter has no effect on a hex the Soviets hold, and none on a Polish-owned hex.
TEST_F(defence_multiplier_test, RussianWinterLeavesTheInvaderWithoutShelter) {
  world.set_hex(TARGET_X, TARGET_Y, NATION_USSR, NATION_GERMANY);
  EXPECT_EQ(defence_multiplier(TARGET_X, TARGET_Y, 0x01).multiplier, 2) << "no winter";
  russian_winter = 1;
  EXPECT_EQ(defence_multiplier(TARGET_X, TARGET_Y, 0x01).multiplier, 1);
  river_on(1);
  EXPECT_EQ(defence_multiplier(TARGET_X, TARGET_Y, 0x01).multiplier, 3) << "behind a river he holds";
  world.set_hex(TARGET_X, TARGET_Y, NATION_USSR, NATION_USSR);
  EXPECT_EQ(defence_multiplier(TARGET_X, TARGET_Y, 0x02).multiplier, 2) << "the Soviets in their own land";
  world.set_hex(TARGET_X, TARGET_Y, NATION_POLAND, NATION_GERMANY);
  EXPECT_EQ(defence_multiplier(TARGET_X, TARGET_Y, 0x02).multiplier, 2) << "the winter is Russia's alone";
}

// Attack is ground 3 plus air 12 capped at 3 * 3 = 9 plus bombardment 1, giving 13. Defence is
// terrain 2 * 4 plus air 20 capped at 3 * 4 = 12, giving 20. The call returns 1 when it has a
// target.
TEST_F(defence_multiplier_test, OddsPanelStrengths) {
  french_target({4});
  german_attacker(1, 3);
  record->attacker_air = 12;
  record->defender_air = 20;
  record->bombardment = 1;
  int attack = 0, defence = 0;
  // Set to 1 beforehand so the check after the call shows the panel neither clears nor sets it.
  attack_across_water = 1;
  ASSERT_EQ(attack_odds_strengths(&attack, &defence), 1);
  EXPECT_EQ(attack, 3 + 9 + 1) << "air at most three times the ground factors";
  EXPECT_EQ(defence, 2 * 4 + 12);
  EXPECT_EQ(attack_across_water, 1) << "the panel leaves the bridgehead flag alone";
  // With no target hex the call returns 0.
  record->target_x = NO_HEX;
  EXPECT_EQ(attack_odds_strengths(&attack, &defence), 0);
}

// The combat and the odds panel cap each side's air at three times its
// ground factors; the Paris rule reads the same attack uncapped.
TEST_F(defence_multiplier_test, GroundAttackStrengthCapsAirUnlessAskedNot) {
  french_target({4});
  german_attacker(1, 3);
  record->attacker_air = 12;
  record->defender_air = 20;
  record->bombardment = 1;
  // plain_defence is the 4 ground factors without the terrain multiplier, plus the capped 12 air.
  const ground_attack_strengths capped = ground_attack_strength(*record);
  EXPECT_EQ(capped.terrain.multiplier, 2);
  EXPECT_EQ(capped.attack, 3 + 9 + 1);
  EXPECT_EQ(capped.defence, 2 * 4 + 12);
  EXPECT_EQ(capped.plain_defence, 4 + 12);
  EXPECT_EQ(capped.odds_defence, capped.defence);
  // Uncapped, both air figures enter in full: attack 3 + 12 + 1, defence 2 * 4 + 20.
  const ground_attack_strengths uncapped = ground_attack_strength(*record, air_cap::uncapped);
  EXPECT_EQ(uncapped.attack, 3 + 12 + 1);
  EXPECT_EQ(uncapped.defence, 2 * 4 + 20);
}

// The defender is nation 10 holding a Soviet-owned hex. In winter the multiplier would fall to 1,
// yet the defence is 4 + 4; without winter it is 2 * 4. Both come to 8.
TEST_F(defence_multiplier_test, Nation10CountsTwiceWithoutTerrainHelp) {
  world.set_hex(TARGET_X, TARGET_Y, NATION_USSR, 10);
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, 10, 4);
  record->target_x = TARGET_X;
  record->target_y = TARGET_Y;
  record->defence_factors = 4;
  record->attack_sides = 0x01;
  record->attack_factors = 8;
  russian_winter = 1;
  int attack = 0, defence = 0;
  // Only the defence is checked, so the return value is ignored.
  attack_odds_strengths(&attack, &defence);
  EXPECT_EQ(defence, 4 + 4);
  russian_winter = 0;
  attack_odds_strengths(&attack, &defence);
  EXPECT_EQ(defence, 2 * 4);
}

}  // namespace
