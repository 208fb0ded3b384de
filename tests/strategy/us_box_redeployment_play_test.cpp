// A 1942 game played through the whole program: at the Allies' first
// strategic redeployment a person redeploys the USA's forces out of the US
// Box. With France fallen a unit's first deployment goes to Britain's home
// rows or to a port on the West front, Gibraltar among them, where the
// person first brings a ground or air unit to the top of the fleets; a
// click on the picked unit's own hex calls the pick off. A fleet at a port
// on the Atlantic, sent to a cell of the Box that has no sea of its own,
// comes into the Box's fleet cell.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/step_dispatch.h"
#include "model/files/message_files.h"
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/redeploy_work.h"
#include "model/state/units.h"
#include "platform/dos.h"
#include "strategy/redeployment/sr_allowances.h"
#include "tests/support/program_run.h"
#include "tests/support/setup_player.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int TEST_STOP = 77;
constexpr unsigned NEW_GAME = 13;
constexpr int BOX_X = 0, BOX_Y = 0;  // the Box's infantry cell
constexpr int BOX_FLEET_X = 0, BOX_FLEET_Y = 2;
constexpr int GIBRALTAR_X = 4, GIBRALTAR_Y = 26;

class us_box_redeployment : public ui_test {};

bool in_allied_sr_step() {
  return current_mode == MODE_SR && current_sub_mode == SUB_SR_REDEPLOY && phasing_side == SIDE_ALLIES &&
         dialog_mode == DIALOG_NONE && redeploy_work();
}

bool unit_in_hex(const stack_rec* unit, int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u == unit) return true;
  return false;
}

std::string mess_line(int n) {
  char text[102];
  read_message_line("mess.txt", n, 99, text, sizeof text);
  std::string line = text;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

// One move of the person: done when it has acted.
using action = std::function<bool()>;

// Acts in the redeployment step, with nothing picked (`picked` false) or a
// unit picked.
action in_step(bool picked, std::function<void()> act) {
  return [picked, act] {
    if (!in_allied_sr_step() || (redeploy_work()->unit != nullptr) != picked) return false;
    act();
    return true;
  };
}

}  // namespace

TEST_F(us_box_redeployment, FirstDeploymentsFromTheBoxIn1942) {
  enum stage { TO_SR_STEP, REDEPLOYING, FINISHED } at = TO_SR_STEP;
  const stack_rec* unit = nullptr;
  int us_srs_before = 0, us_srs_after_cancel = 0, us_srs_after = 0;
  bool cancelled_pick_kept = false, cancel_unpicked = false;
  std::string cancel_line;
  bool outlined_while_picked = false, outline_after_cancel = true, at_gibraltar = false;
  std::vector<action> script;
  std::size_t next = 0;
  bool acting = false;
  long pumps = 0;
  auto in_game = [&] {
    if (setup_player_busy()) return;
    if (turn_number > 12 || ++pumps > 1000000) dos_exit(TEST_STOP);
    switch (at) {
      case TO_SR_STEP:
        if (!in_allied_sr_step()) break;
        us_srs_before = sr_left[NATION_USA];
        unit = hex_at(BOX_X, BOX_Y).units;
        if (!unit) dos_exit(TEST_STOP);
        script = {
            // A pick called off with a click on the unit's own hex.
            in_step(false, [] { dispatch_hex_click(0, BOX_X, BOX_Y, 1); }),
            in_step(true, [&] {
              outlined_while_picked = unit->outline == 1;
              dispatch_hex_click(0, BOX_X, BOX_Y, 1);
            }),
            in_step(false, [&] {
              cancel_unpicked = true;
              cancel_line = message_line_text;
              while (!cancel_line.empty() && cancel_line.back() == '\n') cancel_line.pop_back();
              outline_after_cancel = unit->outline != 0;
              cancelled_pick_kept = unit_in_hex(unit, BOX_X, BOX_Y);
              us_srs_after_cancel = sr_left[NATION_USA];
              dispatch_hex_click(0, BOX_X, BOX_Y, 1);
            }),
            // A right click brings the next unit of Gibraltar to the top:
            // a fleet on top would make the click an ordinary redeployment.
            [] {
              if (!in_allied_sr_step() || !redeploy_work()->unit) return false;
              const stack_rec* top = hex_at(GIBRALTAR_X, GIBRALTAR_Y).units;
              if (top && top->kind != KIND_NAVAL) return true;
              dispatch_hex_click(0, GIBRALTAR_X, GIBRALTAR_Y, 2);
              return false;
            },
            in_step(true, [] { dispatch_hex_click(0, GIBRALTAR_X, GIBRALTAR_Y, 1); }),
            in_step(false, [&] {
              us_srs_after = sr_left[NATION_USA];
              at_gibraltar = unit_in_hex(unit, GIBRALTAR_X, GIBRALTAR_Y);
            }),
        };
        at = REDEPLOYING;
        return;
      case REDEPLOYING:
        if (next < script.size()) {
          // A refusal pumps inside the click: no move meanwhile.
          if (acting) return;
          acting = true;
          if (script[next]()) next++;
          acting = false;
          return;
        }
        at = FINISHED;
        dos_exit(TEST_STOP);
        return;
      case FINISHED:
        return;
    }
    answer_or_press_done();
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  ASSERT_NE(unit, nullptr) << "no US unit in the Box";  // only compared: the game is gone
  ASSERT_EQ(at, FINISHED) << "the script stopped at move " << next;

  EXPECT_TRUE(outlined_while_picked);
  EXPECT_TRUE(cancel_unpicked);
  EXPECT_FALSE(outline_after_cancel);
  EXPECT_TRUE(cancelled_pick_kept);
  EXPECT_EQ(us_srs_after_cancel, us_srs_before) << "calling a pick off costs nothing";
  EXPECT_EQ(cancel_line, mess_line(56));

  EXPECT_TRUE(at_gibraltar);
  EXPECT_EQ(us_srs_after, us_srs_before - 1);
}

namespace {

// An Allied fleet, the USA's before Britain's, in a port on the Atlantic
// with no enemy beside it; brought to the top of its hex.
stack_rec* fleet_in_atlantic_port(int& fx, int& fy) {
  for (int nation : {NATION_USA, NATION_BRITAIN})
    for (int x = 0; x < MAP_COLUMNS; x++)
      for (int y = 0; y < MAP_ROWS; y++) {
        const hex_rec& h = hex_at(x, y);
        if (!hex_on_map(x, y) || !(h.terrain_word & HEX_PORT) || !(hex_water_fronts(h) & FRONT_WEST) ||
            enemy_ground_adjacent(nation, x, y, 0))
          continue;
        for (stack_rec* u = h.units; u; u = u->next)
          if (u->kind == KIND_NAVAL && u->controller == nation && u->nationality == nation) {
            fx = x, fy = y;
            bring_unit_to_top(u, x, y);
            return u;
          }
      }
  return nullptr;
}

}  // namespace

// The Box's infantry cell has no sea of its own: only the Box's link with
// the Atlantic lets the fleet in, and in the Box it goes to the fleet cell.
TEST_F(us_box_redeployment, AFleetSailsFromAnAtlanticPortIntoTheBox) {
  enum stage { TO_SR_STEP, PICKED, SAILED, FINISHED } at = TO_SR_STEP;
  stack_rec* fleet = nullptr;
  int fx = -1, fy = -1, nation = 0, srs_before = 0, srs_after = 0;
  bool in_box = false, left_port = false;
  long pumps = 0;
  auto in_game = [&] {
    if (setup_player_busy()) return;
    if (turn_number > 12 || ++pumps > 1000000) dos_exit(TEST_STOP);
    switch (at) {
      case TO_SR_STEP:
        if (!in_allied_sr_step()) break;
        fleet = fleet_in_atlantic_port(fx, fy);
        if (!fleet) dos_exit(TEST_STOP);
        nation = fleet->controller;
        srs_before = sr_left_of(nation);
        at = PICKED;
        dispatch_hex_click(0, fx, fy, 1);
        return;
      case PICKED:
        if (!in_allied_sr_step() || redeploy_work()->unit != fleet) return;
        at = SAILED;
        dispatch_hex_click(0, BOX_X, BOX_Y, 1);
        return;
      case SAILED:
        if (!in_allied_sr_step() || dialog_mode != DIALOG_NONE) return;
        in_box = unit_in_hex(fleet, BOX_FLEET_X, BOX_FLEET_Y);
        left_port = !unit_in_hex(fleet, fx, fy);
        srs_after = sr_left_of(nation);
        at = FINISHED;
        dos_exit(TEST_STOP);
        return;
      case FINISHED:
        return;
    }
    answer_or_press_done();
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  ASSERT_NE(fleet, nullptr) << "no Allied fleet in a port on the Atlantic";
  ASSERT_EQ(at, FINISHED);
  EXPECT_TRUE(in_box) << "the fleet is not in the Box's fleet cell";
  EXPECT_TRUE(left_port);
  EXPECT_EQ(srs_after, srs_before - 1);
}
