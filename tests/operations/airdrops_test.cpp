// Airborne drops played by clicks: which units may drop, where they may
// land, what a drop does to the hex, and where each drop step leads.
#include <gtest/gtest.h>

#include <string>

#include "model/map/stacking.h"
#include "operations/air/airdrops.h"
#include "operations/combat/exploitation.h"
#include "tests/operations/air_step_fixture.h"

namespace {

// Tests airborne drops played through the event loop, each starting in the normal airdrop step. A
// test shapes the world, clicks the airborne unit and then a target hex, and checks the message
// line shown, where the unit stands, who controls the hex, what the record's mission_unit points
// at and which sub-mode combat is in. Tables run one case per row, two rows apart, so each case
// has its own hex and unit. The fleet airdrop tests enter their step themselves and set the
// blocking fleet's hex first.
constexpr int CITY_X = 20;

// Fixture on the air step world, where Germany holds columns 10 to 23 with Offensive on the West
// front and France holds from column 24; SetUp then opens the normal airdrop step, so a test's
// first click is a pick.
class airdrops : public air_step_test {
 protected:
  void SetUp() override {
    air_step_test::SetUp();
    start_normal_airdrop();
  }
  // ORs in the city bit and leaves the hex's other terrain bits as they were.
  void make_city(int x, int y) { hex_at(x, y).terrain_word |= HEX_CITY; }
  // The hex is made a city first, so the 2-factor airborne unit passes the city/airbase check
  // unless a case undoes it.
  stack_rec* paratroops(int x, int y, int nation = NATION_GERMANY) {
    make_city(x, y);
    return world.place(x, y, KIND_GROUND, nation, 2, CATEGORY_AIRBORNE);
  }
};

// Each case changes one thing about a fresh unit and expects that refusal; the last case, with no
// refusal, expects the unit picked and outlined.
TEST_F(airdrops, OnlyAnUnmovedSuppliedAirborneUnitInACityOrAirBaseMayBePicked) {
  struct pick_case {
    const char* refusal;  // null: picked
    void (*shape)(synthetic_world& w, stack_rec* u, int y);
  };
  const pick_case cases[] = {
      {"Choose an airborne unit to drop", [](synthetic_world&, stack_rec* u, int) { u->type->category = CATEGORY_INFANTRY; }},
      {"You may Select only an Axis unit", [](synthetic_world&, stack_rec* u, int) { u->controller = NATION_FRANCE; }},
      {"Airborne unit did not start this turn in a city/airbase, it is ineligible to drop",
       [](synthetic_world&, stack_rec* u, int) { u->airborne_mark = 1; }},
      {"This airborne unit is not in a city/airbase, so is ineligible to Airdrop",
       [](synthetic_world&, stack_rec*, int y) { hex_at(CITY_X, y).terrain_word &= ~HEX_CITY; }},
      {"Airborne unit cannot drop after it has moved.", [](synthetic_world&, stack_rec* u, int) { u->movement_used = 1; }},
      {"This unit has already performed a mission.", [](synthetic_world&, stack_rec* u, int) { u->used = USE_USED; }},
      {"This airborne unit is out of supply, so is ineligdable to airdrop.",
       [](synthetic_world&, stack_rec* u, int) { u->supply = SUPPLY_OUT; }},
      {"This airborne unit is in an enemy ZOC, so is ineligible to Airdrop",
       [](synthetic_world& w, stack_rec*, int y) { w.place(CITY_X + 1, y, KIND_GROUND, NATION_FRANCE, 4, CATEGORY_ARMOR); }},
      {nullptr, [](synthetic_world& w, stack_rec* u, int y) {
         // The city bit is cleared, so only the air base can make the unit eligible.
         hex_at(CITY_X, y).terrain_word &= ~HEX_CITY;
         stack_rec* base = w.place(CITY_X, y, KIND_AIR_BASE, NATION_GERMANY);
         // the base goes under the unit
         hex_at(CITY_X, y).units = u;
         u->next = base;
         base->next = nullptr;
       }},
  };
  // Rows 11, 13, … 27 for the nine cases, all inside the filled world of rows 10 to 30.
  int y = 11;
  for (const pick_case& k : cases) {
    SCOPED_TRACE(k.refusal ? k.refusal : "picked from an air base");
    stack_rec* u = paratroops(CITY_X, y);
    k.shape(world, u, y);
    lines_seen.clear();
    click(CITY_X, y);
    if (k.refusal) {
      EXPECT_TRUE(shown(k.refusal));
      EXPECT_EQ(record->mission_unit, nullptr);
    } else {
      EXPECT_EQ(record->mission_unit, u);
      EXPECT_EQ(u->outline, 1);
    }
    y += 2;
  }
}

// Four hexes, each failing one check: 24,18 made ocean, 24,22 already attacked, 27,20 seven
// columns from the unit, 25,20 put on the East front, where Germany has not chosen Offensive.
TEST_F(airdrops, TheDropHexMustBeLandUnattackedWithinSixAndOnAnOffensiveFront) {
  stack_rec* u = paratroops(CITY_X, 20);
  world.set_landform(24, 18, LAND_OCEAN);
  hex_at(24, 22).owner_word |= HEX_ATTACKED;
  world.set_land_fronts(25, 20, FRONT_EAST);
  const struct {
    int x, y;
    const char* refusal;
  } cases[] = {
      {24, 18, "Choose a land hex to drop airborne in"},
      {24, 22, "This hex has already been attacked"},
      {27, 20, "Choose a hex within 6 hexes of the unit eligible!!"},
      {25, 20, "Front must be set to offensive"},
  };
  // The unit is picked once; since a refused target keeps it picked, the loop clicks only targets.
  click(CITY_X, 20);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.refusal);
    lines_seen.clear();
    click(k.x, k.y);
    EXPECT_TRUE(shown(k.refusal));
    EXPECT_EQ(world.where(u), "hex 20,20");
    EXPECT_EQ(record->mission_unit, u);
  }
  // Clicking the unit again lets it go, and the record points at no hex.
  click(CITY_X, 20);
  EXPECT_EQ(record->mission_unit, nullptr);
  EXPECT_EQ(u->outline, 0);
  EXPECT_EQ(record->target_x, NO_HEX);
  EXPECT_EQ(record->target_y, NO_HEX);
}

// Dropping on French troops leaves the hex French, marks the mission as an airdrop with all 4
// movement used, and makes 25,20 the hex that must be attacked.
TEST_F(airdrops, ADropOnEnemyTroopsMustAttackThemThenDoneOpensGroundCombat) {
  stack_rec* u = paratroops(CITY_X, 20);
  world.place(25, 20, KIND_GROUND, NATION_FRANCE, 3);
  click(CITY_X, 20);
  click(25, 20);
  EXPECT_EQ(world.where(u), "hex 25,20");
  EXPECT_EQ(u->mission, MISSION_AIRDROP);
  EXPECT_EQ(u->movement_used, 4);
  EXPECT_EQ(u->outline, 0);
  EXPECT_EQ(hex_controller(hex_at(25, 20)), NATION_FRANCE);
  EXPECT_EQ(record->target_x, NO_HEX);
  int fx = 0, fy = 0;
  EXPECT_TRUE(find_forced_attack_hex(fx, fy));
  EXPECT_EQ(fx, 25);
  EXPECT_EQ(fy, 20);
  // A second click on the drop hex picks nothing, because the unit has dropped already.
  click(25, 20);  // it cannot drop twice
  EXPECT_EQ(record->mission_unit, nullptr);

  // Done leaves the drop step for the ground attacks.
  press_done();
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);

  // The attack won: the dropped unit takes the hex.
  invaders_take_control(25, 20);
  EXPECT_EQ(hex_controller(hex_at(25, 20)), NATION_GERMANY);
}

// With only an air unit and an air base in the hex there is no attack to make: the drop takes the
// hex at once, sets no mission and moves both French counters out of it.
TEST_F(airdrops, ADropOnAnEmptyEnemyHexDisplacesWhatCannotStayAndTakesIt) {
  stack_rec* u = paratroops(CITY_X, 20);
  stack_rec* plane = world.place(25, 20, KIND_AIR, NATION_FRANCE, 1);
  stack_rec* base = world.place(25, 20, KIND_AIR_BASE, NATION_FRANCE);
  click(CITY_X, 20);
  click(25, 20);
  EXPECT_EQ(world.where(u), "hex 25,20");
  EXPECT_EQ(u->mission, MISSION_NONE);
  EXPECT_EQ(hex_controller(hex_at(25, 20)), NATION_GERMANY);
  EXPECT_NE(world.where(plane), "hex 25,20");
  EXPECT_NE(world.where(base), "hex 25,20");
  EXPECT_EQ(hex_at(25, 20).units, u);
  // Checks that moving the counters lost no unit and listed none twice.
  EXPECT_TRUE(world.every_unit_listed_once());
}

// The exploitation drop still opens, for the minor's own airborne units.
TEST_F(airdrops, InAMinorAlliesSubTurnTheNormalDropEndsAtOnce) {
  // Nation POLAND+1 is made an Axis minor whose sub-turn is running, so the normal drop step
  // passes straight on to the attacks.
  world.set_order(NATION_POLAND + 1, ORDER_AXIS_MINOR);
  movement_work_rec& w = work();
  w.minor_subturns = 1;
  w.subturn_index = 0;
  w.subturn_nations[0] = NATION_POLAND + 1;
  start_normal_airdrop();
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);

  // The exploitation drop does open, but a German unit picked there is refused with the minor's
  // name in the line.
  start_exploitation_airdrop();
  stack_rec* german = paratroops(CITY_X, 20);
  lines_seen.clear();
  click(CITY_X, 20);
  EXPECT_TRUE(shown(std::string("You can only move ") + nation_names[NATION_POLAND + 1] + " units!"));
  EXPECT_EQ(record->mission_unit, nullptr);
  EXPECT_EQ(german->outline, 0);
  EXPECT_EQ(world.where(german), "hex 20,20");
}

// The drop on a 9-factor fleet's hex refuses a unit at its choice, and the
// step stays for another unit or Done.
TEST_F(airdrops, ADropOnTheBlockingFleetRefusesAnUnfitUnit) {
  // The fleet drop step aims at 25,20, where a 9-factor French fleet stands; every case must be
  // refused without changing that hex or the step.
  enter_step(SUB_COMBAT_FLEET_AIRDROP);
  fleet_airdrop_x = 25;
  fleet_airdrop_y = 20;
  world.place(25, 20, KIND_NAVAL, NATION_FRANCE, 9);
  struct pick_case {
    const char* refusal;
    int x;  // where the unit stands
    void (*shape)(synthetic_world& w, stack_rec* u, int x, int y);
  };
  const pick_case cases[] = {
      {"This unit has already performed a mission.", CITY_X,
       [](synthetic_world&, stack_rec* u, int, int) { u->used = USE_USED; }},
      {"Airborne unit did not start this turn in a city/airbase, it is ineligible to drop", CITY_X,
       [](synthetic_world&, stack_rec* u, int, int) { u->airborne_mark = 1; }},
      {"This airborne unit is not in a city/airbase, so is ineligible to Airdrop", CITY_X,
       [](synthetic_world&, stack_rec*, int x, int y) { hex_at(x, y).terrain_word &= ~HEX_CITY; }},
      {"This airborne unit has moved, so is ineligible to Airdrop", CITY_X,
       [](synthetic_world&, stack_rec* u, int, int) { u->movement_used = 1; }},
      {"This airborne unit is out of supply, so is ineligdable to airdrop.", CITY_X,
       [](synthetic_world&, stack_rec* u, int, int) { u->supply = SUPPLY_OUT; }},
      {"You may not choose an airborne unit in an Enemy ZOC.", CITY_X,
       [](synthetic_world& w, stack_rec*, int x, int y) {
         w.place(x + 1, y, KIND_GROUND, NATION_FRANCE, 4, CATEGORY_ARMOR);
       }},
      {"This unit cannot drop on 9-factor's hex.", 12, [](synthetic_world&, stack_rec*, int, int) {}},
  };
  int y = 14;
  for (const pick_case& k : cases) {
    SCOPED_TRACE(k.refusal);
    stack_rec* u = paratroops(k.x, y);
    k.shape(world, u, k.x, y);
    // Kept before the click so the test can show that a refusal charges no movement.
    const int used = u->movement_used;
    lines_seen.clear();
    click(k.x, y);
    EXPECT_TRUE(shown(k.refusal));
    EXPECT_EQ(world.where(u), "hex " + std::to_string(k.x) + "," + std::to_string(y));
    EXPECT_EQ(u->movement_used, used);
    EXPECT_EQ(record->mission_unit, nullptr);
    EXPECT_EQ(current_sub_mode, SUB_COMBAT_FLEET_AIRDROP);
    EXPECT_EQ(hex_controller(hex_at(25, 20)), NATION_FRANCE);
    y += 2;
  }
}

TEST_F(airdrops, ADropOnTheBlockingFleetTakesItsHexAndReturnsToTheMissions) {
  enter_step(SUB_COMBAT_FLEET_AIRDROP);
  fleet_airdrop_x = 25;
  fleet_airdrop_y = 20;
  stack_rec* fleet = world.place(25, 20, KIND_NAVAL, NATION_FRANCE, 9);
  stack_rec* u = paratroops(CITY_X, 20);
  // In this step a single click on the unit both picks it and drops it on the fleet's hex, after
  // which combat goes back to the missions step.
  click(CITY_X, 20);
  EXPECT_EQ(world.where(u), "hex 25,20");
  EXPECT_EQ(u->supply, 8);
  EXPECT_NE(world.where(fleet), "hex 25,20");
  EXPECT_EQ(hex_controller(hex_at(25, 20)), NATION_GERMANY);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);
  EXPECT_EQ(record->mission_unit, nullptr);
}

}  // namespace
