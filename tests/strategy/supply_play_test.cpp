// Supply and redeployment played on the 1939 map as a player plays them:
// hex clicks and keys queued and replayed through the event loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "strategy/redeployment/redeployment.h"
#include "strategy/redeployment/sr_allowances.h"
#include "tests/operations/poland_play_fixture.h"
#include "tests/support/map_clicks.h"
#include "tests/support/person_at_map.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/program_run.h"

namespace {

// An empty German hex whose six neighbours are empty land of Germany, and
// a second one far from it.
bool find_pocket(hex_point& pocket, hex_point& home) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      if (!empty_clear_hex_of(x, y, NATION_GERMANY)) continue;
      bool ringed = true;
      for (int d = 1; d <= 6 && ringed; ++d) {
        int nx = x, ny = y;
        hex_neighbour(nx, ny, d);
        ringed = hex_in_grid(nx, ny) && empty_clear_hex_of(nx, ny, NATION_GERMANY);
      }
      if (!ringed) continue;
      if (pocket.x < 0) {
        pocket = {x, y};
      } else if (hex_distance(x, y, pocket.x, pocket.y) >= 5) {
        home = {x, y};
        return true;
      }
    }
  return false;
}

bool west_port(int x, int y, int controller) {
  const hex_rec& h = hex_at(x, y);
  return hex_on_map(x, y) && (h.terrain_word & HEX_PORT) && (hex_water_fronts(h) & FRONT_WEST) &&
         !(hex_water_fronts(h) & 8) && hex_controller(h) == controller && hex_landform(h) != LAND_FORTRESS;
}

// A 9-factor British fleet from the force pool.
stack_rec* take_british_escort() {
  for (stack_rec*& list : nation_table[NATION_BRITAIN].pool)
    if (list && list->kind == KIND_NAVAL && list->type && list->type->naval_factors == 9) return pop_unit(list);
  return nullptr;
}

bool empty_german_port(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  return hex_on_map(x, y) && (h.terrain_word & HEX_PORT) && !(h.terrain_word & HEX_CAPITAL) && !h.units &&
         hex_controller(h) == NATION_GERMANY && hex_landform(h) != LAND_FORTRESS;
}

// Its land neighbours, every one empty; false when one holds units.
bool empty_land_neighbours(int x, int y, std::vector<hex_point>& land) {
  for (int d = 1; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hex_in_grid(nx, ny) || !hex_on_map(nx, ny) || hex_landform(hex_at(nx, ny)) == LAND_OCEAN) continue;
    if (hex_at(nx, ny).units) return false;
    land.push_back({nx, ny});
  }
  return true;
}

// An empty German port whose land neighbours are empty, cut off by giving
// them to Poland, and a second empty German port on the same waters a few
// hexes away, whence a fleet may carry supply to it.
bool cut_off_port(hex_point& pocket, hex_point& home) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      std::vector<hex_point> land;
      if (!empty_german_port(x, y) || !empty_land_neighbours(x, y, land)) continue;
      for (int hx = 0; hx < MAP_COLUMNS; ++hx)
        for (int hy = 0; hy < MAP_ROWS; ++hy) {
          if (hex_distance(x, y, hx, hy) < 3 || !empty_german_port(hx, hy) ||
              hex_water_fronts(hex_at(hx, hy)) != hex_water_fronts(hex_at(x, y)))
            continue;
          for (hex_point p : land) set_hex_controller(hex_at(p.x, p.y), NATION_POLAND);
          pocket = {x, y};
          home = {hx, hy};
          return true;
        }
    }
  return false;
}

class SupplyPlay : public poland_play_test {
 protected:
  void SetUp() override {
    poland_play_test::SetUp();
    reset_sr_allowances();
  }
};

TEST_F(SupplyPlay, ASurroundedUnitIsMarkedCannotMoveAndIsEliminatedAtTheEnd) {
  hex_point pocket, home;
  ASSERT_TRUE(find_pocket(pocket, home));
  for (int d = 1; d <= 6; ++d) {
    int nx = pocket.x, ny = pocket.y;
    hex_neighbour(nx, ny, d);
    set_hex_controller(hex_at(nx, ny), NATION_POLAND);
  }
  phasing_side = first_side = SIDE_AXIS;
  turn_number = 3;  // past the hand-over of East Europe at the end of turn 2
  nation_table[NATION_GERMANY].option_east = nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
  stack_rec* cut_off = place_ground(pocket.x, pocket.y, NATION_GERMANY, CATEGORY_INFANTRY);
  stack_rec* supplied = place_ground(home.x, home.y, NATION_GERMANY, CATEGORY_INFANTRY);
  ASSERT_NE(cut_off, nullptr);
  alloc_movement_work();
  set_mode(MODE_MOVEMENT, SUB_MOVE_NAVAL);
  start_ground_movement();
  EXPECT_EQ(cut_off->supply, SUPPLY_OUT);
  EXPECT_EQ(supplied->supply, SUPPLY_IN);
  EXPECT_EQ(current_sub_mode, SUB_MOVE_FLEET_SUPPLY) << "the fleets may carry supply first";

  queue_key('d', 0);
  click(pocket);
  replay();
  EXPECT_EQ(current_sub_mode, SUB_MOVE_GROUND_AIR);
  EXPECT_EQ(movement_work()->selected_unit, nullptr) << "an unsupplied unit may not move";
  click(home);
  replay();
  EXPECT_EQ(movement_work()->selected_unit, supplied) << "a supplied one may";

  start_redeployment();
  queue_key('d', 0);   // no redeployment,
  queue_key('\r', 0);  // the warning that the East is bare of Germans,
  queue_key('y', 0);   // and that is all
  replay();
  ASSERT_EQ(current_mode, MODE_SUPPLY) << "still cut off at the end of the turn";
  EXPECT_EQ(hex_at(pocket.x, pocket.y).units, cut_off);
  queue_key('d', 0);
  queue_key('y', 0);  // "Units are unsupplied and will be eliminated. OK?"
  replay();
  for (const stack_rec* u = hex_at(pocket.x, pocket.y).units; u; u = u->next) EXPECT_NE(u, cut_off);
  EXPECT_EQ(hex_at(home.x, home.y).units, supplied);
  EXPECT_NE(current_mode, MODE_SUPPLY) << "the player turn went on";
}

// A fleet has carried supply to one of two units cut off in a port; a
// click on its own port, or Done, asks whether its run ends. No keeps the
// run going; Yes ends it, the fleet spent and keeping what it could still
// carry.
TEST_F(SupplyPlay, AFleetsRunEndsAtItsOwnPortOnlyWhenThePlayerSaysSo) {
  hex_point pocket, home;
  ASSERT_TRUE(cut_off_port(pocket, home));
  phasing_side = first_side = SIDE_AXIS;
  turn_number = 3;
  nation_table[NATION_GERMANY].option_east = nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
  stack_rec* left_out = place_ground(pocket.x, pocket.y, NATION_GERMANY, CATEGORY_INFANTRY);
  stack_rec* supplied = place_ground(pocket.x, pocket.y, NATION_GERMANY, CATEGORY_INFANTRY);
  stack_rec* fleet = place_pool_unit(NATION_GERMANY, KIND_NAVAL, home.x, home.y);
  ASSERT_TRUE(left_out && supplied && fleet);
  alloc_movement_work();
  set_mode(MODE_MOVEMENT, SUB_MOVE_NAVAL);
  start_ground_movement();
  ASSERT_EQ(current_sub_mode, SUB_MOVE_FLEET_SUPPLY);
  ASSERT_EQ(supplied->supply, SUPPLY_OUT);
  ASSERT_EQ(fleet->outline, 1) << "a fleet free to carry supply";
  const int capacity = fleet->supply_capacity >= 1 ? fleet->supply_capacity : fleet->type->naval_factors;
  ASSERT_GE(capacity, 2);
  const std::string left = std::to_string(capacity - 1);
  const std::string at_port = "This fleet can supply " + left + " more units. End its";
  const std::string at_done = "This fleet can supply " + left + " more units, End its";
  movement_work_rec& work = *movement_work();
  auto run_goes_on = [&] {
    EXPECT_EQ(work.selected_unit, fleet) << "the run goes on";
    EXPECT_EQ(work.current_x, pocket.x);
    EXPECT_EQ(work.supply_left, capacity - 1);
    EXPECT_EQ(fleet->used, USE_NONE);
    EXPECT_TRUE(hex_at(pocket.x, pocket.y).marks & HEX_MARK_STEP) << "its destination still marked";
  };

  person_at_map person;
  person.answers.yes_no = {false, false, true};
  person.answers.known_lines = {at_port, at_done};
  for (hex_point p : {home, pocket, pocket}) person.then([p] { click_hex_on_screen(p.x, p.y); });
  person.then([&] {
    EXPECT_EQ(supplied->supply, SUPPLY_IN) << "the top unit";
    click_hex_on_screen(home.x, home.y);  // No
  });
  person.then([&] {
    run_goes_on();
    press_key('d');  // No
  });
  person.then([&] {
    run_goes_on();
    EXPECT_EQ(current_sub_mode, SUB_MOVE_FLEET_SUPPLY);
    click_hex_on_screen(home.x, home.y);  // Yes
  });
  ASSERT_TRUE(person.play()) << "the person waited in vain after move " << person.made();

  EXPECT_EQ(person.answers.lines_read, (std::vector<std::string>{at_port, at_done, at_port}));
  EXPECT_EQ(work.selected_unit, nullptr);
  EXPECT_EQ(fleet->used, USE_USED) << "its one run is over";
  EXPECT_EQ(fleet->supply_capacity, capacity - 1) << "what it could still carry is kept";
  EXPECT_EQ(fleet->outline, 1);
  EXPECT_FALSE(hex_at(pocket.x, pocket.y).marks & HEX_MARK_STEP);
  EXPECT_EQ(supplied->supply, SUPPLY_IN);
  EXPECT_EQ(left_out->supply, SUPPLY_OUT);
  EXPECT_EQ(current_sub_mode, SUB_MOVE_FLEET_SUPPLY) << "the step goes on";
}

TEST_F(SupplyPlay, ABritishArmyRedeploysBySeaWithAnEscortAndTheSrListFalls) {
  hex_point port, army_hex, landing;
  for (int x = 0; x < MAP_COLUMNS && landing.x < 0; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (west_port(x, y, NATION_FRANCE) && !hex_at(x, y).units && !(x == 13 && y == 21)) {
        landing = {x, y};
        break;
      }
  for (int x = 0; x < MAP_COLUMNS && army_hex.x < 0; ++x)
    for (int y = 0; y < MAP_ROWS && army_hex.x < 0; ++y) {
      if (!west_port(x, y, NATION_BRITAIN)) continue;
      for (int d = 1; d <= 6; ++d) {
        int nx = x, ny = y;
        hex_neighbour(nx, ny, d);
        if (hex_in_grid(nx, ny) && hexside_passable(x, y, d, false) && empty_clear_hex_of(nx, ny, NATION_BRITAIN)) {
          port = {x, y};
          army_hex = {nx, ny};
          break;
        }
      }
    }
  ASSERT_GE(landing.x, 0);
  ASSERT_GE(army_hex.x, 0);
  stack_rec* escort = take_british_escort();
  ASSERT_NE(escort, nullptr);
  push_unit(hex_at(port.x, port.y).units, escort);
  stack_rec* army = place_ground(army_hex.x, army_hex.y, NATION_BRITAIN, CATEGORY_INFANTRY);
  ASSERT_NE(army, nullptr);
  phasing_side = first_side = SIDE_ALLIES;
  turn_number = 3;
  start_redeployment();
  ASSERT_EQ(current_mode, MODE_SR);
  click(army_hex);
  click(port);
  queue_key('y', 0);  // "Do you wish to use Sea Escort from this hex?"
  click(landing);     // the sea leg
  click(landing);     // and the landing in that port
  replay();
  EXPECT_EQ(hex_at(landing.x, landing.y).units, army);
  EXPECT_EQ(escort->used, USE_ESCORTING);
  EXPECT_EQ(sr_left[NATION_BRITAIN], 7 - 1) << "one of Britain's seven SRs";
  EXPECT_EQ(sr_left[NATION_FRANCE], 5) << "France's five untouched";
}

}  // namespace
