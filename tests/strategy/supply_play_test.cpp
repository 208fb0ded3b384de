// Supply and redeployment played on the 1939 map as a player plays them:
// hex clicks and keys queued and replayed through the event loop.
#include <gtest/gtest.h>

#include "model/map/hex_geometry.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "strategy/redeployment/redeployment.h"
#include "strategy/redeployment/sr_allowances.h"
#include "tests/operations/poland_play_fixture.h"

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
