// Naval missions on the 1939 map: a convoy chosen, routed and boarded by
// clicks with its capacity and refusals, its cargo landed at the end of the
// route and its fleets home again; an invasion's troops aboard, its shore
// bombardment and its landing on the beach.
#include <gtest/gtest.h>

#include <utility>

#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/rules/north_africa.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/combat_sequence.h"
#include "operations/naval/naval_missions.h"
#include "operations/naval/naval_path_search.h"
#include "operations/naval/naval_paths.h"
#include "operations/naval/sea_areas.h"
#include "tests/support/catalogue_units.h"
#include "tests/support/game_harness.h"
#include "tests/support/naval_war.h"
#include "tests/support/pool_deployment.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

namespace {

constexpr int PLYMOUTH_X = 10, PLYMOUTH_Y = 10;
constexpr int PORTSMOUTH_X = 11, PORTSMOUTH_Y = 11;
constexpr int LIVERPOOL_X = 10, LIVERPOOL_Y = 7;
constexpr int BREMEN_X = 17, BREMEN_Y = 10;
constexpr int ESSEX_X = 13, ESSEX_Y = 10;  // a British beach
constexpr int BOX_FLEET_X = 0, BOX_FLEET_Y = 2;
// Where the mission dialog shows its second choice, Invasion.
constexpr int INVASION_CHOICE_X = 315, INVASION_CHOICE_Y = 243;

class NavalMissionsPlay : public game_test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(start_naval_war_1939());
    reset_movement_selection();
    set_mode(MODE_COMBAT, SUB_COMBAT_MISSIONS);
    replaying_input = 1;
  }
  void TearDown() override {
    replaying_input = 0;
    free_naval_routes();
    game_test::TearDown();
  }
  // The mission click as the step hands it on, the dialog answered by the
  // queued input.
  void click(int x, int y) {
    naval_mission_click(x, y);
    clear_input_queue();
  }
  // The route to the destination found as a distant click finds it, each of
  // its hexes clicked in turn; a transport's question on arrival is answered
  // by the key given (none: nobody answers it).
  void sail(int nation, int x1, int y1, int x2, int y2, char answer = 0) {
    ASSERT_EQ(plot_naval_path(nation, x1, y1, x2, y2), 1);
    int xs[NAVAL_PATH_POINTS], ys[NAVAL_PATH_POINTS], n = 0;
    for (const input_event_rec* e = input_queue; e && n < NAVAL_PATH_POINTS; e = e->next) {
      xs[n] = e->x;
      ys[n++] = e->y;
    }
    clear_input_queue();
    if (answer) queue_key(answer, 0);
    for (int i = 0; i < n; ++i) naval_mission_click(xs[i], ys[i]);
    clear_input_queue();
  }
};

TEST_F(NavalMissionsPlay, AConvoyCarriesTwoFactorsPerNavalFactorAndLandsThem) {
  phasing_side = SIDE_ALLIES;
  stack_rec* second = pool_unit_at(NATION_BRITAIN, KIND_GROUND, PORTSMOUTH_X, PORTSMOUTH_Y);
  stack_rec* first = pool_unit_at(NATION_BRITAIN, KIND_GROUND, PORTSMOUTH_X, PORTSMOUTH_Y);
  stack_rec* fleet = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, PORTSMOUTH_X, PORTSMOUTH_Y);
  ASSERT_TRUE(fleet && first && second);
  const int f1 = unit_factors(first), f2 = unit_factors(second);
  ASSERT_EQ(unit_factors(fleet), 9);
  ASSERT_TRUE(2 * f1 <= 9 && 2 * (f1 + f2) > 9) << f1 << " and " << f2 << " factors";

  queue_key('o', 0);  // Sea Transport, the preset choice
  click(PORTSMOUTH_X, PORTSMOUTH_Y);
  ASSERT_EQ(fleet->mission, MISSION_SEA_TRANSPORT);
  click(PORTSMOUTH_X + 20, PORTSMOUTH_Y);  // far inland: no port
  EXPECT_EQ(movement_work()->current_path, nullptr);
  click(PLYMOUTH_X, PLYMOUTH_Y);
  ASSERT_NE(movement_work()->current_path, nullptr);
  sail(NATION_BRITAIN, PORTSMOUTH_X, PORTSMOUTH_Y, PLYMOUTH_X, PLYMOUTH_Y, 'y');
  ASSERT_TRUE(unit_in_hex(fleet, PLYMOUTH_X, PLYMOUTH_Y));
  EXPECT_EQ(fleet->used, USE_USED);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_LOAD);
  const naval_path_rec* convoy = movement_work()->current_path;
  ASSERT_NE(convoy, nullptr);
  EXPECT_EQ(convoy->naval_factors, 9);

  click(PORTSMOUTH_X, PORTSMOUTH_Y);  // the first fits two naval factors a factor
  EXPECT_EQ(convoy->carried_factors, f1);
  EXPECT_EQ(first->movement_used, 1) << "boarding costs a movement point";
  click(PORTSMOUTH_X, PORTSMOUTH_Y);  // both would need more than the fleet's 9
  EXPECT_EQ(convoy->carried_factors, f1);
  EXPECT_TRUE(unit_in_hex(second, PORTSMOUTH_X, PORTSMOUTH_Y));

  land_sea_transports(MISSION_SEA_TRANSPORT);
  EXPECT_TRUE(unit_in_hex(first, PLYMOUTH_X, PLYMOUTH_Y));
  EXPECT_EQ(first->mission, MISSION_TRANSPORTED);
  EXPECT_EQ(first->origin_x, PLYMOUTH_X);
  EXPECT_TRUE(unit_in_hex(fleet, PORTSMOUTH_X, PORTSMOUTH_Y)) << "the fleet sails back to its port";
  EXPECT_EQ(fleet->mission, MISSION_NONE);
  EXPECT_EQ(movement_work()->path_list, nullptr);
}

// A transport reaching its destination is asked whether it has called at
// every port of embarkation: No lets it sail on to another port and back,
// and the units of that port then board; a computer-run side says yes.
// The US Box's fleets sail only when no port on the Atlantic front is left
// to the Western Allies: then a sea transport from the Box is the way over.
TEST_F(NavalMissionsPlay, TheUsBoxFleetSailsOnlyWithNoWesternAlliedPortLeft) {
  for (bool ports_lost : {false, true}) {
    SCOPED_TRACE(ports_lost ? "every Atlantic port German" : "Britain's ports Allied");
    phasing_side = SIDE_ALLIES;
    nation_table[NATION_USA].setup_order = ORDER_ALLIED_MAJOR;  // the USA in the war
    reset_movement_selection();
    if (ports_lost)
      for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
          hex_rec& h = hex_at(x, y);
          if ((h.terrain_word & HEX_PORT) && (hex_land_fronts(h) & FRONT_WEST)) set_hex_controller(h, NATION_GERMANY);
        }
    stack_rec* fleet = ports_lost ? hex_at(BOX_FLEET_X, BOX_FLEET_Y).units
                                  : pool_unit_at(NATION_USA, KIND_NAVAL, BOX_FLEET_X, BOX_FLEET_Y);
    ASSERT_NE(fleet, nullptr);
    queue_key('o', 0);  // Sea Transport, the preset choice
    click(BOX_FLEET_X, BOX_FLEET_Y);
    EXPECT_EQ(movement_work()->selected_unit == fleet, ports_lost);
    EXPECT_EQ(fleet->mission, ports_lost ? MISSION_SEA_TRANSPORT : MISSION_NONE);
  }
}

TEST_F(NavalMissionsPlay, ATransportCallsAtFurtherPortsUntilThePlayerSaysItHasCalledAtAll) {
  phasing_side = SIDE_ALLIES;
  stack_rec* fleet = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, PORTSMOUTH_X, PORTSMOUTH_Y);
  stack_rec* waiting = pool_unit_at(NATION_BRITAIN, KIND_GROUND, LIVERPOOL_X, LIVERPOOL_Y);
  ASSERT_TRUE(fleet && waiting);
  queue_key('o', 0);  // Sea Transport
  click(PORTSMOUTH_X, PORTSMOUTH_Y);
  click(PLYMOUTH_X, PLYMOUTH_Y);
  const naval_path_rec* convoy = movement_work()->current_path;
  ASSERT_NE(convoy, nullptr);

  sail(NATION_BRITAIN, PORTSMOUTH_X, PORTSMOUTH_Y, PLYMOUTH_X, PLYMOUTH_Y, 'n');
  ASSERT_TRUE(unit_in_hex(fleet, PLYMOUTH_X, PLYMOUTH_Y));
  EXPECT_EQ(movement_work()->current_path, convoy) << "the path goes on";
  EXPECT_EQ(movement_work()->selected_unit, fleet);
  EXPECT_EQ(movement_work()->path_list, nullptr);
  EXPECT_EQ(fleet->used, USE_NONE);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);

  sail(NATION_BRITAIN, PLYMOUTH_X, PLYMOUTH_Y, LIVERPOOL_X, LIVERPOOL_Y);
  ASSERT_TRUE(unit_in_hex(fleet, LIVERPOOL_X, LIVERPOOL_Y));
  EXPECT_EQ(movement_work()->current_path, convoy);
  sail(NATION_BRITAIN, LIVERPOOL_X, LIVERPOOL_Y, PLYMOUTH_X, PLYMOUTH_Y, 'y');
  ASSERT_TRUE(unit_in_hex(fleet, PLYMOUTH_X, PLYMOUTH_Y));
  EXPECT_EQ(movement_work()->path_list, convoy) << "finished at the second arrival";
  EXPECT_EQ(fleet->used, USE_USED);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_LOAD);

  click(LIVERPOOL_X, LIVERPOOL_Y);  // a port the fleet called at
  EXPECT_EQ(convoy->carried_factors, unit_factors(waiting));
  EXPECT_FALSE(unit_in_hex(waiting, LIVERPOOL_X, LIVERPOOL_Y));
  free_unit_list(convoy->carried_units);  // never landed: off the map
}

TEST_F(NavalMissionsPlay, AComputerRunTransportHasCalledAtEveryPortWhenItArrives) {
  phasing_side = SIDE_ALLIES;
  computer_control = SIDE_ALLIES;
  stack_rec* fleet = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, PORTSMOUTH_X, PORTSMOUTH_Y);
  ASSERT_NE(fleet, nullptr);
  queue_key('o', 0);
  click(PORTSMOUTH_X, PORTSMOUTH_Y);
  click(PLYMOUTH_X, PLYMOUTH_Y);
  sail(NATION_BRITAIN, PORTSMOUTH_X, PORTSMOUTH_Y, PLYMOUTH_X, PLYMOUTH_Y);
  EXPECT_NE(movement_work()->path_list, nullptr);
  EXPECT_EQ(fleet->used, USE_USED);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_LOAD);
}

// A second fleet of the port joins the transport and loading begins; a
// German unit that would take Germany past what it can supply in Africa is
// refused, and calling the transport off sends both fleets home unused.
TEST_F(NavalMissionsPlay, AGermanConvoyToAfricaCalledOffAtTheSupplyLimitSailsHome) {
  constexpr int NAPLES_X = 19, NAPLES_Y = 25;
  constexpr int TRIPOLI_X = 18, TRIPOLI_Y = 34;
  phasing_side = SIDE_AXIS;
  nation_table[NATION_GERMANY].option_med = OPTION_OFFENSIVE;
  ASSERT_EQ(hex_at(NAPLES_X, NAPLES_Y).units, nullptr);
  for (auto [x, y] : {std::pair{NAPLES_X, NAPLES_Y}, std::pair{TRIPOLI_X, TRIPOLI_Y}})
    set_hex_controller(hex_at(x, y), NATION_GERMANY);
  stack_rec* troops = pool_unit_at(NATION_GERMANY, KIND_GROUND, NAPLES_X, NAPLES_Y);
  stack_rec* second = pool_unit_at(NATION_GERMANY, KIND_NAVAL, NAPLES_X, NAPLES_Y);
  stack_rec* first = pool_unit_at(NATION_GERMANY, KIND_NAVAL, NAPLES_X, NAPLES_Y);
  ASSERT_TRUE(troops && first && second);
  // Germans already in Africa: these troops would go past the limit.
  while (german_factors_in_africa() + unit_factors(troops) <= africa_limit_left())
    ASSERT_NE(pool_unit_at(NATION_GERMANY, KIND_GROUND, TRIPOLI_X, TRIPOLI_Y), nullptr);
  const int in_africa = german_factors_in_africa();

  queue_key('o', 0);  // Sea Transport
  click(NAPLES_X, NAPLES_Y);
  click(TRIPOLI_X, TRIPOLI_Y);
  ASSERT_NE(movement_work()->current_path, nullptr) << message_line_text;
  sail(NATION_GERMANY, NAPLES_X, NAPLES_Y, TRIPOLI_X, TRIPOLI_Y, 'y');
  ASSERT_TRUE(unit_in_hex(first, TRIPOLI_X, TRIPOLI_Y));
  EXPECT_STREQ(message_line_text, "Select a fleet from the same embarkation port to join the convoy");
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);
  click(NAPLES_X, NAPLES_Y);
  EXPECT_TRUE(unit_in_hex(second, TRIPOLI_X, TRIPOLI_Y)) << "the second fleet joined the convoy";
  EXPECT_EQ(second->used, USE_USED);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_LOAD) << "the convoy is whole: loading begins";
  naval_path_rec* convoy = movement_work()->current_path;
  ASSERT_NE(convoy, nullptr);
  EXPECT_EQ(convoy->naval_factors, unit_factors(first) + unit_factors(second));

  finish_sea_transport_moves();  // the loading step's Done: the troops board
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);
  queue_key('y', 0);  // Hex is at stacking limits, do you wish to abort transport?
  click(NAPLES_X, NAPLES_Y);
  EXPECT_TRUE(unit_in_hex(troops, NAPLES_X, NAPLES_Y)) << "the troops stay ashore";
  EXPECT_EQ(german_factors_in_africa(), in_africa);
  for (const stack_rec* fleet : {first, second}) {
    EXPECT_TRUE(unit_in_hex(fleet, NAPLES_X, NAPLES_Y)) << "the fleets sail home";
    EXPECT_EQ(fleet->used, USE_NONE) << "and may sail again";
    EXPECT_EQ(fleet->movement_used, 0);
    EXPECT_EQ(fleet->mission, MISSION_NONE);
  }
  EXPECT_EQ(movement_work()->current_path, nullptr);
  EXPECT_EQ(movement_work()->path_list, nullptr);
  EXPECT_STREQ(message_line_text, "Select air/naval unit for Offensive Mission, then (if air) Select its target hex");
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);
}

TEST_F(NavalMissionsPlay, AnInvasionCarriesThreeFactorsPerNavalFactorBombardsAndLands) {
  phasing_side = SIDE_AXIS;
  // A single factor more than three naval factors a factor allow: two a
  // factor would still carry it.
  stack_rec* second = place_ground_of_factors(BREMEN_X, BREMEN_Y, NATION_GERMANY, CATEGORY_INFANTRY, 1);
  stack_rec* first = pool_unit_at(NATION_GERMANY, KIND_GROUND, BREMEN_X, BREMEN_Y);
  stack_rec* fleet = pool_unit_at(NATION_GERMANY, KIND_NAVAL, BREMEN_X, BREMEN_Y);
  ASSERT_TRUE(fleet && first && second);
  const int f1 = unit_factors(first), f2 = unit_factors(second), naval = unit_factors(fleet);
  ASSERT_TRUE(3 * f1 <= naval && 3 * (f1 + f2) > naval && 2 * (f1 + f2) <= naval) << naval << ": " << f1 << " and " << f2 << " factors";

  queue_mouse_click(1, 1, INVASION_CHOICE_X, INVASION_CHOICE_Y);
  queue_key('o', 0);
  click(BREMEN_X, BREMEN_Y);
  ASSERT_EQ(fleet->mission, MISSION_INVASION);
  click(PLYMOUTH_X, PLYMOUTH_Y);  // a port, but no beach
  EXPECT_EQ(movement_work()->current_path, nullptr);
  click(ESSEX_X, ESSEX_Y);
  ASSERT_NE(movement_work()->current_path, nullptr);
  sail(NATION_GERMANY, BREMEN_X, BREMEN_Y, ESSEX_X, ESSEX_Y);
  ASSERT_TRUE(unit_in_hex(fleet, ESSEX_X, ESSEX_Y));
  EXPECT_STREQ(message_line_text, "Choose ground units to use for invasion");

  click(ESSEX_X, ESSEX_Y);  // troops board only in the port the fleet left
  EXPECT_EQ(movement_work()->current_path->carried_factors, 0);
  click(BREMEN_X, BREMEN_Y);
  EXPECT_EQ(movement_work()->current_path->carried_factors, f1);
  EXPECT_EQ(first->mission, MISSION_INVADER) << "aboard, an invader carries its mark";
  click(BREMEN_X, BREMEN_Y);
  EXPECT_STREQ(message_line_text, "There are not enough fleet factors in the convoy to carry this unit");
  EXPECT_TRUE(unit_in_hex(second, BREMEN_X, BREMEN_Y));
  EXPECT_TRUE(hex_has_invasion_force(ESSEX_X, ESSEX_Y));
  EXPECT_EQ(shore_bombardment_factors(ESSEX_X, ESSEX_Y), (naval - 3 * f1) / 3);

  EXPECT_EQ(complete_naval_mission_path(), 1);  // the missions step's Done
  EXPECT_EQ(movement_work()->current_path, nullptr);
  EXPECT_EQ(land_invaders(ESSEX_X, ESSEX_Y), 1);
  EXPECT_TRUE(unit_in_hex(first, ESSEX_X, ESSEX_Y));
  EXPECT_TRUE(hex_has_seaborne_invaders(ESSEX_X, ESSEX_Y));
  EXPECT_FALSE(hex_has_invasion_force(ESSEX_X, ESSEX_Y)) << "all landed";
  return_invasion_fleets(ESSEX_X, ESSEX_Y);
  EXPECT_TRUE(unit_in_hex(fleet, BREMEN_X, BREMEN_Y));
  EXPECT_EQ(movement_work()->path_list, nullptr);
}

// An invasion lands on a beach or an island, and at three named hexes
// whatever their landform, Leningrad among them; a clear Soviet coast on
// the same sea is refused.
TEST_F(NavalMissionsPlay, AnInvasionTakesLeningradButNotAClearCoast) {
  constexpr int LENINGRAD_X = 29, LENINGRAD_Y = 3;
  phasing_side = SIDE_AXIS;
  put_at_war(NATION_USSR, NATION_GERMANY);
  nation_table[NATION_GERMANY].option_east = OPTION_OFFENSIVE;
  int port_x = -1, port_y = -1, coast_x = -1, coast_y = -1;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      if (!hex_on_map(x, y) || !hexes_share_sea_area(x, y, LENINGRAD_X, LENINGRAD_Y)) continue;
      if (port_x < 0 && (h.terrain_word & HEX_PORT) && hex_controller(h) == NATION_GERMANY && !h.units) {
        port_x = x;
        port_y = y;
      }
      if (coast_x < 0 && hex_landform(h) == LAND_CLEAR && hex_controller(h) == NATION_USSR &&
          (hex_land_fronts(h) & FRONT_EAST) && (x != LENINGRAD_X || y != LENINGRAD_Y)) {
        coast_x = x;
        coast_y = y;
      }
    }
  ASSERT_GE(port_x, 0) << "a German port on Leningrad's sea";
  ASSERT_GE(coast_x, 0) << "a clear Soviet coast on that sea";
  stack_rec* fleet = pool_unit_at(NATION_GERMANY, KIND_NAVAL, port_x, port_y);
  ASSERT_NE(fleet, nullptr);
  queue_mouse_click(1, 1, INVASION_CHOICE_X, INVASION_CHOICE_Y);
  queue_key('o', 0);
  click(port_x, port_y);
  ASSERT_EQ(fleet->mission, MISSION_INVASION);
  click(coast_x, coast_y);
  EXPECT_EQ(movement_work()->current_path, nullptr) << "a clear coast at " << coast_x << "," << coast_y;
  click(LENINGRAD_X, LENINGRAD_Y);
  EXPECT_NE(movement_work()->current_path, nullptr) << message_line_text;
  delete_naval_path(std::exchange(movement_work()->current_path, nullptr));  // never plotted on
}

}  // namespace
