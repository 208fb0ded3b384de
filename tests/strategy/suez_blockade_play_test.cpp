// A 1942 game played through the whole program with the Suez Canal open to
// the Axis, as the Axis holding it cut off for two turns leaves it: as the
// Allies' strategic redeployment opens, they are offered its blockade by a
// 9-factor fleet. A person picks the fleet on the map, after picks that are
// refused; a person who hands the Allies to the computer there leaves the
// pick to the computer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/step_dispatch.h"
#include "model/map/hex_shape.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "strategy/redeployment/sea_passages.h"
#include "tests/support/map_clicks.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/program_run.h"
#include "tests/support/setup_player.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/error_line_count.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int TEST_STOP = 77;
constexpr unsigned NEW_GAME = 13;
constexpr int BLOCKADE_X = 0, BLOCKADE_Y = 4;  // where the blockading fleet waits

const char* const PICK_PROMPT = "Choose an allied 9-factor fleet to use for blockade of the Suez";

class suez_blockade_play : public ui_test {};

bool allied(const stack_rec* unit) {
  return unit && nation_table[unit->nationality].setup_order == ORDER_ALLIED_MAJOR;
}
bool nine_factor_fleet(const stack_rec* unit) {
  return unit->kind == KIND_NAVAL && unit->type && unit->type->naval_factors == 9;
}

// The first hex of the map (not of its boxes) whose top unit passes the test.
bool find_top(bool (*wanted)(const stack_rec*), int& fx, int& fy) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      if (hex_on_map(x, y) && hex_at(x, y).units && wanted(hex_at(x, y).units)) {
        fx = x;
        fy = y;
        return true;
      }
  return false;
}

// An Allied 9-factor fleet, beneath another unit where one is: the person
// then brings it to the top first.
stack_rec* blockade_fleet(int& fx, int& fy) {
  stack_rec* found = nullptr;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      if (x == BLOCKADE_X && y == BLOCKADE_Y) continue;
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        if (!allied(u) || !nine_factor_fleet(u) || (found && u == hex_at(x, y).units)) continue;
        found = u;
        fx = x;
        fy = y;
        if (u != hex_at(x, y).units) return found;
      }
    }
  return found;
}

int allied_nine_factor_fleets_at(int x, int y) {
  int count = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (allied(u) && nine_factor_fleet(u)) count++;
  return count;
}

// The Allies' strategic redeployment has opened and asks its first question,
// before its work record is made: the blockade.
bool blockade_offered() {
  return current_mode == MODE_SR && phasing_side == SIDE_ALLIES && dialog_mode == DIALOG_YES_NO &&
         work_buffer_type == WORKBUF_NONE;
}

bool picking_fleet() { return current_mode == MODE_SUEZ_FLEET && dialog_mode == DIALOG_NONE; }

struct blockade_run {
  int state_after = 0;
  int fleets_before = -1, fleets_after = -1;  // Allied 9-factor fleets waiting at the blockade
  bool watched_at_blockade = false;           // the fleet the person picked
  bool offered = false, sr_step_after = false;
  bool prompted = false;  // the message line asked for the fleet
  program_end end;
};

// Plays the 1942 opening as a person up to the Allies' redeployment, the
// canal given to the Axis as their grant step begins, and answers the
// blockade's question Yes; then `at_pick` acts on each pump while the fleet
// is to be picked, until it returns true. The game stops once the
// redeployment's work record is open after the pick.
blockade_run play_to_blockade(const std::function<bool()>& at_pick, const stack_rec* const* watched = nullptr) {
  blockade_run run;
  enum stage { TO_GRANTS, TO_OFFER, PICKING, AFTER_PICK } at = TO_GRANTS;
  bool acting = false, picking_seen = false, picked = false;
  long pumps = 0;
  auto in_game = [&] {
    if (setup_player_busy()) return;
    if (turn_number > 12 || ++pumps > 1000000) dos_exit(TEST_STOP);
    switch (at) {
      case TO_GRANTS:
        if (current_mode == MODE_CONSTRUCTION && current_sub_mode == SUB_BUILD_GRANTS && phasing_side == SIDE_ALLIES) {
          suez_state = SUEZ_OPEN_TO_AXIS;
          at = TO_OFFER;
        }
        break;
      case TO_OFFER:
        if (!blockade_offered()) break;
        run.offered = true;
        run.fleets_before = allied_nine_factor_fleets_at(BLOCKADE_X, BLOCKADE_Y);
        if (!input_pending()) press_key('y');
        at = PICKING;
        return;
      case PICKING:
        if (current_mode == MODE_SUEZ_FLEET) {
          picking_seen = true;
          run.prompted |= std::string(message_line_text) == PICK_PROMPT;
        }
        if (dialog_mode == DIALOG_MESSAGE) {
          if (!input_pending()) press_key('\r');
          return;
        }
        if (current_mode != MODE_SUEZ_FLEET) {
          if (picking_seen) at = AFTER_PICK;
          return;
        }
        // A refusal may pump inside the click: no move meanwhile.
        if (acting || picked || !picking_fleet() || input_pending()) return;
        acting = true;
        picked = at_pick();
        acting = false;
        return;
      case AFTER_PICK:
        if (current_mode == MODE_SR && current_sub_mode == SUB_SR_REDEPLOY && work_buffer_type == WORKBUF_REDEPLOY) {
          run.state_after = suez_state;
          run.fleets_after = allied_nine_factor_fleets_at(BLOCKADE_X, BLOCKADE_Y);
          run.watched_at_blockade = watched && *watched && unit_in_hex(*watched, BLOCKADE_X, BLOCKADE_Y);
          run.sr_step_after = true;
          dos_exit(TEST_STOP);
        }
        return;
    }
    answer_or_press_done();
  };
  run.end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, in_game));
  return run;
}

}  // namespace

TEST_F(suez_blockade_play, APersonPicksTheBlockadeFleetAfterRefusedPicks) {
  const stack_rec* fleet = nullptr;
  int moves = 0, fleet_x = 0, fleet_y = 0, rotations = 0;
  bool refused[2] = {false, false};
  // A pick of the top unit that must be refused: an error line shown, the
  // unit left in its hex and the pick still waited for.
  auto refused_pick = [](bool (*wanted)(const stack_rec*)) {
    int x = 0, y = 0;
    if (!find_top(wanted, x, y)) return false;
    const stack_rec* top = hex_at(x, y).units;
    int errors = error_lines_shown;
    dispatch_hex_click(0, x, y, 1);
    return error_lines_shown == errors + 1 && hex_at(x, y).units == top && current_mode == MODE_SUEZ_FLEET &&
           suez_state == SUEZ_OPEN_TO_AXIS;
  };
  auto at_pick = [&] {
    switch (moves) {
      case 0:  // an Allied unit that is no fleet
        refused[0] = refused_pick([](const stack_rec* u) { return allied(u) && u->kind == KIND_GROUND; });
        break;
      case 1:  // an Axis unit
        refused[1] = refused_pick([](const stack_rec* u) { return !allied(u); });
        break;
      case 2:
        fleet = blockade_fleet(fleet_x, fleet_y);
        if (!fleet) dos_exit(TEST_STOP);
        break;
      default:
        // The person brings the fleet to the top of its hex, then picks it.
        if (hex_at(fleet_x, fleet_y).units != fleet) {
          if (++rotations > 20) dos_exit(TEST_STOP);
          dispatch_hex_click(0, fleet_x, fleet_y, 2);
          return false;
        }
        dispatch_hex_click(0, fleet_x, fleet_y, 1);
        return true;
    }
    moves++;
    return false;
  };
  blockade_run run = play_to_blockade(at_pick, &fleet);
  ASSERT_EQ(run.end.status, TEST_STOP) << run.end.printed;
  ASSERT_TRUE(run.offered) << "no blockade offered";
  ASSERT_NE(fleet, nullptr) << "no Allied 9-factor fleet";  // only compared: the game is gone
  ASSERT_TRUE(run.sr_step_after) << "the redeployment did not go on after the pick";

  EXPECT_TRUE(run.prompted);
  EXPECT_TRUE(refused[0]) << "an Allied ground unit is refused";
  EXPECT_TRUE(refused[1]) << "an Axis unit is refused";
  EXPECT_EQ(run.state_after, SUEZ_BLOCKADED);
  EXPECT_TRUE(run.watched_at_blockade);
  EXPECT_EQ(run.fleets_after, run.fleets_before + 1);
}

TEST_F(suez_blockade_play, TheComputerPicksTheFleetWhenTheAlliesAreHandedToIt) {
  bool handed = false;
  auto at_pick = [&] {
    if (!handed) {
      press_key('Q');
      handed = true;
    }
    return false;
  };
  blockade_run run = play_to_blockade(at_pick);
  ASSERT_EQ(run.end.status, TEST_STOP) << run.end.printed;
  ASSERT_TRUE(handed) << "the pick never waited for the person";
  ASSERT_TRUE(run.sr_step_after) << "the computer did not pick a fleet";
  EXPECT_EQ(run.state_after, SUEZ_BLOCKADED);
  EXPECT_EQ(run.fleets_after, run.fleets_before + 1);
}
