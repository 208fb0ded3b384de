/*
 * Creates, draws and takes the clicks of the map window. create_map_window sets the map style and
 * the whole-map view, opens the pictures and registers draw_map_window and map_window_click as the
 * window's callbacks. A click turns a screen pixel into a hex, through the whole-map grid or
 * through the view's place in the detailed picture. The hex then goes to the current step's
 * hex_click. select_hex and show_hex_in_panel set selected_hex_x and selected_hex_y for window 4,
 * and the control overlay flag only flips and redraws.
 */
#include "ui/map/map_window.h"

#include "model/files/setup_scripts.h"
#include "model/map/hex_geometry.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "platform/gfx.h"
#include "ui/map/hex_contents.h"
#include "ui/map/hex_marks.h"
#include "ui/map/map_blocks.h"
#include "ui/map/map_pictures.h"
#include "ui/map/map_view.h"
#include "ui/map/whole_map.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

void create_map_window() {
  reload_palette();
  // Set before open_map_pictures, which reads the pictures of whichever style map_style holds.
  map_style = 2;
  whole_map_view = 1;
  open_map_pictures();
  view_column = 0;
  view_row = 0;
  create_window(WIN_MAP, 5, 14, 634, 363, 0, map_window_click, draw_map_window);
}

void draw_map_frame() {
  // Three passes, each one pixel further in: top and left edges in colour 8, bottom and right in
  // colour 7, which gives the bevel.
  for (int i = 0; i < 3; i++) {
    gfx_set_colour(8);
    gfx_move_to(5 + i, 14 + i);
    gfx_line_to(634 - i, 14 + i);
    gfx_move_to(5 + i, 14 + i);
    gfx_line_to(5 + i, 363 - i);
    gfx_set_colour(7);
    gfx_move_to(5 + i, 363 - i);
    gfx_line_to(634 - i, 363 - i);
    gfx_move_to(634 - i, 14 + i);
    gfx_line_to(634 - i, 363 - i);
  }
}

void draw_map_window(int window_id, int, int) {
  if (window_id != WIN_MAP) return;
  draw_map_frame();
  if (whole_map_view)
    draw_whole_map();
  else
    draw_map_view(view_column, view_row);
}

namespace {

// A click on a hex only partly shown scrolls one step toward it first.
void scroll_toward_click(int sx, int sy) {
  // Near an edge only, e.g. sx 600 is past 588 and scrolls right 7 columns; a corner click scrolls
  // both ways.
  if (sx > 588)
    scroll_map_right(1);
  else if (sx < 62)
    scroll_map_left(1);
  if (sy > 331)
    scroll_map_down(1);
  else if (sy < 60)
    scroll_map_up(1);
  redraw_window(WIN_SMALL_MAP);
}

}  // namespace

void map_window_click(int window_id, int sx, int sy, int mouse_button) {
  play_sound("goodclck.raw");
  int x, y;
  if (whole_map_view) {
    whole_map_pixel_to_hex(sx - 14, sy - 28, &x, &y);
    if (!hex_in_grid(x, y)) return;
  } else {
    // Screen to picture pixel: with view_column 10 and view_row 2, the point (8, 17) becomes (80,
    // 94), the top of band 2.
    view_pixel_to_hex(8 * view_column + sx - VIEW_SCREEN_LEFT, BAND_ROWS * view_row + sy - VIEW_SCREEN_TOP, &x, &y);
    if (!hex_in_grid(x, y)) return;
    if (!hex_fully_in_view(x, y)) {
      scroll_toward_click(sx, sy);
      // Checked again because the scroll may be refused at a limit or may not be enough; then the
      // click is dropped.
      if (!hex_fully_in_view(x, y)) return;
    }
  }
  if (hex_marking_enabled) append_hex_mark(x, y);
  step_dispatch.hex_click(window_id, x, y, mouse_button);
}

void select_hex(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  rotate_stack(x, y);
  redraw_hex(x, y);
  show_hex_in_panel(x, y);
}

void show_hex_in_panel(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  const hex_rec& hex = hex_at(x, y);
  // A second click on a US hex while the box is already selected returns without redrawing window
  // 4.
  if (hex_owner(hex) == NATION_USA) {
    if (selected_hex_x == US_BOX_SELECTED) return;
    selected_hex_x = selected_hex_y = US_BOX_SELECTED;
  } else if (hex_landform(hex) == LAND_IMPASSABLE) {
    selected_hex_x = selected_hex_y = NO_HEX_SELECTED;
  } else {
    selected_hex_x = x;
    selected_hex_y = y;
  }
  collect_counter_types(selected_hex_x, selected_hex_y);
  redraw_window(WIN_HEX_INFO);
}

void redraw_moved_unit_hexes() {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      for (const stack_rec* unit = hex_at(x, y).units; unit; unit = unit->next)
        if (unit_has_moved(unit, x, y)) {
          // Stops at the first moved unit, so a hex is redrawn once however many of its units
          // moved.
          redraw_hex(x, y);
          break;
        }
}

std::uint8_t control_overlay = 0;

void toggle_control_overlay() {
  control_overlay = control_overlay ? 0 : 1;
  redraw_window(WIN_MAP);
}
