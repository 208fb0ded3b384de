// What the set-up panel says to the person placing a nation's forces, in
// the whole program: a click that takes a unit back says so, a refusal
// stays on the message line only until a placement answers it, and the
// hex information follows the unit placed or taken back.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "game/step_dispatch.h"
#include "model/map/hex_shape.h"
#include "model/map/stacking.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "strategy/production/build_panel.h"
#include "tests/support/program_run.h"
#include "tests/support/setup_player.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned NEW_GAME = 13;
constexpr int TEST_STOP = 77;
const std::string PROMPT = "Set up the forces of this nation";

struct hex {
  int x = -1, y = -1;
  bool found() const { return x >= 0; }
};

// The first hex on the map that passes the test.
hex first_hex(const std::function<bool(int, int, const hex_rec&)>& test) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      if (hex_on_map(x, y) && test(x, y, hex_at(x, y))) return {x, y};
  return {};
}

bool own_ground_on_top(const hex_rec& h, int nation) {
  return h.units && h.units->kind == KIND_GROUND && h.units->nationality == nation &&
         h.units->slot < POOL_SLOT_COUNT && !(h.terrain_word & HEX_CAPITAL) &&
         !(h.owner_word & HEX_SPECIAL_AREA);
}

bool shown_in_panel(hex h) { return selected_hex_x == h.x && selected_hex_y == h.y; }

class setup_panel_answers : public ui_test {};

TEST_F(setup_panel_answers, TakingBackRefusalsAndPlacementsAreToldAndShown) {
  struct step_seen {
    std::string message;
    bool panel_shows_hex = false;
    bool unit_where_expected = false;  // in the pool, or on top of its new hex
  };
  step_seen taken_back, refused, placed;
  bool checked = false;
  auto in_game = [&] {
    if (input_pending() || setup_player_busy()) return;
    if (current_mode != MODE_SETUP || dialog_mode != DIALOG_NONE || !setup_work()) {
      answer_or_press_done();
      return;
    }
    setup_work_rec& w = *setup_work();
    const int nation = w.nation;
    // A failed check ends the run at once rather than leaving the set-up
    // waiting.
    auto give_up = [](const char* what) {
      ADD_FAILURE() << what;
      dos_exit(TEST_STOP);
    };
    if (!place_current_nation_forces()) give_up("the forces could not be placed");
    // A hex of the nation's units with one of them on top; once it is taken
    // back, a hex the nation holds that is full, and another with room.
    const hex from = first_hex([&](int, int, const hex_rec& h) { return own_ground_on_top(h, nation); });
    if (!from.found()) give_up("no unit of the nation to take back");
    const int slot = hex_at(from.x, from.y).units->slot;

    // Nothing selected: the click takes the top unit back into the pool.
    build_panel_click(WIN_HEX_INFO, 240, 406, 2);
    dispatch_hex_click(1, from.x, from.y, 1);
    taken_back = {message_line_text, shown_in_panel(from), w.handled->pool[slot] != nullptr};
    keep_screenshot("setup_unit_taken_back");

    const hex full = first_hex([&](int x, int y, const hex_rec& h) {
      return own_ground_on_top(h, nation) && stacking_state(nation, x, y) != 0;
    });
    if (!full.found()) give_up("no full hex of the nation");
    const hex room = first_hex([&](int x, int y, const hex_rec& h) {
      return own_ground_on_top(h, nation) && stacking_state(nation, x, y) == 0 && (x != from.x || y != from.y);
    });
    if (!room.found()) give_up("no hex of the nation with room");
    redraw_window(WIN_HEX_INFO);  // the panel's cells as they now are
    int cell = 0;
    while (cell < w.cell_count && w.cell_slots[cell] != slot) cell++;
    if (cell == w.cell_count) give_up("the unit taken back has no cell");
    int cx = 0, cy = 0;
    panel_cell_point(cell, &cx, &cy);
    build_panel_click(WIN_HEX_INFO, cx, cy, 1);
    if (w.selected_cell != cell + 1) give_up("the unit's cell could not be selected");

    dispatch_hex_click(1, full.x, full.y, 1);
    refused = {message_line_text, shown_in_panel(full), w.handled->pool[slot] != nullptr};
    keep_screenshot("setup_placement_refused");

    dispatch_hex_click(1, room.x, room.y, 1);
    const stack_rec* top = hex_at(room.x, room.y).units;
    placed = {message_line_text, shown_in_panel(room), top && top->slot == slot};
    keep_screenshot("setup_placed_after_refusal");
    checked = true;
    dos_exit(TEST_STOP);
  };
  program_end end =
      run_whole_program({}, setup_then({setup_scenario_box(1), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  ASSERT_TRUE(checked);
  EXPECT_EQ(taken_back.message, "Unit taken back into the force pool. Select its type to place it again.");
  EXPECT_TRUE(taken_back.panel_shows_hex) << "the hex the unit left";
  EXPECT_TRUE(taken_back.unit_where_expected);
  EXPECT_EQ(refused.message, "Aborted: Ground Stacking Limit");
  EXPECT_TRUE(refused.unit_where_expected) << "nothing placed";
  EXPECT_EQ(placed.message, PROMPT) << "the placement ends the refusal";
  EXPECT_TRUE(placed.panel_shows_hex) << "the hex the unit went to";
  EXPECT_TRUE(placed.unit_where_expected) << "the unit stands on top of its new hex";
}

}  // namespace
