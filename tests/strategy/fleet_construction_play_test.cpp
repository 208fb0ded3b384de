// A 1942 game played through the whole program: a British 9-factor fleet
// lost in the Allies' first turn, Britain, with no ready fleet left to
// build, lays down a 9-factor fleet in a port at its construction. A builder counter stands there and shows the
// work one stage further at each of Britain's later construction steps; a
// year on the fleet stands in the port and the builder is gone.
#include <gtest/gtest.h>

#include <vector>

#include "game/step_dispatch.h"
#include "model/map/hex_shape.h"
#include "model/rules/elimination.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "strategy/production/build_panel.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/program_run.h"
#include "tests/support/setup_player.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int TEST_STOP = 77;
constexpr unsigned NEW_GAME = 13;
constexpr int FLEET_FACTORS = 9;

class fleet_construction_play : public ui_test {};

bool building(int nation) {
  const setup_work_rec* work = setup_work();
  return current_mode == MODE_CONSTRUCTION && current_sub_mode == SUB_BUILD_UNITS && dialog_mode == DIALOG_NONE &&
         work && work->nation == nation && work->handled;
}

const stack_rec* builder_in(int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_BUILDER) return u;
  return nullptr;
}

int builders_in(int x, int y) {
  int count = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) count += u->kind == KIND_BUILDER;
  return count;
}

int records_of(const stack_rec* fleet) {
  int count = 0;
  for (const fleet_build_rec* r = fleet_build_list; r; r = r->next) count += r->fleet == fleet;
  return count;
}

// A 9-factor fleet of the nation is lost, as in a battle at sea: it goes
// back to the force pool and its factors are the nation's to rebuild.
bool sink_a_fleet(int nation) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      if (!hex_on_map(x, y)) continue;
      int position = 1;
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next, position++)
        if (u->kind == KIND_NAVAL && u->nationality == nation && u->type && u->type->naval_factors == FLEET_FACTORS) {
          eliminate_unit_at(hex_at(x, y).units, position);
          return true;
        }
    }
  return false;
}

// The person picks the fleet cell of the panel and clicks the ports of the
// map until one takes the fleet; the fleet laid down, or null.
const stack_rec* lay_down_fleet_in_a_port(int& px, int& py) {
  setup_work_rec& work = *setup_work();
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      if (!hex_on_map(x, y) || !(hex_at(x, y).terrain_word & HEX_PORT)) continue;
      const fleet_build_rec* before = fleet_build_list;
      if (work.selected_cell != work.fleet_cell + 1) {
        int cx = 0, cy = 0;
        panel_cell_point(work.fleet_cell, &cx, &cy);
        build_panel_click(WIN_HEX_INFO, cx, cy, 1);
      }
      dispatch_hex_click(1, x, y, 1);
      if (fleet_build_list != before) {
        px = x;
        py = y;
        return fleet_build_list->fleet;
      }
    }
  return nullptr;
}

}  // namespace

TEST_F(fleet_construction_play, AFleetLaidDownStandsInItsPortAYearLater) {
  const stack_rec* fleet = nullptr;
  int port_x = 0, port_y = 0, laid_in = 0, pool_fleet = 0;
  std::vector<int> stages;  // the builder's stage at each later construction of Britain
  int completed_in = 0, builders_after = -1, records_after = -1;
  bool fleet_in_port = false, fleet_whole = false, sunk = false;
  int last_turn_seen = 0;
  long pumps = 0;
  auto in_game = [&] {
    if (setup_player_busy()) return;
    if (turn_number > 17 || ++pumps > 4000000) dos_exit(TEST_STOP);
    if (!sunk && phasing_side == SIDE_ALLIES && current_mode == MODE_MOVEMENT) sunk = sink_a_fleet(NATION_BRITAIN);
    if (building(NATION_BRITAIN) && turn_number != last_turn_seen) {
      last_turn_seen = turn_number;
      nation_rec& britain = *setup_work()->handled;
      if (!fleet) {
        // Britain has built its ready fleets: one more takes a year.
        fleet_builds_free[NATION_BRITAIN] = 0;
        const stack_rec* head = setup_work()->fleet_cell >= 0 ? britain.pool[setup_work()->cell_slots[setup_work()->fleet_cell]]
                                                                  : nullptr;
        pool_fleet = head && head->type ? head->type->naval_factors : 0;
        if (pool_fleet != FLEET_FACTORS) dos_exit(TEST_STOP);
        fleet = lay_down_fleet_in_a_port(port_x, port_y);
        if (!fleet) dos_exit(TEST_STOP);
        laid_in = turn_number;
      } else if (!completed_in) {
        const stack_rec* builder = builder_in(port_x, port_y);
        if (builder) {
          stages.push_back(builder->type ? builder->type->stage : -1);
        } else {
          completed_in = turn_number;
          builders_after = builders_in(port_x, port_y);
          records_after = records_of(fleet);
          fleet_in_port = unit_in_hex(fleet, port_x, port_y);
          fleet_whole = fleet->type && fleet->type->naval_factors == FLEET_FACTORS;
          dos_exit(TEST_STOP);
        }
      }
    }
    answer_or_press_done();
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  ASSERT_EQ(pool_fleet, FLEET_FACTORS) << "Britain had no 9-factor fleet to build";
  ASSERT_NE(fleet, nullptr) << "no port took the fleet";  // only compared: the game is gone
  ASSERT_GT(completed_in, 0) << "the fleet never stood in its port";

  EXPECT_EQ(stages, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(completed_in, laid_in + 4);
  EXPECT_TRUE(fleet_in_port);
  EXPECT_TRUE(fleet_whole);
  EXPECT_EQ(builders_after, 0);
  EXPECT_EQ(records_after, 0);
}
