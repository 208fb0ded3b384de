/*
 * Builds the game screen for three fixtures. game_screen_test sets up a clear test map, the nation
 * table, a counter catalogue, the work buffers and the windows. synthetic_world_screen_test adds
 * the sound tick and a synthetic world on top of that. scenario_screen_test loads the real map,
 * catalogue and scenario only when a test calls start_scenario. Each TearDown undoes its own setup
 * and then hands over to its base fixture's. reset_screen_state resets the globals that the
 * fixtures share.
 */
#include "tests/support/game_screen.h"

#include <cstdio>

#include "game/menus.h"
#include "model/files/game_data.h"
#include "model/files/scenario.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/byte_io.h"
#include "tests/support/model_files.h"
#include "tests/support/test_map.h"
#include "ui/map/map_pictures.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "ui/map/scroll_rosette.h"
#include "ui/map/small_map.h"
#include "ui/map/whole_map.h"
#include "ui/map/zoom_window.h"
#include "ui/screens/calendar_window.h"
#include "ui/screens/command_window.h"
#include "ui/screens/game_screen.h"
#include "ui/screens/hex_info_window.h"
#include "ui/screens/odds_panel.h"
#include "ui/screens/phase_name_window.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/message_line_window.h"
#include "ui/toolkit/screen_buffers.h"
#include "ui/toolkit/screen_teardown.h"

namespace {

// Until the world's catalogue is generated, a small one: class 1 infantry,
// armour and airborne, class 2 fleets, class 3 air, each in its own colours.
void write_catalogue_unless_generated() {
  // An existing counter.bin is kept as it is, whether it was copied in or written earlier; only
  // whether it can be opened is tested.
  if (std::FILE* f = std::fopen("counter.bin", "rb")) {
    std::fclose(f);
    return;
  }
  byte_writer out;
  // Entries are {kind, factors, movement, category}. Classes 4..8 are written empty, so the file
  // always has all eight class blocks.
  write_catalogue_class(out, 1, {{1, 4, 3, CATEGORY_INFANTRY}, {1, 6, 4, CATEGORY_ARMOR}, {1, 2, 3, CATEGORY_AIRBORNE}},
                        0x7e);
  write_catalogue_class(out, 2, {{2, 9, 0, 0}}, 0x9b);
  write_catalogue_class(out, 3, {{3, 5, 4, 0}}, 0xce);
  for (int c = 4; c <= 8; c++) write_catalogue_class(out, c, {});
  write_test_file("counter.bin", out.out);
}

}  // namespace

// Map window, panels and calendar, in the order the game creates them.
void create_game_screen_windows() {
  create_map_window();
  create_game_panels();
  create_calendar_window();
}

// When make_stack gives no unit, returns null and leaves the hex as it was; otherwise the unit
// goes on top of the hex's stack.
stack_rec* put_catalogue_unit(int x, int y, int nation, int class_number, int slot) {
  stack_rec* unit = make_stack(nation, class_number, slot, 1);
  if (!unit) return nullptr;
  push_unit(hex_at(x, y).units, unit);
  return unit;
}

namespace {

void reset_screen_state() {
  main_font = 0;
  message_line_font = 0;
  pushed_mode = pushed_sub_mode = 0;
  turn_number = 0;
  phasing_side = first_side = SIDE_ALLIES;
  whole_map_overlays_ready = 0;
  previous_view_x = previous_view_y = 0;
  control_overlay = 0;
  ussr_lend_lease = frozen_lend_lease = 0;
}

}  // namespace

// Not a SetUp override, so each test calls it itself. scenario is set before load_scenario reads
// it, and current_mode stays MODE_SETUP afterwards.
void scenario_screen_test::start_scenario(int scenario_number) {
  ui_test::SetUp();
  reset_screen_state();
  load_hex_map();
  load_counter_catalogue();
  scenario = scenario_number;
  current_mode = MODE_SETUP;
  set_work_buffer(WORKBUF_SETUP);
  load_scenario();
  alloc_work_buffers();
  create_game_screen_windows();
}

// Also puts back the mode pair and the selected hex, which start_scenario and the test may have
// left set.
void scenario_screen_test::TearDown() {
  close_map_pictures();
  free_game_and_screen_data();
  reset_screen_state();
  scenario = SCENARIO_1939;
  current_mode = current_sub_mode = 0;
  selected_hex_x = selected_hex_y = NO_HEX_SELECTED;
  ui_test::TearDown();
}

// The mode is naval movement, set before reset_screen_state and the windows; the small font loads
// last, after the windows exist.
void game_screen_test::SetUp() {
  ui_test::SetUp();
  make_test_map(LAND_CLEAR);
  create_nation_table();
  write_catalogue_unless_generated();
  load_counter_catalogue();
  alloc_work_buffers();
  current_mode = MODE_MOVEMENT;
  current_sub_mode = SUB_MOVE_NAVAL;
  reset_screen_state();
  create_game_screen_windows();
  // The panels' texts in the game's own small font, as the game draws them.
  load_button_font("small11.fgf");
}

void game_screen_test::TearDown() {
  close_map_pictures();
  free_test_map();
  main_font = 0;
  message_line_font = 0;
  selected_hex_x = selected_hex_y = NO_HEX_SELECTED;
  ui_test::TearDown();
}

// The base SetUp runs first, so the world is built over the test map and windows. computer_control
// 0 means no side is run by the computer.
void synthetic_world_screen_test::SetUp() {
  game_screen_test::SetUp();
  init_sound();  // the 40 Hz clock that times error lines
  world = std::make_unique<synthetic_world>();
  world->standard_alignments();
  computer_control = 0;
}

// The work buffer is set to none before the world is released, and sound shuts down before the
// base fixture frees the map.
void synthetic_world_screen_test::TearDown() {
  set_work_buffer(WORKBUF_NONE);
  world.reset();
  shutdown_sound();
  game_screen_test::TearDown();
}
