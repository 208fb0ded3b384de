// The air steps of Germany's combat phase against Poland, played by clicks
// and keys from the end of ground movement: Polish air flies defensive air
// support over the hex Germany attacks and German air intercepts it; German
// paratroops drop on an empty Polish hex, take it, and the phase goes on to
// its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/rules/factor_sums.h"
#include "model/state/alliances.h"
#include "operations/naval/interception_records.h"
#include "tests/operations/poland_play_fixture.h"
#include "tests/support/naval_war.h"
#include "tests/support/pool_deployment.h"
#include "ui/toolkit/messages.h"

namespace {

// An empty German city and an empty Polish clear hex 2 to 5 hexes from it.
bool find_drop(hex_point& city, hex_point& target) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      if (hex_controller(h) != NATION_GERMANY || !(h.terrain_word & HEX_CITY) || h.units) continue;
      for (int tx = 0; tx < MAP_COLUMNS; ++tx)
        for (int ty = 0; ty < MAP_ROWS; ++ty) {
          int d = hex_distance(x, y, tx, ty);
          if (d < 2 || d > 5 || !empty_clear_hex_of(tx, ty, NATION_POLAND)) continue;
          if (!(hex_land_fronts(hex_at(tx, ty)) & FRONT_EAST)) continue;
          city = {x, y};
          target = {tx, ty};
          return true;
        }
    }
  return false;
}

class air_combat_play : public poland_play_test {
 protected:
  void SetUp() override {
    poland_play_test::SetUp();
    nation_table[NATION_GERMANY].option_east = nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
  }
  void enter_missions() {
    end_ground_movement();
    replay();
    ASSERT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);
  }
};

TEST_F(air_combat_play, DefensiveAirSupportIsInterceptedAndTheAttackMeetsNone) {
  hex_point german_field, interceptor_field, polish_field;
  stack_rec* defender = place_ground(polish.x, polish.y, NATION_POLAND, CATEGORY_INFANTRY);
  stack_rec* armour = place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_ARMOR);
  ASSERT_TRUE(find_airfield(polish, german_field));
  stack_rec* support = place_air(german_field.x, german_field.y, NATION_GERMANY);
  ASSERT_TRUE(find_airfield(polish, interceptor_field));
  stack_rec* interceptor = place_air(interceptor_field.x, interceptor_field.y, NATION_GERMANY);
  ASSERT_TRUE(find_airfield(polish, polish_field, NATION_POLAND));
  stack_rec* polish_air = place_air(polish_field.x, polish_field.y, NATION_POLAND);
  ASSERT_TRUE(defender && armour && support && interceptor && polish_air);
  nation_table[NATION_GERMANY].relation[NATION_POLAND] |= REL_DECLARED;

  enter_missions();
  click(german_field);
  click(polish);
  keys("dy");
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_DEFENDER_DAS);
  EXPECT_EQ(support->mission, MISSION_GROUND_SUPPORT);
  EXPECT_FALSE(nation_table[NATION_GERMANY].relation[NATION_POLAND] & REL_DECLARED) << "the mission confirmed the war";

  click(polish_field);  // Poland's air over the threatened hex
  click(polish);
  keys("d");
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_COUNTER_INTERCEPT);
  EXPECT_EQ(hex_at(polish.x, polish.y).units, polish_air);
  EXPECT_EQ(polish_air->mission, MISSION_GROUND_SUPPORT);

  click(interceptor_field);  // Germany intercepts it
  click(polish);
  dice({6, 1});  // the interceptor outscores it by far
  keys("dod");   // the interception flown and its result read; no drop
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  EXPECT_TRUE(in_force_pool(polish_air, NATION_POLAND));
  const stack_rec* home = hex_at(interceptor_field.x, interceptor_field.y).units;
  ASSERT_NE(home, nullptr) << "home after the fight (what it lost taken in factors)";
  EXPECT_EQ(home->kind, KIND_AIR);
  EXPECT_EQ(home->mission, MISSION_NONE);

  click(polish);
  click(german);
  replay();
  EXPECT_EQ(combat_record()->attacker_air, support->type->factors);
  EXPECT_EQ(combat_record()->defender_air, 0);
  die(6);
  keys("d");
  replay();
  EXPECT_EQ(combat_record()->resolved, 1);
  EXPECT_TRUE(in_force_pool(defender, NATION_POLAND));
  EXPECT_EQ(hex_at(german_field.x, german_field.y).units, support) << "home once the attack is resolved";
}

TEST_F(air_combat_play, ParatroopsDropOnAnEmptyPolishHexAndHoldItToTheEndOfCombat) {
  hex_point city, target;
  ASSERT_TRUE(find_drop(city, target));
  stack_rec* paratroops = place_ground(city.x, city.y, NATION_GERMANY, CATEGORY_AIRBORNE);
  ASSERT_NE(paratroops, nullptr);
  enter_missions();
  keys("dydd");  // no missions; no defensive air, nothing to intercept
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_AIRDROP);

  click(city);
  click(target);
  replay();
  EXPECT_EQ(hex_at(target.x, target.y).units, paratroops);
  EXPECT_EQ(hex_controller(hex_at(target.x, target.y)), NATION_GERMANY);
  EXPECT_EQ(paratroops->movement_used, 4);
  EXPECT_EQ(combat_record()->target_x, NO_HEX);

  click(target);  // a unit that dropped cannot be picked again
  keys("d");
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  EXPECT_EQ(combat_record()->mission_unit, nullptr);

  confirm_polish_war();
  keys("dy");  // no attack: normal combat, and with it the phase, ends
  replay();
  EXPECT_EQ(current_mode, MODE_CONSTRUCTION);
  EXPECT_EQ(hex_at(target.x, target.y).units, paratroops);
  EXPECT_EQ(hex_controller(hex_at(target.x, target.y)), NATION_GERMANY);
}

// German air attacks a British fleet in a Polish port; in port a 2 sinks a
// factor as a 1 does, and the attack is made as normal combat ends.
TEST_F(air_combat_play, AirAttacksAFleetInPortAsNormalCombatEnds) {
  hex_point port;
  for (int x = 0; x < MAP_COLUMNS && port.x < 0; ++x)
    for (int y = 0; y < MAP_ROWS && port.x < 0; ++y) {
      const hex_rec& h = hex_at(x, y);
      if ((h.terrain_word & HEX_PORT) && hex_controller(h) == NATION_POLAND && !h.units) port = {x, y};
    }
  ASSERT_GE(port.x, 0) << "a Polish port";
  hex_point field;
  ASSERT_TRUE(find_airfield(port, field));
  put_at_war(NATION_GERMANY, NATION_BRITAIN);
  make_allies(NATION_BRITAIN, NATION_POLAND);
  stack_rec* fleet = place_pool_unit(NATION_BRITAIN, KIND_NAVAL, port.x, port.y);
  ASSERT_NE(fleet, nullptr);
  const int naval_before = unit_factors(fleet);
  stack_rec* air = place_air(field.x, field.y, NATION_GERMANY);
  ASSERT_NE(air, nullptr);
  const int air_factors = unit_factors(air);

  enter_missions();
  click(field);
  click(port);  // only a fleet there: no question
  replay();
  EXPECT_EQ(air->mission, MISSION_FLEET_IN_PORT);
  keys("dydd");  // no more missions; no defensive air, nothing to intercept
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  EXPECT_EQ(hex_at(port.x, port.y).units, air) << "the attack waits over the port";

  confirm_polish_war();
  std::vector<int> twos(static_cast<std::size_t>(air_factors), 2);
  script_die_rolls(twos.data(), air_factors);
  keys("dyo");  // no attack: normal combat ends; the losses read
  replay();
  EXPECT_EQ(current_mode, MODE_CONSTRUCTION);
  int naval_after = 0;
  for (const stack_rec* u = hex_at(port.x, port.y).units; u; u = u->next) {
    EXPECT_EQ(u->kind, KIND_NAVAL) << "the air unit flew home";
    naval_after += unit_factors(u);
  }
  // Each 2 sank a factor; a broken fleet keeps what the pool has as change.
  EXPECT_LE(naval_after, naval_before - std::min(air_factors, naval_before));
  EXPECT_EQ(hex_at(field.x, field.y).units, air) << "home, no factor lost";
  EXPECT_EQ(air->mission, MISSION_NONE);
  EXPECT_NE(air->used, USE_NONE);
}

// A German convoy sails from Kiel to Bremen; Britain intercepts it
// from Hull in its defensive air step, Germany counter-intercepts the
// British fleet from Hamburg, and the defender gets the interception step
// once more before the fights.
TEST_F(air_combat_play, ACounterInterceptedDefenderMayInterceptAgain) {
  constexpr hex_point kiel{18, 9}, bremen{17, 10}, hull{13, 8}, hamburg{18, 10}, point{17, 9};
  put_at_war(NATION_GERMANY, NATION_BRITAIN);
  nation_table[NATION_BRITAIN].option_west = OPTION_OFFENSIVE;
  stack_rec* convoy = place_pool_unit(NATION_GERMANY, KIND_NAVAL, kiel.x, kiel.y);
  stack_rec* escort = place_pool_unit(NATION_GERMANY, KIND_NAVAL, hamburg.x, hamburg.y);
  stack_rec* british = place_pool_unit(NATION_BRITAIN, KIND_NAVAL, hull.x, hull.y);
  ASSERT_TRUE(convoy && escort && british);

  enter_missions();
  click(kiel);
  keys("o");  // Sea Transport
  replay();
  ASSERT_EQ(convoy->mission, MISSION_SEA_TRANSPORT) << message_line_text;
  click(bremen);
  replay();
  ASSERT_NE(movement_work()->current_path, nullptr) << message_line_text;
  click(point);  // the route, a hex a click
  click(bremen);
  keys("y");  // it has called at every port
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_LOAD) << message_line_text;
  keys("d");  // nothing boards
  replay();
  keys("d");   // the convoy's mission is complete
  keys("dy");  // the missions are designated
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_DEFENDER_DAS) << message_line_text;

  click(bremen);
  keys("y");  // Intercept this group?
  click(hull);
  click(point);
  click(point);
  replay();
  ASSERT_NE(movement_work()->design_interception, nullptr);
  die(1);
  keys("dy");  // implemented
  replay();
  ASSERT_TRUE(unit_in_hex(british, point.x, point.y));
  keys("d");
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_COUNTER_INTERCEPT);

  click(point);
  keys("y");  // counter-intercept the British fleet
  click(hamburg);
  click(point);
  click(point);
  replay();
  die(1);
  keys("dy");
  replay();
  EXPECT_TRUE(unit_in_hex(escort, point.x, point.y));
  keys("d");
  replay();
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_INTERCEPT);
  EXPECT_EQ(movement_work()->intercept_side, SIDE_ALLIES) << "the defender's turn again";
  EXPECT_STREQ(message_line_text, "Select a Unit to be Intercepted");
  EXPECT_EQ(movement_work()->design_stage, 0);
  EXPECT_EQ(movement_work()->design_interception, nullptr);
  EXPECT_NE(movement_work()->interception_list, nullptr) << "both interceptions wait to be fought";
  // Never fought here: the records and routes are let go of.
  while (interception_rec* r = movement_work()->interception_list) {
    movement_work()->interception_list = r->next;
    delete_interception(r);
  }
  free_naval_routes();
}

}  // namespace
