// Who a ground combat destroys, and where ground-support aircraft go home.
#include <gtest/gtest.h>

#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "operations/air/rebase_search.h"
#include "operations/combat/combat_eliminations.h"
#include "operations/combat/combat_ground_support.h"
#include "tests/operations/combat_fixture.h"

namespace {

class eliminations : public combat_test {};

// eliminate_defenders must take the French ground unit of 3 and the French air unit flying ground
// support, while the parked French air unit, the fleet and the German airborne unit in the same
// hex survive; the three leftover factors 2, 4 and 2 show exactly that.
TEST_F(eliminations, DefendersGoAttackersAndNonCombatantsStay) {
  french_target({3});
  stack_rec* das = world.place(TARGET_X, TARGET_Y, KIND_AIR, NATION_FRANCE, 2);
  das->mission = MISSION_GROUND_SUPPORT;
  stack_rec* parked = world.place(TARGET_X, TARGET_Y, KIND_AIR, NATION_FRANCE, 2);
  stack_rec* fleet = world.place(TARGET_X, TARGET_Y, KIND_NAVAL, NATION_FRANCE, 4);
  stack_rec* para = world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_GERMANY, 2, CATEGORY_AIRBORNE);
  eliminate_defenders(TARGET_X, TARGET_Y);
  EXPECT_EQ(world.hex_factors(TARGET_X, TARGET_Y), (std::vector<int>{2, 4, 2}));
  EXPECT_EQ(world.where(das), "pool 1/0");
  // The expected 2 matches the two factors of the eliminated ground-support unit.
  EXPECT_EQ(nation_table[NATION_FRANCE].air_to_place, 2) << "the air unit may be built again";
  (void)parked;
  (void)fleet;
  (void)para;
}

// The attack comes from sides 1 and 6, and German ground-support air over the target is counted
// with the attackers, so everything German goes and only the French 3 remains.
TEST_F(eliminations, AttackersOnEverySideAndTheirAirOverTheTarget) {
  french_target({3});
  stack_rec* a1 = german_attacker(1, 3);
  stack_rec* a2 = german_attacker(6, 3);
  int x, y;
  neighbour(6, x, y);
  // It shares the hex of a2 but carries no outline, so eliminate_attackers must pass it over even
  // though its hex lies on an attacked side.
  stack_rec* resting = world.place(x, y, KIND_GROUND, NATION_GERMANY, 5);
  world.place(TARGET_X, TARGET_Y, KIND_AIR, NATION_GERMANY, 2)->mission = MISSION_GROUND_SUPPORT;
  eliminate_attackers(TARGET_X, TARGET_Y);
  EXPECT_EQ(world.where(a1), "pool 5/0");
  EXPECT_EQ(world.where(a2), "pool 5/0");
  EXPECT_EQ(world.where(resting), "hex " + std::to_string(x) + "," + std::to_string(y)) << "not in the attack";
  EXPECT_EQ(world.hex_factors(TARGET_X, TARGET_Y), std::vector<int>{3});
}

// Every side bit is set although no attacker exists and some neighbours of (0, 0) fall off the
// map; both calls must cope with that and leave the defender alone.
TEST_F(eliminations, TargetOnTheMapEdge) {
  // The target is moved before french_target, which reads TARGET_X and TARGET_Y.
  TARGET_X = 0;
  TARGET_Y = 0;
  french_target({3});
  // german_attacker sets bit direction - 1, so 0x3f marks directions 1 to 6.
  record->attack_sides = 0x3f;
  eliminate_attackers(0, 0);
  clear_attack_outlines_used(0, 0);
  EXPECT_EQ(world.hex_factors(0, 0), std::vector<int>{3});
}

TEST_F(eliminations, OutlinesClearedAndAttackersUsed) {
  french_target({3});
  stack_rec* a = german_attacker(2, 3);
  clear_attack_outlines_only(TARGET_X, TARGET_Y);
  EXPECT_EQ(a->outline, 0);
  EXPECT_EQ(a->used, 0);
  // The first call cleared the outline, so it is set again; the second call must then mark the
  // unit used.
  a->outline = 1;
  clear_attack_outlines_used(TARGET_X, TARGET_Y);
  EXPECT_EQ(a->used, USE_USED);
}

// Everything in the area is German, so home's origin (24, 20) is still a base to return to, while
// rebased's origin is made French below and it must look for the nearest city instead.
TEST_F(eliminations, GroundSupportFliesHomeOrToTheNearestBase) {
  world.fill(0, 0, 50, 39, NATION_GERMANY, NATION_GERMANY);
  french_target({3});
  stack_rec* home = world.place(TARGET_X, TARGET_Y, KIND_AIR, NATION_GERMANY, 2);
  home->mission = MISSION_GROUND_SUPPORT;
  home->outline = 1;
  home->origin_x = 24;
  home->origin_y = 20;
  stack_rec* rebased = world.place(TARGET_X, TARGET_Y, KIND_AIR, NATION_GERMANY, 2);
  rebased->mission = MISSION_GROUND_SUPPORT;
  rebased->origin_x = 30;
  rebased->origin_y = 20;
  world.set_hex(30, 20, NATION_FRANCE, NATION_FRANCE);
  hex_at(17, 22).terrain_word |= HEX_CITY;  // three hexes away
  hex_at(21, 26).terrain_word |= HEX_CITY;  // six hexes away
  return_ground_support(TARGET_X, TARGET_Y);
  EXPECT_EQ(world.where(home), "hex 24,20");
  EXPECT_EQ(home->mission, MISSION_NONE);
  EXPECT_EQ(home->outline, 0);
  EXPECT_EQ(world.where(rebased), "hex 17,22");
  EXPECT_EQ(rebased->origin_x, 17) << "its new base";
  // Placed after the first return, it is the only unit left over the target for the second call.
  stack_rec* lost = world.place(TARGET_X, TARGET_Y, KIND_AIR, NATION_GERMANY, 9);
  lost->mission = MISSION_GROUND_SUPPORT;
  lost->origin_x = 30;
  lost->origin_y = 20;
  return_ground_support(TARGET_X, TARGET_Y);
  EXPECT_EQ(world.where(lost), "pool 5/0") << "no base with room for 9 factors";
}

// With no combat recorded, the German ground-support unit in a French hex is found as a stray;
// with 1 the remove call only records its hex as the target, with 0 it sends the unit to the pool,
// and a further call finds nothing.
TEST_F(eliminations, StrayGroundSupport) {
  world.set_hex(10, 10, NATION_FRANCE, NATION_FRANCE);
  stack_rec* stray = world.place(10, 10, KIND_AIR, NATION_GERMANY, 2);
  stray->mission = MISSION_GROUND_SUPPORT;
  // find_stray_ground_support overwrites these with the stray's hex.
  int x = 0, y = 0;
  ASSERT_TRUE(find_stray_ground_support(x, y));
  EXPECT_EQ(x, 10);
  EXPECT_TRUE(remove_stray_ground_support(1));
  EXPECT_EQ(record->target_x, 10);
  EXPECT_TRUE(remove_stray_ground_support(0));
  EXPECT_EQ(world.where(stray), "pool 5/0");
  EXPECT_FALSE(remove_stray_ground_support(0));
}

}  // namespace

namespace {

// The first hex of the square eight hexes around (20, 20) at that distance.
void hex_at_distance(int distance, int& x, int& y) {
  // Columns are scanned before rows, so the first match has the smallest column; if nothing
  // matches, the loops leave x and y at 29, which the assertions after the calls catch.
  for (x = 12; x <= 28; ++x)
    for (y = 12; y <= 28; ++y)
      if (hex_distance(20, 20, x, y) == distance) return;
}

// nearest_air_base looks at most nine hexes away, moves x and y only on success, picks the first
// of equally near cities in column order, needs room for the given factors and skips hexes
// carrying HEX_MARK_STEP.
TEST(NearestAirBase, WithinNineHexesFirstFoundOnTies) {
  synthetic_world w;
  w.fill(0, 0, 50, 39, NATION_GERMANY, NATION_GERMANY);
  int nx, ny, fx, fy;
  hex_at_distance(9, nx, ny);
  hex_at_distance(10, fx, fy);
  ASSERT_EQ(hex_distance(20, 20, nx, ny), 9);
  ASSERT_EQ(hex_distance(20, 20, fx, fy), 10);
  // A row of at most 28 shows that the scan found a hex.
  ASSERT_LE(fy, 28);
  hex_at(fx, fy).terrain_word |= HEX_CITY;
  int x = 20, y = 20;
  EXPECT_FALSE(nearest_air_base(x, y, NATION_GERMANY, 1)) << "ten hexes is too far";
  EXPECT_EQ(x, 20);
  hex_at(nx, ny).terrain_word |= HEX_CITY;
  // The failed call left x and y at (20, 20), so the search starts from the centre again.
  EXPECT_TRUE(nearest_air_base(x, y, NATION_GERMANY, 5));
  EXPECT_EQ(x, nx);
  EXPECT_EQ(y, ny);
  hex_at(18, 22).terrain_word |= HEX_CITY;
  hex_at(22, 22).terrain_word |= HEX_CITY;
  // x and y are reset because the last success moved them to (nx, ny).
  x = 20, y = 20;
  // None of the cities takes 6 factors, whereas 5 did fit above.
  EXPECT_FALSE(nearest_air_base(x, y, NATION_GERMANY, 6)) << "no room for 6";
  EXPECT_TRUE(nearest_air_base(x, y, NATION_GERMANY, 1));
  EXPECT_EQ(x, 18) << "the first column wins a tie";
  hex_at(18, 22).marks = HEX_MARK_STEP;
  x = 20, y = 20;
  EXPECT_TRUE(nearest_air_base(x, y, NATION_GERMANY, 1));
  EXPECT_EQ(x, 22) << "a marked hex is passed over";
}

}  // namespace
