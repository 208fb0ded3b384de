// A 1942 game played through the whole program: in the Allies' fleet
// supply step a person sends a British fleet from a port on the Atlantic to
// Gibraltar, where a British fleet waits, and says Yes to supplying
// through the strait: the fleet at Gibraltar carries the supply on into the
// Mediterranean, no further than the first fleet could, and the first
// fleet's run is spent.
#include <gtest/gtest.h>

#include "game/step_dispatch.h"
#include "model/map/hex_geometry.h"
#include "model/map/hex_shape.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/units.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "tests/support/program_run.h"
#include "tests/support/setup_player.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int TEST_STOP = 77;
constexpr unsigned NEW_GAME = 13;
constexpr int GIBRALTAR_X = 4, GIBRALTAR_Y = 26;

class supply_relay_play : public ui_test {};

bool british_fleet(const stack_rec* u) { return u->kind == KIND_NAVAL && u->controller == NATION_BRITAIN; }

// A red-outlined British fleet in a port on the Atlantic, brought to
// the top of its hex.
stack_rec* atlantic_fleet(int& fx, int& fy) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      if (!hex_on_map(x, y) || !(hex_water_fronts(hex_at(x, y)) & FRONT_WEST) || (x == GIBRALTAR_X && y == GIBRALTAR_Y))
        continue;
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (british_fleet(u) && u->outline && u->type) {
          bring_unit_to_top(u, x, y);
          fx = x;
          fy = y;
          return u;
        }
    }
  return nullptr;
}

stack_rec* fleet_at_gibraltar() {
  for (stack_rec* u = hex_at(GIBRALTAR_X, GIBRALTAR_Y).units; u; u = u->next)
    if (british_fleet(u) && u->type) {
      bring_unit_to_top(u, GIBRALTAR_X, GIBRALTAR_Y);
      return u;
    }
  return nullptr;
}

// A British port on the Atlantic alone, with room for a fleet.
bool home_port(int& px, int& py) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      if (hex_on_map(x, y) && (h.terrain_word & HEX_PORT) && hex_controller(h) == NATION_BRITAIN &&
          hex_water_fronts(h) == FRONT_WEST && !h.units) {
        px = x;
        py = y;
        return true;
      }
    }
  return false;
}

int smaller(int a, int b) { return a < b ? a : b; }

}  // namespace

TEST_F(supply_relay_play, TheFleetAtGibraltarCarriesTheSupplyOn) {
  const stack_rec *first = nullptr, *relay = nullptr;
  int first_factors = 0, relay_factors = 0, relay_capacity = -1;
  bool relay_carries = false, relay_outlined = false, first_spent = false, first_unoutlined = false;
  bool home_fleet = false;
  long pumps = 0;
  auto in_game = [&] {
    if (setup_player_busy()) return;
    if (turn_number > 12 || ++pumps > 1000000) dos_exit(TEST_STOP);
    // The opening left every British fleet at Gibraltar: one of them keeps
    // the home waters from the Allies' turn on.
    if (!home_fleet && phasing_side == SIDE_ALLIES && current_mode == MODE_DIPLOMACY) {
      int x = 0, y = 0;
      stack_rec* fleet = fleet_at_gibraltar();
      if (!fleet || !home_port(x, y)) dos_exit(TEST_STOP);
      home_fleet = move_unit_to_hex(fleet, GIBRALTAR_X, GIBRALTAR_Y, x, y);
    }
    const movement_work_rec* work = movement_work();
    if (current_mode == MODE_MOVEMENT && current_sub_mode == SUB_MOVE_FLEET_SUPPLY && phasing_side == SIDE_ALLIES &&
        dialog_mode == DIALOG_NONE && work && !work->selected_unit && !input_pending()) {
      int x = 0, y = 0;
      stack_rec* fleet = atlantic_fleet(x, y);
      stack_rec* waiting = fleet_at_gibraltar();
      if (!fleet || !waiting) dos_exit(TEST_STOP);
      first = fleet;
      relay = waiting;
      first_factors = fleet->supply_capacity >= 1 ? fleet->supply_capacity : fleet->type->naval_factors;
      relay_factors = waiting->type->naval_factors;
      dispatch_hex_click(0, x, y, 1);
      // The strait's question is asked within the click: its Yes is given
      // ahead.
      host_queue_key('y', 0);
      dispatch_hex_click(0, GIBRALTAR_X, GIBRALTAR_Y, 1);
      relay_carries = work->selected_unit == waiting && work->start_x == GIBRALTAR_X && work->start_y == GIBRALTAR_Y &&
                      work->current_x == NO_HEX;
      relay_capacity = waiting->supply_capacity;
      relay_outlined = waiting->outline == 1;
      first_spent = fleet->used == USE_USED;
      first_unoutlined = fleet->outline == 0;
      dos_exit(TEST_STOP);
    }
    answer_or_press_done();
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  ASSERT_NE(first, nullptr) << "no outlined British fleet on the Atlantic";  // only compared: the game is gone
  ASSERT_NE(relay, nullptr) << "no British fleet at Gibraltar";

  EXPECT_TRUE(relay_carries);
  EXPECT_EQ(relay_capacity, smaller(relay_factors, first_factors));
  EXPECT_TRUE(relay_outlined);
  EXPECT_TRUE(first_spent);
  EXPECT_TRUE(first_unoutlined);
}
