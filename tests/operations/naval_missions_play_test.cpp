// Naval missions on the 1939 map: a convoy chosen, routed and boarded by
// clicks with its capacity and refusals, its cargo landed at the end of the
// route and its fleets home again; an invasion's troops aboard, its shore
// bombardment and its landing on the beach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/rules/north_africa.h"
#include "model/state/alliances.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/combat_sequence.h"
#include "operations/ground/control_snapshot.h"
#include "operations/naval/naval_missions.h"
#include "operations/naval/naval_path_search.h"
#include "operations/naval/naval_paths.h"
#include "operations/naval/sea_areas.h"
#include "tests/support/catalogue_units.h"
#include "tests/support/game_harness.h"
#include "tests/support/message_line_log.h"
#include "tests/support/naval_war.h"
#include "tests/support/pool_deployment.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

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
  // The mission the dialog that picking a fleet opens is answered with.
  static void queue_mission(int mission) {
    if (mission == MISSION_INVASION) queue_mouse_click(1, 1, INVASION_CHOICE_X, INVASION_CHOICE_Y);
    queue_key('o', 0);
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

// The cells of the US Box are one port: with a second fleet left in the
// Box, a click on an empty cell of it says the convoy is whole, and loading
// begins.
TEST_F(NavalMissionsPlay, AnEmptyCellOfTheUsBoxSaysTheBoxConvoyIsWhole) {
  constexpr int GIBRALTAR_X = 4, GIBRALTAR_Y = 26;
  constexpr int EMPTY_CELL_X = 1, EMPTY_CELL_Y = 2;
  constexpr int OUT_X = 0, OUT_Y = 30;  // off Morocco, where a fleet may leave the Box
  phasing_side = SIDE_ALLIES;
  nation_table[NATION_USA].setup_order = ORDER_ALLIED_MAJOR;  // the USA in the war
  make_allies(NATION_USA, NATION_BRITAIN);
  nation_table[NATION_USA].option_med = OPTION_OFFENSIVE;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      hex_rec& h = hex_at(x, y);
      if ((h.terrain_word & HEX_PORT) && (hex_land_fronts(h) & FRONT_WEST)) set_hex_controller(h, NATION_GERMANY);
    }
  stack_rec* staying = pool_unit_at(NATION_USA, KIND_NAVAL, BOX_FLEET_X, BOX_FLEET_Y);
  stack_rec* fleet = pool_unit_at(NATION_USA, KIND_NAVAL, BOX_FLEET_X, BOX_FLEET_Y);
  ASSERT_TRUE(staying && fleet);
  ASSERT_EQ(hex_at(EMPTY_CELL_X, EMPTY_CELL_Y).units, nullptr);
  queue_key('o', 0);  // Sea Transport
  click(BOX_FLEET_X, BOX_FLEET_Y);
  ASSERT_EQ(movement_work()->selected_unit, fleet) << message_line_text;
  click(GIBRALTAR_X, GIBRALTAR_Y);
  ASSERT_NE(movement_work()->current_path, nullptr) << message_line_text;
  click(OUT_X, OUT_Y);
  ASSERT_TRUE(unit_in_hex(fleet, OUT_X, OUT_Y)) << message_line_text;
  sail(NATION_USA, OUT_X, OUT_Y, GIBRALTAR_X, GIBRALTAR_Y, 'y');
  ASSERT_TRUE(unit_in_hex(fleet, GIBRALTAR_X, GIBRALTAR_Y));
  EXPECT_STREQ(message_line_text, "Select a fleet from the same embarkation port to join the convoy");

  click(EMPTY_CELL_X, EMPTY_CELL_Y);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_LOAD);
  EXPECT_EQ(movement_work()->chosen_fronts, 1);
  EXPECT_TRUE(unit_in_hex(staying, BOX_FLEET_X, BOX_FLEET_Y)) << "the other fleet stays in the Box";
  EXPECT_EQ(staying->used, USE_NONE);
  EXPECT_EQ(movement_work()->current_path->naval_factors, unit_factors(fleet));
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

// Boarding a sea transport costs an army a movement point, and two more for
// each of the boarding port and the port the fleet sailed from that lies in
// an enemy armour zone. The convoy sails from Portsmouth and calls at
// Liverpool, where British armour boards: a point short of the cost it is
// refused, with the cost exactly left it boards and has spent its movement.
TEST_F(NavalMissionsPlay, BoardingCostsTwoMoreForEachPortInAnEnemyArmourZone) {
  // German armour on a land hex beside the port.
  const auto armour_beside = [](int x, int y) {
    for (int d = 1; d <= 6; ++d) {
      if (!((hex_land_sides(hex_at(x, y)) >> (d - 1)) & 1)) continue;
      int nx = x, ny = y;
      hex_neighbour(nx, ny, d);
      stack_rec* armour = place_ground(nx, ny, NATION_GERMANY, CATEGORY_ARMOR);
      ASSERT_NE(armour, nullptr);
      armour->controller = NATION_GERMANY;
      return;
    }
    FAIL() << "no land beside " << x << "," << y;
  };
  const struct {
    const char* situation;
    bool beside_boarding_port, beside_fleet_start;
    int cost;
  } rows[] = {
      {"no enemy armour near", false, false, 1},
      {"German armour beside Liverpool", true, false, 3},
      {"German armour beside Portsmouth", false, true, 3},
      {"German armour beside both", true, true, 5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.situation);
    TearDown();
    SetUp();
    destroy_window(WIN_MESSAGE_LINE);
    record_message_lines();
    phasing_side = SIDE_ALLIES;
    if (row.beside_boarding_port) {
      ASSERT_NO_FATAL_FAILURE(armour_beside(LIVERPOOL_X, LIVERPOOL_Y));
    }
    if (row.beside_fleet_start) {
      ASSERT_NO_FATAL_FAILURE(armour_beside(PORTSMOUTH_X, PORTSMOUTH_Y));
    }
    stack_rec* army = place_ground(LIVERPOOL_X, LIVERPOOL_Y, NATION_BRITAIN, CATEGORY_ARMOR);
    stack_rec* fleet = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, PORTSMOUTH_X, PORTSMOUTH_Y);
    ASSERT_TRUE(army && fleet);
    const int allowance = army->type->movement;
    ASSERT_GE(allowance, 4) << "enough to tell a cost of 4 from 5";
    ASSERT_LE(2 * unit_factors(army), unit_factors(fleet)) << "room aboard";
    queue_key('o', 0);  // Sea Transport
    click(PORTSMOUTH_X, PORTSMOUTH_Y);
    click(PLYMOUTH_X, PLYMOUTH_Y);
    naval_path_rec* convoy = movement_work()->current_path;
    ASSERT_NE(convoy, nullptr) << message_line_text;
    sail(NATION_BRITAIN, PORTSMOUTH_X, PORTSMOUTH_Y, PLYMOUTH_X, PLYMOUTH_Y, 'n');
    sail(NATION_BRITAIN, PLYMOUTH_X, PLYMOUTH_Y, LIVERPOOL_X, LIVERPOOL_Y);
    sail(NATION_BRITAIN, LIVERPOOL_X, LIVERPOOL_Y, PLYMOUTH_X, PLYMOUTH_Y, 'y');
    ASSERT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_LOAD);
    finish_sea_transport_moves();  // nobody moves to a port first

    if (row.cost > 1) {
      army->movement_used = static_cast<std::int16_t>(allowance - row.cost + 1);
      shown_lines.clear();
      click(LIVERPOOL_X, LIVERPOOL_Y);
      EXPECT_TRUE(unit_in_hex(army, LIVERPOOL_X, LIVERPOOL_Y)) << "a point short of the cost";
      EXPECT_NE(std::find(shown_lines.begin(), shown_lines.end(), error_line(95)), shown_lines.end());
      EXPECT_EQ(convoy->carried_factors, 0);
    }
    if (row.cost <= allowance) {
      army->movement_used = static_cast<std::int16_t>(allowance - row.cost);
      click(LIVERPOOL_X, LIVERPOOL_Y);
      EXPECT_FALSE(unit_in_hex(army, LIVERPOOL_X, LIVERPOOL_Y)) << "the cost exactly left";
      EXPECT_EQ(convoy->carried_factors, unit_factors(army));
      EXPECT_EQ(army->movement_used, allowance);
    }
    free_unit_list(std::exchange(convoy->carried_units, nullptr));  // never landed: off the map
  }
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

std::vector<const stack_rec*> units_in(int x, int y) {
  std::vector<const stack_rec*> units;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) units.push_back(u);
  return units;
}

// Each click of the offensive missions step that a rule turns down, at the
// stage of the mission where a player meets it: picking the fleet, naming
// its destination, more fleets of its port joining the convoy, and the
// units boarding it. The refused click says why and leaves everything as it
// was: the fleet, the convoy, what it carries and every unit in its hex;
// only the enemy 9-factor fleet's refusal calls the fleet's mission off.
TEST_F(NavalMissionsPlay, EveryRefusalSaysWhyAndLeavesTheMissionAsItWas) {
  constexpr int FRENCH_PORT_X = 11, FRENCH_PORT_Y = 12;  // across the Channel from Portsmouth
  constexpr int SEA_X = 9, SEA_Y = 11;                   // the sea off Plymouth, on the convoy's route
  constexpr int CORNWALL_X = 10, CORNWALL_Y = 11;         // the coast the convoy's route crosses, no port
  constexpr int DUTCH_PORT_X = 15, DUTCH_PORT_Y = 10;
  constexpr int PARIS_X = 13, PARIS_Y = 14;
  constexpr int DENMARK = 9, FINLAND = 10, TURKEY = 19;
  enum class stage { fleet, destination, convoy, boarding };
  struct hex {
    int x, y;
  };
  struct refusal_row {
    const char* situation;
    int side;
    int fleet_nation;
    hex port;
    int mission;
    hex destination;
    stage at;                       // the stage of the mission the refused click comes in
    std::function<void()> arrange;  // before the fleet, which then stands on top of its port
    hex refused;
    std::string message;
    char answer = 0;  // the key for the question the click asks
  };
  // A unit of the nation, stood on top of the hex, that fails the test when
  // the catalogue has none.
  const auto unit_at = [](int x, int y, int nation, int category, int controller) {
    stack_rec* u = place_ground(x, y, nation, category);
    EXPECT_NE(u, nullptr);
    if (u) u->controller = static_cast<std::uint8_t>(controller);
    return u;
  };
  const auto british_in_portsmouth = [&] {
    return unit_at(PORTSMOUTH_X, PORTSMOUTH_Y, NATION_BRITAIN, CATEGORY_INFANTRY, NATION_BRITAIN);
  };
  const auto german_in_bremen = [&] {
    return unit_at(BREMEN_X, BREMEN_Y, NATION_GERMANY, CATEGORY_INFANTRY, NATION_GERMANY);
  };
  const auto british_nine_in_portsmouth = [] {
    stack_rec* fleet = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, PORTSMOUTH_X, PORTSMOUTH_Y);
    ASSERT_EQ(unit_factors(fleet), 9);
  };
  const auto nothing = [] {};
  const hex portsmouth{PORTSMOUTH_X, PORTSMOUTH_Y}, plymouth{PLYMOUTH_X, PLYMOUTH_Y}, bremen{BREMEN_X, BREMEN_Y},
      essex{ESSEX_X, ESSEX_Y}, no_destination{0, 0};
  const int transport = MISSION_SEA_TRANSPORT, invasion = MISSION_INVASION;
  const refusal_row rows[] = {
      // Picking the fleet.
      {"a German fleet in the Allied turn", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, no_destination,
       stage::fleet, [] { pool_unit_at(NATION_GERMANY, KIND_NAVAL, BREMEN_X, BREMEN_Y); }, bremen,
       "You may Select only an Allied unit"},
      {"a British fleet in Norway's sub-turn", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, no_destination,
       stage::fleet,
       open_norways_subturn,
       portsmouth, "You can only move Norway units!"},
      {"a fleet that has sailed a mission this turn", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport,
       no_destination, stage::fleet,
       [] { pool_unit_at(NATION_BRITAIN, KIND_NAVAL, PLYMOUTH_X, PLYMOUTH_Y)->used = USE_USED; }, plymouth,
       error_line(75)},
      {"a French fleet with Paris lost", SIDE_ALLIES, NATION_FRANCE, {FRENCH_PORT_X, FRENCH_PORT_Y}, transport,
       no_destination, stage::fleet,
       [] {
         set_hex_controller(hex_at(PARIS_X, PARIS_Y), NATION_GERMANY);
         nation_table[NATION_FRANCE].status = STATUS_CAPITAL_LOST;
       },
       {FRENCH_PORT_X, FRENCH_PORT_Y}, error_line(77)},
      // Naming the destination.
      {"a convoy for the Essex beach, no port", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, essex,
       stage::destination, nothing, essex, "This hex does not have a port, choose another hex."},
      {"a French convoy for British Portsmouth", SIDE_ALLIES, NATION_FRANCE, {FRENCH_PORT_X, FRENCH_PORT_Y},
       transport, portsmouth, stage::destination,
       [] { nation_table[NATION_FRANCE].option_west = OPTION_OFFENSIVE; }, portsmouth, error_line(83)},
      {"a British convoy for German Bremen", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, bremen,
       stage::destination, nothing, bremen, error_line(84)},
      {"a German convoy for a Dutch port taken this turn", SIDE_AXIS, NATION_GERMANY, bremen, transport,
       {DUTCH_PORT_X, DUTCH_PORT_Y}, stage::destination,
       [] {
         put_at_war(NATION_GERMANY, 13);
         snapshot_hex_control();  // as the player turn begins
         set_hex_controller(hex_at(DUTCH_PORT_X, DUTCH_PORT_Y), NATION_GERMANY);
       },
       {DUTCH_PORT_X, DUTCH_PORT_Y}, error_line(85)},
      {"an invasion of Portsmouth, its 9-factor fleet and its army", SIDE_AXIS, NATION_GERMANY, bremen, invasion,
       portsmouth, stage::destination,
       [&] {
         british_nine_in_portsmouth();
         british_in_portsmouth();
       },
       portsmouth, error_line(87)},
      {"an invasion of Portsmouth, its 9-factor fleet alone and no airborne drop", SIDE_AXIS, NATION_GERMANY, bremen,
       invasion, portsmouth, stage::destination, british_nine_in_portsmouth, portsmouth, error_line(87), 'n'},
      // More fleets of the port joining the convoy.
      {"a fleet of another port", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, plymouth, stage::convoy,
       [] {
         pool_unit_at(NATION_BRITAIN, KIND_NAVAL, PORTSMOUTH_X, PORTSMOUTH_Y);
         pool_unit_at(NATION_BRITAIN, KIND_NAVAL, LIVERPOOL_X, LIVERPOOL_Y);
       },
       {LIVERPOOL_X, LIVERPOOL_Y}, error_line(88)},
      {"the open sea, another fleet still in port", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, plymouth,
       stage::convoy, [] { pool_unit_at(NATION_BRITAIN, KIND_NAVAL, PORTSMOUTH_X, PORTSMOUTH_Y); }, {SEA_X, SEA_Y},
       error_line(88)},
      {"an army on top of the port's other fleet", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, plymouth,
       stage::convoy,
       [&] {
         pool_unit_at(NATION_BRITAIN, KIND_NAVAL, PORTSMOUTH_X, PORTSMOUTH_Y);
         british_in_portsmouth();
       },
       portsmouth, error_line(88)},
      {"a fleet built this turn", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, plymouth, stage::convoy,
       [] { pool_unit_at(NATION_BRITAIN, KIND_NAVAL, PORTSMOUTH_X, PORTSMOUTH_Y)->used = USE_BUILT_THIS_TURN; },
       portsmouth, error_line(75)},
      {"a French fleet, France on no offensive in the west", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport,
       plymouth, stage::convoy, [] { pool_unit_at(NATION_FRANCE, KIND_NAVAL, PORTSMOUTH_X, PORTSMOUTH_Y); },
       portsmouth, error_line(79)},
      // Units boarding a sea transport.
      {"the open sea of the route", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, plymouth, stage::boarding,
       nothing, {SEA_X, SEA_Y}, error_line(84)},
      {"the coast of the route, no port", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, plymouth,
       stage::boarding, nothing, {CORNWALL_X, CORNWALL_Y}, error_line(61)},
      {"the convoy's own fleet", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, plymouth, stage::boarding,
       nothing, plymouth, error_line(89)},
      {"a Turkish unit of a Turkey allied to Britain", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, plymouth,
       stage::boarding,
       [&] {
         nation_table[TURKEY].setup_order = ORDER_ALLIED_MINOR;
         unit_at(PORTSMOUTH_X, PORTSMOUTH_Y, TURKEY, CATEGORY_INFANTRY, NATION_BRITAIN);
       },
       portsmouth, error_line(90)},
      {"a Norwegian unit", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, plymouth, stage::boarding,
       [&] { unit_at(PORTSMOUTH_X, PORTSMOUTH_Y, NORWAY, CATEGORY_INFANTRY, NATION_BRITAIN); }, portsmouth,
       error_line(91)},
      {"an army out of supply", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, plymouth, stage::boarding,
       [&] { british_in_portsmouth()->supply = SUPPLY_OUT; }, portsmouth, "Unit must be in supply to board"},
      {"German armour beside the port, an army that has moved", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport,
       plymouth, stage::boarding,
       [&] {
         unit_at(PORTSMOUTH_X, PORTSMOUTH_Y - 1, NATION_GERMANY, CATEGORY_ARMOR, NATION_GERMANY);
         stack_rec* army = british_in_portsmouth();
         army->movement_used = static_cast<std::int16_t>(army->type->movement - 2);  // 3 to board beside armour
       },
       portsmouth, error_line(95)},
      {"an air unit that has flown", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, plymouth, stage::boarding,
       [] { pool_unit_at(NATION_BRITAIN, KIND_AIR, PORTSMOUTH_X, PORTSMOUTH_Y)->movement_used = 1; }, portsmouth,
       error_line(92)},
      {"an air unit for Plymouth's full air base", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, plymouth,
       stage::boarding,
       [] {
         pool_unit_at(NATION_BRITAIN, KIND_AIR, PLYMOUTH_X, PLYMOUTH_Y);
         pool_unit_at(NATION_BRITAIN, KIND_AIR, PORTSMOUTH_X, PORTSMOUTH_Y);
       },
       portsmouth, error_line(93)},
      {"5 air factors on 9 naval factors", SIDE_ALLIES, NATION_BRITAIN, portsmouth, transport, plymouth,
       stage::boarding,
       [] { ASSERT_EQ(unit_factors(pool_unit_at(NATION_BRITAIN, KIND_AIR, PORTSMOUTH_X, PORTSMOUTH_Y)), 5); },
       portsmouth, error_line(94)},
      // Units boarding an invasion.
      {"an Italian unit, Italy on no offensive in the west", SIDE_AXIS, NATION_GERMANY, bremen, invasion, essex,
       stage::boarding, [&] { unit_at(BREMEN_X, BREMEN_Y, NATION_ITALY, CATEGORY_INFANTRY, NATION_ITALY); }, bremen,
       "This nation did not choose an Offensive option for this Front"},
      {"an air unit", SIDE_AXIS, NATION_GERMANY, bremen, invasion, essex, stage::boarding,
       [&] {
         german_in_bremen();
         pool_unit_at(NATION_GERMANY, KIND_AIR, BREMEN_X, BREMEN_Y);
       },
       bremen, "Select a ground unit"},
      {"a replacement counter", SIDE_AXIS, NATION_GERMANY, bremen, invasion, essex, stage::boarding,
       [] { ASSERT_NE(place_ground_of_factors(BREMEN_X, BREMEN_Y, NATION_GERMANY, CATEGORY_REPLACEMENT, 1), nullptr); },
       bremen, "Replacement counters can only move during the SR phase."},
      {"an army out of supply", SIDE_AXIS, NATION_GERMANY, bremen, invasion, essex, stage::boarding,
       [&] { german_in_bremen()->supply = SUPPLY_OUT; }, bremen, "Unit must be in supply to board"},
      {"an army that has moved", SIDE_AXIS, NATION_GERMANY, bremen, invasion, essex, stage::boarding,
       [&] { german_in_bremen()->movement_used = 1; }, bremen, "Ground unit must have begun turn in port hex"},
      {"a Finnish unit of a Finland allied to Germany", SIDE_AXIS, NATION_GERMANY, bremen, invasion, essex,
       stage::boarding,
       [&] {
         nation_table[FINLAND].setup_order = ORDER_AXIS_MINOR;
         unit_at(BREMEN_X, BREMEN_Y, FINLAND, CATEGORY_INFANTRY, NATION_GERMANY);
       },
       bremen, "This move violates minor ally restrictions"},
      {"a Danish unit under German command", SIDE_AXIS, NATION_GERMANY, bremen, invasion, essex, stage::boarding,
       [&] { unit_at(BREMEN_X, BREMEN_Y, DENMARK, CATEGORY_INFANTRY, NATION_GERMANY); }, bremen,
       "A Minor unit may not leave its country"},
  };
  for (const refusal_row& row : rows) {
    SCOPED_TRACE(row.situation);
    TearDown();
    SetUp();
    destroy_window(WIN_MESSAGE_LINE);
    record_message_lines();
    phasing_side = row.side;
    ASSERT_NO_FATAL_FAILURE(row.arrange());
    stack_rec* fleet = pool_unit_at(row.fleet_nation, KIND_NAVAL, row.port.x, row.port.y);
    ASSERT_NE(fleet, nullptr);
    movement_work_rec* work = movement_work();
    if (row.at != stage::fleet) {
      queue_mission(row.mission);
      click(row.port.x, row.port.y);
      ASSERT_EQ(fleet->mission, row.mission) << message_line_text;
    }
    if (row.at == stage::convoy || row.at == stage::boarding) {
      click(row.destination.x, row.destination.y);
      ASSERT_NE(work->current_path, nullptr) << message_line_text;
      sail(fleet->controller, row.port.x, row.port.y, row.destination.x, row.destination.y,
           row.mission == MISSION_SEA_TRANSPORT ? 'y' : 0);
      ASSERT_TRUE(unit_in_hex(fleet, row.destination.x, row.destination.y));
      ASSERT_EQ(work->chosen_fronts, row.at == stage::boarding);
      if (current_sub_mode == SUB_COMBAT_TRANSPORT_LOAD) finish_sea_transport_moves();  // nobody moves to a port first
      ASSERT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);
    }
    const stack_rec* picked = work->selected_unit;
    const naval_path_rec* convoy = work->current_path;
    const int carried = convoy ? convoy->carried_factors : 0, naval = convoy ? convoy->naval_factors : 0;
    const std::vector<const stack_rec*> in_port = units_in(row.port.x, row.port.y),
                                        at_refused = units_in(row.refused.x, row.refused.y);
    shown_lines.clear();
    if (row.answer)
      queue_key(row.answer, 0);
    else
      queue_mission(row.mission);  // should the click be taken, the dialog it would open
    click(row.refused.x, row.refused.y);
    EXPECT_NE(std::find(shown_lines.begin(), shown_lines.end(), row.message), shown_lines.end())
        << row.message << " not among " << testing::PrintToString(shown_lines);
    EXPECT_EQ(units_in(row.port.x, row.port.y), in_port) << "nothing boarded or sailed";
    EXPECT_EQ(units_in(row.refused.x, row.refused.y), at_refused);
    EXPECT_EQ(work->current_path, convoy);
    if (convoy) {
      EXPECT_EQ(convoy->carried_factors, carried);
      EXPECT_EQ(convoy->naval_factors, naval);
    }
    if (row.message == error_line(87)) {
      EXPECT_EQ(work->selected_unit, nullptr) << "the mission is called off";
      EXPECT_EQ(fleet->mission, MISSION_NONE);
      EXPECT_EQ(fleet->outline, 0);
    } else {
      EXPECT_EQ(work->selected_unit, picked);
      EXPECT_EQ(fleet->mission, row.at == stage::fleet ? MISSION_NONE : row.mission);
    }
  }
}

}  // namespace
