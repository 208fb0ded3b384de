/*
 * Keeps the small map's picture in a block allocated once, and fills it from the file of the
 * current map style. Drawing puts the picture, then outlines the view's place scaled down from the
 * detailed picture. A click scales back the other way to move the view. The block must exist
 * before load_small_map_picture copies into it.
 */
#include "ui/map/small_map.h"

#include "model/state/blocks.h"

#include <cstring>
#include <new>
#include <vector>

#include "model/files/game_data.h"
#include "model/state/game_state.h"
#include "platform/gfx.h"
#include "ui/map/map_view.h"
#include "ui/map/whole_map.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

std::uint8_t* small_map_image = nullptr;

void load_small_map_picture() {
  const bool plain = map_style == 1;
  const std::vector<std::uint8_t> bytes = read_file_or_fail(plain ? "smallmap.img" : "relief.img", SMALL_MAP_BYTES);
  // Only the exact size is accepted.
  if (bytes.size() != SMALL_MAP_BYTES) fatal_error(plain ? 32 : 33);
  std::memcpy(small_map_image, bytes.data(), SMALL_MAP_BYTES);
}

void create_small_map_window() {
  // Allocated once, so toggle_map_style's reload reuses the same block.
  if (!small_map_image) {
    small_map_image = static_cast<std::uint8_t*>(alloc_block(SMALL_MAP_BYTES));
    if (!small_map_image) fatal_error(34);
  }
  load_small_map_picture();
  create_window(WIN_SMALL_MAP, 497, 366, 638, 464, 7, small_map_click, draw_small_map);
}

void draw_small_map(int window_id, int x0, int y0) {
  if (window_id != WIN_SMALL_MAP || !small_map_image) return;
  gfx_set_colour(0);
  gfx_move_to(x0 + 2, y0 + 96);
  gfx_put_block(small_map_image, 138, 95);
  // 8 pixels per column over 20: view_column 100 gives l 40. Rows: view_row 10 gives 470 / 19.7,
  // truncated to 23.
  const int l = 8 * view_column / 20;
  const int t = static_cast<int>(BAND_ROWS * view_row * (1 / 19.7));
  gfx_set_colour(1);
  gfx_draw_box(x0 + 2 + l, x0 + 32 + l, y0 + 2 + t, y0 + 18 + t);
}

void small_map_click(int, int sx, int sy, int mouse_button) {
  if (mouse_button != 1) return;
  remember_view_centre();
  const int dx = sx - 497;
  const int dy = sy - 366;
  // The inverse scaling, less 39 columns and 4 bands to centre: dx 40 gives 100 - 39 = 61, and dy
  // 24 gives 472 / 47 - 4 = 6.
  int column = (20 * dx) / 8 - 39;
  int row = static_cast<int>(dy * 19.7) / BAND_ROWS - 4;
  view_column = column < 0 ? 0 : (column > MAX_VIEW_COLUMN ? MAX_VIEW_COLUMN : column);
  view_row = row < 0 ? 0 : (row > MAX_VIEW_ROW ? MAX_VIEW_ROW : row);
  redraw_window(WIN_SMALL_MAP);
  // The toggle leaves the whole map and redraws the map window itself.
  if (whole_map_view)
    toggle_whole_map_view();
  else
    redraw_window(WIN_MAP);
}
