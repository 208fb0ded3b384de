// A German invasion of the English coast played by clicks on the 1939 map
// through the event loop, the die fixed: the fleet's mission, its beach and
// its route, a second fleet joining the convoy, the troops aboard, the
// missions' Done through to the landing, and the invaders attacking the
// beach the same turn with the fleets' shore bombardment; the armour left on
// a taken beach, a convoy intercepted at sea that loses the cargo its
// surviving fleets cannot carry, and a beach guarded by a 9-factor fleet
// that an airborne drop clears for the invasion.
#include <gtest/gtest.h>

#include <cstddef>

#include "model/map/movement_predicates.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/naval_path_records.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "operations/naval/interception_records.h"
#include "operations/naval/naval_missions.h"
#include "operations/naval/naval_paths.h"
#include "tests/support/catalogue_units.h"
#include "tests/support/game_harness.h"
#include "tests/support/naval_war.h"
#include "tests/support/pool_deployment.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int BREMEN_X = 17, BREMEN_Y = 10;
constexpr int ESSEX_X = 13, ESSEX_Y = 10;  // a British beach
constexpr int HULL_X = 13, HULL_Y = 8;
// Where the mission dialog shows its second choice, Invasion.
constexpr int INVASION_CHOICE_X = 315, INVASION_CHOICE_Y = 243;

class invasion_play : public game_test {
 protected:
  void SetUp() override {
    if (!start_headless_game(SCENARIO_1939, true)) GTEST_SKIP() << "no world data";
    put_at_war(NATION_GERMANY, NATION_BRITAIN);
    phasing_side = SIDE_AXIS;
    computer_control = 0;
    nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
  }
  void TearDown() override {
    clear_scripted_rolls();
    free_combat_record();
    free_naval_routes();
    game_test::TearDown();
  }
  void click(int x, int y) { queue_hex_click(x, y); }
  void keys(const char* typed) {
    for (const char* k = typed; *k; ++k) queue_key(*k, 0);
  }
  void replay() { ASSERT_FALSE(replay_queued_input(60000).game_ended); }
  // The defender designates the task force that has sailed to the hex and
  // sends the fleet of Hull along its own route to the point on the task
  // force's route.
  void hull_fleet_intercepts(int x, int y, int point_x, int point_y) {
    click(x, y);
    keys("y");  // Intercept this group?
    click(HULL_X, HULL_Y);
    click(point_x, point_y);  // the point of interception
    click(point_x, point_y);  // the fleet's own route there
    replay();
  }
  // Germany's largest fleets, out of its pool, stand in Bremen.
  template <std::size_t N>
  void fleets_in_bremen(stack_rec* (&fleets)[N]) {
    for (stack_rec*& f : fleets) {
      f = take_pool_unit(NATION_GERMANY, KIND_NAVAL);
      ASSERT_NE(f, nullptr);
      place_unit_in_hex(f, BREMEN_X, BREMEN_Y);
    }
  }
  // The combat missions opened, an invasion chosen at Bremen and its beach
  // clicked; the input is queued, for the caller to add to and replay.
  void choose_invasion_from_bremen(int beach_x, int beach_y) {
    alloc_movement_work();
    reset_movement_selection();
    alloc_combat_record();
    set_mode(MODE_COMBAT, SUB_COMBAT_MISSIONS);
    click(BREMEN_X, BREMEN_Y);
    queue_mouse_click(1, 1, INVASION_CHOICE_X, INVASION_CHOICE_Y);
    keys("o");
    click(beach_x, beach_y);
  }
  // An invasion of Essex from Bremen: the mission, the beach and the route
  // there found and sailed.
  void invade_essex_from_bremen() {
    choose_invasion_from_bremen(ESSEX_X, ESSEX_Y);
    click(ESSEX_X, ESSEX_Y);  // the route there, found and sailed
    replay();
  }
};

TEST_F(invasion_play, InvadersLandAndAttackTheBeachWithTheFleetsBombardment) {
  stack_rec* defender = place_ground(ESSEX_X, ESSEX_Y, NATION_BRITAIN, CATEGORY_INFANTRY);
  stack_rec* invaders[2];
  for (stack_rec*& u : invaders) u = place_ground(BREMEN_X, BREMEN_Y, NATION_GERMANY, CATEGORY_INFANTRY);
  stack_rec* fleets[2];
  ASSERT_NO_FATAL_FAILURE(fleets_in_bremen(fleets));
  ASSERT_TRUE(defender && invaders[0] && invaders[1]);
  stack_rec* invader = invaders[1];  // the first to board
  stack_rec* fleet = fleets[1];      // the first to sail
  const int naval = unit_factors(fleets[0]) + unit_factors(fleets[1]);
  const int carried = unit_factors(invaders[0]) + unit_factors(invaders[1]);
  ASSERT_LE(3 * carried, naval);
  ASSERT_NO_FATAL_FAILURE(invade_essex_from_bremen());
  ASSERT_EQ(fleet->mission, MISSION_INVASION);
  ASSERT_EQ(hex_at(ESSEX_X, ESSEX_Y).units, fleet);
  click(BREMEN_X, BREMEN_Y);  // the other fleet of the port joins the convoy
  replay();
  ASSERT_EQ(hex_at(ESSEX_X, ESSEX_Y).units, fleets[0]);
  click(BREMEN_X, BREMEN_Y);  // the troops board; none is left in port
  click(BREMEN_X, BREMEN_Y);
  replay();
  EXPECT_EQ(invader->mission, MISSION_INVADER);
  EXPECT_EQ(hex_at(BREMEN_X, BREMEN_Y).units, nullptr);

  keys("dy");  // the missions are over
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_DEFENDER_DAS);
  keys("dd");  // no defensive air, no interception of it
  replay();
  // No airborne unit on the map: the airdrops are passed over.
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  EXPECT_TRUE(unit_in_hex(invader, ESSEX_X, ESSEX_Y)) << "the invaders are ashore";

  click(ESSEX_X, ESSEX_Y);  // the target
  click(ESSEX_X, ESSEX_Y);  // the invader, brought to the top, attacks
  replay();
  const combat_rec& c = *combat_record();
  EXPECT_EQ(c.target_x, ESSEX_X);
  EXPECT_EQ(c.bombardment, (naval - 3 * carried) / 3);
  EXPECT_EQ(c.attack_factors, unit_factors(hex_at(ESSEX_X, ESSEX_Y).units)) << "the invader on top attacks";
  const int die[] = {1};
  script_die_rolls(die, 1);
  keys("d");
  replay();
  // The attack is fought: the defender is gone and the invasion fleets,
  // their work done, are back in their port.
  EXPECT_FALSE(unit_in_hex(defender, ESSEX_X, ESSEX_Y));
  EXPECT_TRUE(unit_in_hex(fleets[0], BREMEN_X, BREMEN_Y) && unit_in_hex(fleets[1], BREMEN_X, BREMEN_Y));
  EXPECT_EQ(fleet->mission, MISSION_NONE);
  EXPECT_EQ(movement_work()->path_list, nullptr);
}

int naval_factors_at(int x, int y, int nation) {
  int sum = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && u->nationality == nation) sum += unit_factors(u);
  return sum;
}

// The defender's air step offers the attacker's convoys to intercept: a
// British fleet from Hull meets the invasion off the Dutch coast, the
// attacker counters nothing, and the sea fight turns the convoy back to
// Bremen before it lands.
TEST_F(invasion_play, DefenderInterceptsTheConvoyInItsAirStep) {
  constexpr int POINT_X = 14, POINT_Y = 10;  // on the convoy's route, in Hull's sea
  place_ground(ESSEX_X, ESSEX_Y, NATION_BRITAIN, CATEGORY_INFANTRY);
  stack_rec* invader = place_ground(BREMEN_X, BREMEN_Y, NATION_GERMANY, CATEGORY_INFANTRY);
  ASSERT_NE(invader, nullptr);
  stack_rec* fleets[2];
  ASSERT_NO_FATAL_FAILURE(fleets_in_bremen(fleets));
  stack_rec* british = take_pool_unit(NATION_BRITAIN, KIND_NAVAL);
  ASSERT_NE(british, nullptr);
  place_unit_in_hex(british, HULL_X, HULL_Y);
  const int german_before = naval_factors_at(BREMEN_X, BREMEN_Y, NATION_GERMANY);
  const int british_before = unit_factors(british);
  ASSERT_NO_FATAL_FAILURE(invade_essex_from_bremen());
  click(BREMEN_X, BREMEN_Y);  // the other fleet joins
  replay();
  click(BREMEN_X, BREMEN_Y);  // the troops board
  replay();
  ASSERT_EQ(invader->mission, MISSION_INVADER);
  keys("dy");
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_DEFENDER_DAS);
  ASSERT_EQ(movement_work()->intercept_side, SIDE_ALLIES);

  hull_fleet_intercepts(ESSEX_X, ESSEX_Y, POINT_X, POINT_Y);
  const interception_rec* record = movement_work()->design_interception;
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->naval_force, british) << "the fleet reached the point and joined the interception";
  const int rolls[] = {1, 6, 1};  // the group reaches its point; the British die, the German die
  script_die_rolls(rolls, 3);
  keys("dy");  // Implement this Interception?
  replay();
  ASSERT_NE(movement_work()->interception_list, nullptr);
  keys("d");
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_COUNTER_INTERCEPT);
  EXPECT_EQ(movement_work()->intercept_side, SIDE_AXIS) << "the attacker may counter-intercept";
  keys("dno");  // no counter-interception; no break off; the sea fight seen
  replay();

  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  EXPECT_EQ(movement_work()->interception_list, nullptr);
  EXPECT_TRUE(unit_in_hex(invader, BREMEN_X, BREMEN_Y)) << "the convoy was turned back with its troops";
  // 9 British against 18 German factors, the scores 7 to 5: the convoy loses
  // 3 factors and the British fleet 1.
  EXPECT_EQ(naval_factors_at(BREMEN_X, BREMEN_Y, NATION_GERMANY), german_before - 3);
  EXPECT_EQ(naval_factors_at(HULL_X, HULL_Y, NATION_BRITAIN), british_before - 1) << "the interceptor is home";
}

// Two German armour units land on Essex and one of them takes the beach.
// Once the player has sent none of the invaders back with the fleets, the
// armour that stood on the beach without attacking is an invader no more:
// it holds the beach as its own hex and is free for what follows, while the
// one that attacked is spent.
TEST_F(invasion_play, ArmourLandedOnATakenBeachStaysThereFreeOfTheFleet) {
  stack_rec* defender = place_ground_of_factors(ESSEX_X, ESSEX_Y, NATION_BRITAIN, CATEGORY_INFANTRY, 1);
  stack_rec* armour[2];
  for (stack_rec*& u : armour) u = place_ground(BREMEN_X, BREMEN_Y, NATION_GERMANY, CATEGORY_ARMOR);
  stack_rec* fleets[3];
  ASSERT_NO_FATAL_FAILURE(fleets_in_bremen(fleets));
  ASSERT_TRUE(defender && armour[0] && armour[1]);
  ASSERT_NO_FATAL_FAILURE(invade_essex_from_bremen());
  click(BREMEN_X, BREMEN_Y);  // the other fleets join the convoy
  click(BREMEN_X, BREMEN_Y);
  click(BREMEN_X, BREMEN_Y);  // the armour boards
  click(BREMEN_X, BREMEN_Y);
  keys("dy");  // the missions are over
  keys("dd");  // no defensive air, no interception
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_ATTACK) << message_line_text;
  ASSERT_TRUE(unit_in_hex(armour[0], ESSEX_X, ESSEX_Y) && unit_in_hex(armour[1], ESSEX_X, ESSEX_Y)) << "ashore";

  click(ESSEX_X, ESSEX_Y);  // the target
  click(ESSEX_X, ESSEX_Y);  // the armour brought to the top attacks
  replay();
  stack_rec* attacker = hex_at(ESSEX_X, ESSEX_Y).units;
  stack_rec* waiting = attacker == armour[0] ? armour[1] : armour[0];
  ASSERT_EQ(attacker->outline, 1);
  ASSERT_EQ(combat_record()->armor_count, 1);
  const int die[] = {2};  // the beach is taken
  script_die_rolls(die, 1);
  keys("d");
  replay();
  ASSERT_FALSE(unit_in_hex(defender, ESSEX_X, ESSEX_Y));
  ASSERT_EQ(combat_record()->resolved, 1);
  EXPECT_STREQ(message_line_text, "Select armor unit(s) to move to Breakthrough hex");
  keys("d");  // none moves in
  replay();
  EXPECT_STREQ(message_line_text, "Choose any units to send back with fleet");
  keys("d");  // none goes back
  replay();
  EXPECT_STREQ(message_line_text, "Choose a hex to attack");
  EXPECT_EQ(combat_record()->invasion_state, 0);

  EXPECT_TRUE(unit_in_hex(waiting, ESSEX_X, ESSEX_Y));
  EXPECT_EQ(waiting->mission, MISSION_NONE) << "no longer an invader";
  EXPECT_EQ(waiting->used, USE_NONE) << "free for what follows";
  EXPECT_EQ(waiting->origin_x, ESSEX_X);
  EXPECT_EQ(waiting->origin_y, ESSEX_Y);
  EXPECT_TRUE(unit_in_hex(attacker, ESSEX_X, ESSEX_Y));
  EXPECT_NE(attacker->used, USE_NONE) << "the attacker is spent";
  for (const stack_rec* f : fleets) EXPECT_TRUE(unit_in_hex(f, BREMEN_X, BREMEN_Y)) << "the fleets are home";
}

// A German convoy from Bremen to Kiel carries a 3-factor air unit and a
// 1-factor infantry; the British fleet of Hull meets it off Kiel and sinks
// 4 of its 9 naval factors. Its 5 left carry 2 factors: of the 2 lost the
// player has the air pay 1, the infantry pays the other, and the convoy,
// beaten, sails back to Bremen with what is left of its cargo.
TEST_F(invasion_play, AnInterceptedConvoyLosesTheCargoItCanNoLongerCarry) {
  constexpr int KIEL_X = 18, KIEL_Y = 9;
  constexpr int POINT_X = 17, POINT_Y = 9;  // the sea off Kiel, on the convoy's route
  stack_rec* ground = place_ground_of_factors(BREMEN_X, BREMEN_Y, NATION_GERMANY, CATEGORY_INFANTRY, 1);
  stack_rec* air = place_air(BREMEN_X, BREMEN_Y, NATION_GERMANY);
  stack_rec* fleet = take_pool_unit(NATION_GERMANY, KIND_NAVAL);
  stack_rec* british = take_pool_unit(NATION_BRITAIN, KIND_NAVAL);
  ASSERT_TRUE(ground && air && fleet && british);
  place_unit_in_hex(fleet, BREMEN_X, BREMEN_Y);
  place_unit_in_hex(british, HULL_X, HULL_Y);
  ASSERT_EQ(unit_factors(air), 3);
  ASSERT_EQ(unit_factors(fleet), 9);
  ASSERT_EQ(unit_factors(british), 9);

  alloc_movement_work();
  reset_movement_selection();
  alloc_combat_record();
  set_mode(MODE_COMBAT, SUB_COMBAT_MISSIONS);
  click(BREMEN_X, BREMEN_Y);
  keys("o");  // Sea Transport
  click(KIEL_X, KIEL_Y);  // the port it sails for
  click(POINT_X, POINT_Y);  // the route, hex by hex
  click(KIEL_X, KIEL_Y);
  keys("y");  // it has called at every port
  replay();
  ASSERT_TRUE(unit_in_hex(fleet, KIEL_X, KIEL_Y));
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_LOAD) << message_line_text;
  keys("d");  // nobody moves to the port first
  click(BREMEN_X, BREMEN_Y);  // the air unit boards
  click(BREMEN_X, BREMEN_Y);  // and the infantry
  replay();
  const naval_path_rec* convoy = movement_work()->current_path;
  ASSERT_NE(convoy, nullptr);
  ASSERT_EQ(convoy->carried_factors, 4);
  ASSERT_EQ(convoy->air_aboard, 3);
  keys("ddy");  // the convoy is complete; the missions are over
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_DEFENDER_DAS) << message_line_text;

  hull_fleet_intercepts(KIEL_X, KIEL_Y, POINT_X, POINT_Y);
  ASSERT_NE(movement_work()->design_interception, nullptr);
  ASSERT_EQ(movement_work()->design_interception->naval_force, british);
  // The group reaches its point; at sea the British score 1 + 6, the
  // Germans 2 + 1: the convoy loses 4 naval factors.
  const int rolls[] = {1, 6, 1};
  script_die_rolls(rolls, 3);
  keys("dy");  // Implement this Interception?
  keys("d");   // the defender's air step is over
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_COUNTER_INTERCEPT);
  keys("dno");  // no counter-interception; no break off; the sea fight seen
  keys("o");    // 2 factors must be eliminated
  keys("+d");   // the air pays 1 of them
  replay();

  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  int air_factors = 0, naval_factors = 0;
  for (const stack_rec* u = hex_at(BREMEN_X, BREMEN_Y).units; u; u = u->next) {
    EXPECT_EQ(u->nationality, NATION_GERMANY);
    EXPECT_NE(u->kind, KIND_GROUND) << "the infantry was lost";
    (u->kind == KIND_AIR ? air_factors : naval_factors) += unit_factors(u);
  }
  EXPECT_EQ(air_factors, 2) << "the air unit came back a factor smaller";
  // What a broken fleet keeps comes from the force pool.
  EXPECT_TRUE(naval_factors >= 1 && naval_factors <= 5) << naval_factors << " factors: the convoy is home";
  EXPECT_EQ(hex_at(KIEL_X, KIEL_Y).units, nullptr) << "nothing reached Kiel";
  EXPECT_FALSE(unit_in_hex(ground, BREMEN_X, BREMEN_Y));
  EXPECT_EQ(naval_factors_at(HULL_X, HULL_Y, NATION_BRITAIN), 7) << "the British fleet is home";
}

// Portsmouth, a beach, is guarded by a British 9-factor fleet and holds no
// army: the invasion is offered an airborne drop to negate the fleet. The
// German airborne unit in Amsterdam drops on Portsmouth, the British fleet
// is driven to another port and the beach taken, and the mission goes on:
// the fleet sails there and the troops of Bremen board.
TEST_F(invasion_play, AnAirborneDropNegatesTheNineFactorFleetGuardingTheBeach) {
  constexpr int PORTSMOUTH_X = 11, PORTSMOUTH_Y = 11;
  constexpr int AMSTERDAM_X = 15, AMSTERDAM_Y = 10;
  stack_rec* guard = take_pool_unit(NATION_BRITAIN, KIND_NAVAL);
  ASSERT_NE(guard, nullptr);
  ASSERT_EQ(unit_factors(guard), 9);
  place_unit_in_hex(guard, PORTSMOUTH_X, PORTSMOUTH_Y);
  set_hex_controller(hex_at(AMSTERDAM_X, AMSTERDAM_Y), NATION_GERMANY);  // the Netherlands taken
  stack_rec* airborne = place_ground(AMSTERDAM_X, AMSTERDAM_Y, NATION_GERMANY, CATEGORY_AIRBORNE);
  stack_rec* invader = place_ground(BREMEN_X, BREMEN_Y, NATION_GERMANY, CATEGORY_INFANTRY);
  stack_rec* fleet = take_pool_unit(NATION_GERMANY, KIND_NAVAL);
  ASSERT_TRUE(airborne && invader && fleet);
  place_unit_in_hex(fleet, BREMEN_X, BREMEN_Y);

  choose_invasion_from_bremen(PORTSMOUTH_X, PORTSMOUTH_Y);
  keys("y");  // Do you wish to airborne drop to negate the 9-factor fleet?
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_FLEET_AIRDROP) << message_line_text;
  EXPECT_STREQ(message_line_text, "Select an airborne unit to drop on the enemy fleet.\n");  // line 10 of mess.txt
  EXPECT_EQ(movement_work()->current_path, nullptr) << "no route before the drop";

  click(AMSTERDAM_X, AMSTERDAM_Y);  // the airborne unit drops at once
  replay();
  EXPECT_TRUE(unit_in_hex(airborne, PORTSMOUTH_X, PORTSMOUTH_Y));
  EXPECT_FALSE(unit_in_hex(guard, PORTSMOUTH_X, PORTSMOUTH_Y)) << "the fleet is negated";
  bool in_friendly_port = false;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      in_friendly_port = in_friendly_port || (unit_in_hex(guard, x, y) && (hex_at(x, y).terrain_word & HEX_PORT) &&
                                              hex_friendly_to_nation(NATION_BRITAIN, x, y));
  EXPECT_TRUE(in_friendly_port) << "driven to a port of Britain or its allies";
  EXPECT_EQ(hex_controller(hex_at(PORTSMOUTH_X, PORTSMOUTH_Y)), NATION_GERMANY);
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);
  const movement_work_rec& work = *movement_work();
  EXPECT_EQ(work.selected_unit, fleet) << "the invasion fleet's mission goes on";
  ASSERT_NE(work.current_path, nullptr);
  EXPECT_EQ(work.current_x, PORTSMOUTH_X);
  EXPECT_EQ(work.current_y, PORTSMOUTH_Y);
  EXPECT_STREQ(message_line_text, "Plot the convoy's route hex by hex from its port.\n");  // line 11 of mess.txt

  click(PORTSMOUTH_X, PORTSMOUTH_Y);  // the route there, found and sailed
  replay();
  EXPECT_TRUE(unit_in_hex(fleet, PORTSMOUTH_X, PORTSMOUTH_Y));
  click(BREMEN_X, BREMEN_Y);  // the troops board
  replay();
  EXPECT_EQ(invader->mission, MISSION_INVADER);
  EXPECT_TRUE(hex_has_invasion_force(PORTSMOUTH_X, PORTSMOUTH_Y));
  // The convoy called off, its troops put back ashore, before the test ends
  // with the invasion unfought.
  for (naval_path_rec* route = movement_work()->path_list; route; route = route->next)
    if (route->carried_units) {
      abort_naval_transport(route);
      break;
    }
  EXPECT_TRUE(unit_in_hex(invader, BREMEN_X, BREMEN_Y));
}

}  // namespace
