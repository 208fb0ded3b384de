/*
 * Builds window 4's list of counter types and draws the window. collect_counter_types clears the
 * shared tables and counts each distinct (nationality, slot) pair among the units of one hex or of
 * the US Box's eight hexes. It counts nothing when no hex is selected or when the step draws its
 * own panel. Above 12 types it adds a slider bound to unit_list_scroll, and draw_counter_types
 * lays the entries out so that only the columns in the slider's range are drawn.
 * draw_hex_info_window picks a step's panel through step_panels by the step panel_step gives,
 * while clicks are routed by the current mode itself.
 */
#include "ui/screens/hex_info_window.h"

#include <cstdio>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/number_lists.h"
#include "model/state/units.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/map/hex_contents.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/radio_grid_window.h"
#include "ui/toolkit/slider.h"
#include "ui/toolkit/windows.h"

std::uint8_t* hex_panel_pictures[HEX_PANEL_ENTRIES] = {};
std::int32_t hex_panel_count = 0;
std::int32_t unit_list_scroll = 1;
std::uint8_t unit_panel_shown = 0;
int main_font = 0;

namespace {

constexpr int LIST_LEFT = 217;
constexpr int LIST_COLUMN_STEP = 32;
constexpr int LIST_ROW_STEP = 45;
constexpr int LIST_VISIBLE_COLUMNS = 6;
// Up to 12 types fit without the slider: the first six in row 0 and the next six in row 1.
constexpr int LIST_ONE_ROW = 6;

// The US Box's hexes in the order their units are counted.
constexpr int us_box_hexes[8][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 2}};

// Searches the entries already collected for the unit's nationality and slot and adds one to that
// count, or appends a new entry whose picture is null when the unit has no type.
void count_unit_type(const stack_rec* unit) {
  for (int i = 0; i < hex_panel_count; i++)
    if (hex_panel_types[i][0] == unit->nationality && hex_panel_types[i][1] == unit->slot) {
      hex_panel_types[i][2]++;
      return;
    }
  hex_panel_types[hex_panel_count][0] = unit->nationality;
  hex_panel_types[hex_panel_count][1] = unit->slot;
  hex_panel_types[hex_panel_count][2] = 1;
  hex_panel_pictures[hex_panel_count] = unit->type ? unit->type->picture : nullptr;
  hex_panel_count++;
  // Dropping the count back to 34 makes each further new type overwrite the last entry, so writes
  // stay inside the 35 entries; the message shows again each time.
  if (hex_panel_count == HEX_PANEL_ENTRIES) {
    show_message_box("More than 35 counter types");
    hex_panel_count = HEX_PANEL_MAX_COUNT;
  }
}

void count_hex_units(int x, int y) {
  // Walks the hex's linked list of units.
  for (const stack_rec* unit = hex_at(x, y).units; unit; unit = unit->next) count_unit_type(unit);
}

void draw_counter_type_entry(int column, int row, const std::uint8_t* picture, int count) {
  // Six columns are visible, unit_list_scroll - 1 to unit_list_scroll + 4; with scroll 3, column 2
  // is drawn at x 217 and column 7 at 377, and column 8 is skipped.
  if (column < unit_list_scroll - 1 || column > unit_list_scroll + LIST_VISIBLE_COLUMNS - 2) return;
  const int x = LIST_LEFT + LIST_COLUMN_STEP * (column - unit_list_scroll + 1);
  const int y = 397 + LIST_ROW_STEP * row;
  int corners[4];
  // The picture's corners are saved before the black square and packed image are drawn, then put
  // back, and the count goes below the square.
  save_box_corners(x, y, corners);
  gfx_set_colour(0);
  gfx_fill_rect(x, x + 29, y - 29, y);
  gfx_move_to(x, y);
  if (picture) gfx_put_packed_image(picture, 15, 30);
  restore_box_corners(x, y, corners);
  draw_counter_count(x, y, count);
}

// The step whose panel window 4 shows: while a unit dialog is pushed, the
// step underneath it.
void panel_step(int* mode, int* sub_mode) {
  *mode = current_mode;
  *sub_mode = current_sub_mode;
  if (current_mode == MODE_UNIT_DIALOG) {
    *mode = pushed_mode;
    *sub_mode = pushed_sub_mode;
  }
}


// Defaults that let the draw and click code call every member of step_panels without a check.
void no_panel() {}
void no_panel_click(int, int, int, int) {}
void no_map_click(int, int) {}

}  // namespace

step_panel_calls step_panels = {no_panel, no_panel_click, no_panel, no_panel_click,
                                no_panel, no_map_click,   no_panel, no_panel};

// Clears the list and returns early in collect_counter_types, so the slider and unit_panel_shown
// are left as they are.
void let_go_of_the_hex() { collect_counter_types(NO_HEX_SELECTED, NO_HEX_SELECTED); }
void close_unused_unit_panel() {
  if (!phase_uses_info_window()) unit_panel_shown = 0;
}
void draw_counter_count(int x, int y, int count) {
  // A single counter shows no number; 12 characters hold any int with its sign.
  if (count < 2) return;
  char text[12];
  std::snprintf(text, sizeof text, "%d", count);
  gfx_set_colour(0);
  font_justify(0, 1);
  gfx_move_to(x + 15, y + 2);
  draw_text(text);
}

void create_hex_info_window() {
  selected_hex_x = NO_HEX_SELECTED;
  selected_hex_y = NO_HEX_SELECTED;
  // A zero main_font means the font is not loaded yet, so a second window creation does not load
  // it again.
  if (!main_font) main_font = load_font_or_fail("morvan.fgf");
  create_window(WIN_HEX_INFO, 125, 366, 422, 464, 7, hex_info_window_click, draw_hex_info_window);
}

void hex_info_window_click(int window_id, int x, int y, int mouse_button) {
  // Uses current_mode, not the step underneath a pushed unit dialog that drawing uses.
  if (current_mode == MODE_SETUP || (current_mode == MODE_DIPLOMACY && current_sub_mode == SUB_DIPLOMACY_ALLY_SETUP) ||
      (current_mode == MODE_CONSTRUCTION && current_sub_mode == SUB_BUILD_UNITS))
    step_panels.build_panel_click(window_id, x, y, mouse_button);
  else if (current_mode == MODE_DIPLOMACY && current_sub_mode == SUB_DIPLOMACY_DECLARE_WAR)
    step_panels.dow_flag_bar_click(window_id, x, y, mouse_button);
  else if (current_mode == MODE_CONSTRUCTION && current_sub_mode == SUB_BUILD_GRANTS)
    step_panels.grant_map_click(x, y);
}

// Only window 4's own redraw paints it: a light fill, then one line along the top edge and another
// along the bottom.
void draw_hex_info_window(int window_id, int, int) {
  if (window_id != WIN_HEX_INFO) return;
  gfx_set_colour(7);
  gfx_fill_rect(127, 420, 368, 462);
  gfx_set_colour(15);
  gfx_move_to(127, 367);
  gfx_line_to(420, 367);
  gfx_set_colour(8);
  gfx_move_to(127, 463);
  gfx_line_to(420, 463);
  int mode, sub;
  // Drawing goes by the step under a pushed unit dialog, so the dialog leaves that step's panel in
  // place.
  panel_step(&mode, &sub);
  switch (mode) {
    case MODE_SETUP:
      step_panels.draw_build_panel();
      redraw_hex_panels();
      break;
    case MODE_DIPLOMACY:
      if (sub == SUB_DIPLOMACY_DECLARE_WAR) {
        step_panels.draw_dow_flag_bar();
        redraw_window(WIN_ZOOM);
      } else if (sub == SUB_DIPLOMACY_ALLY_SETUP) {
        step_panels.draw_build_panel();
        redraw_hex_panels();
      } else if (sub == SUB_DIPLOMACY_FRONT_OPTIONS) {
        redraw_window(WIN_ZOOM);
        const window_rec* w = find_window(WIN_HEX_INFO);
        if (w) draw_radio_grid_window(WIN_HEX_INFO, w->x0, w->y0);
      } else if (sub == SUB_DIPLOMACY_UNIT_DESTRUCTION) {
        redraw_hex_panels_with_counters();
      }
      break;
    case MODE_MOVEMENT:
      if (sub == SUB_MOVE_INTERCEPT || sub == 3)
        step_panels.draw_interception_panel();
      else if (sub == SUB_MOVE_NAVAL || (sub >= 4 && sub <= 8))
        redraw_hex_panels_with_counters();
      break;
    case MODE_COMBAT:
      if (one_of(sub, {1, 2, 4, 5, 9, 10, 11, 12, 13, 14, 17, 18, 19, 20, 21})) step_panels.draw_interception_panel();
      break;
    case MODE_CONSTRUCTION:
      if (sub == SUB_BUILD_UNITS) {
        step_panels.draw_build_panel();
        redraw_hex_panels();
        // The slider belongs to the pushed unit dialog and is drawn only while that dialog is the
        // current mode.
        if (current_mode == MODE_UNIT_DIALOG) draw_slider(WIN_HEX_INFO);
      } else if (sub == SUB_BUILD_GRANTS) {
        redraw_window(WIN_ZOOM);
        step_panels.draw_grant_flag_bar();
      }
      break;
    case MODE_SR:
    case MODE_SUPPLY:
    case MODE_GAME_OVER:
      redraw_hex_panels_with_counters();
      break;
    case MODE_YEAR_START:
      if (sub == SUB_YEAR_SW_ALLOCATION) {
        step_panels.draw_sw_purchase();
        redraw_hex_panels();
      }
      break;
    default:
      break;
  }
}

void redraw_hex_panels() {
  gfx_set_colour(0);
  // The vertical line at x 215 splits the hex text from the counter list, which starts at 217.
  gfx_move_to(215, 366);
  gfx_line_to(215, 464);
  redraw_window(WIN_ZOOM);
  // The odds panel leaves the small font and its justification selected for the hex text that
  // follows.
  redraw_window(WIN_ODDS);
  draw_hex_info_text();
}

void redraw_hex_panels_with_counters() {
  redraw_hex_panels();
  // With no hex selected, only the panels and text are drawn and the counter list stays blank.
  if (selected_hex_x == NO_HEX_SELECTED) return;
  draw_hex_info_text();
  draw_counter_types();
}

int phase_uses_info_window() {
  if (current_mode == MODE_SETUP || current_mode == MODE_CONSTRUCTION) return 1;
  if (current_mode == MODE_DIPLOMACY && current_sub_mode >= 1 && current_sub_mode <= 3) return 1;
  if ((current_mode == MODE_MOVEMENT || current_mode == MODE_COMBAT) && interception_being_designed()) return 1;
  return 0;
}

void collect_counter_types(int x, int y) {
  for (auto& entry : hex_panel_types) entry[0] = entry[1] = entry[2] = 0;
  for (auto& picture : hex_panel_pictures) picture = nullptr;
  hex_panel_count = 0;
  if (x == NO_HEX_SELECTED) return;
  // A step with its own panel marks it shown and counts no units, leaving the list empty.
  if (phase_uses_info_window()) {
    unit_panel_shown = 1;
    return;
  }
  if (x == US_BOX_SELECTED) {
    for (const auto& hex : us_box_hexes) count_hex_units(hex[0], hex[1]);
  } else if (hex_in_grid(x, y)) {
    count_hex_units(x, y);
  }
  // The scroll returns to the first column and any old slider goes before a new one may be added.
  unit_list_scroll = 1;
  remove_slider(WIN_HEX_INFO);
  // The slider's top value is the column count minus five: 13 types make 7 columns, so scroll 2
  // shows columns 1 to 6, the last.
  if (hex_panel_count > 12)
    add_slider(WIN_HEX_INFO, 90, 86, 295, 96, 0, 7, 15, &unit_list_scroll, (hex_panel_count + 1) / 2 - 5, 4, 3,
               draw_counter_types);
}

void draw_counter_types() {
  gfx_set_colour(7);
  gfx_fill_rect(LIST_LEFT, 420, 368, 451);
  if (small_font) font_select(small_font);
  for (int k = 0; k < hex_panel_count; k++) {
    int column, row;
    // Above 12 types the entries fill columns top then bottom, so k 7 is column 3, row 1; with 12
    // or fewer, k 7 is column 1, row 1.
    if (hex_panel_count > 12) {
      column = k / 2;
      row = k % 2;
    } else {
      column = k < LIST_ONE_ROW ? k : k - LIST_ONE_ROW;
      row = k < LIST_ONE_ROW ? 0 : 1;
    }
    draw_counter_type_entry(column, row, hex_panel_pictures[k], hex_panel_types[k][2]);
  }
}
