/*
 * Fills the zoom window with the selected hex's terrain at full size or, for the US box, with a
 * picture read from file. draw_zoom_window clears the window's inside to grey 7 and then chooses
 * by selected_hex_x. draw_hex_zoom reads an 8-column by 2-band block of the map picture around the
 * hex and composes it with the hex frame on page 1. It then copies 56 by 63 pixels of that page to
 * page 0 and adds the special hex pictures.
 */
#include "ui/map/zoom_window.h"

#include <vector>

#include "model/files/game_data.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "platform/gfx.h"
#include "ui/map/hex_contents.h"
#include "ui/map/map_blocks.h"
#include "ui/map/map_view.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int ZOOM_WIDTH = 56;
constexpr int ZOOM_ROWS = 63;
constexpr int ZOOM_PICTURE_BYTES = 1764;  // 28 bytes by 63 rows
constexpr int ZOOM_BLOCK_BYTES = 3008;    // 8 columns by 2 bands

void zoom_nothing_clicked(int, int, int, int) {}

void draw_us_box_zoom() {
  const std::vector<std::uint8_t> picture =
      read_file_or_fail(map_style == 1 ? "washdc1.img" : "washdc2.img", ZOOM_PICTURE_BYTES);
  // A picture of any other size is not drawn, and the window stays grey.
  if (picture.size() != ZOOM_PICTURE_BYTES) return;
  gfx_set_colour(0);
  gfx_fill_rect(69, 124, 368, 430);
  gfx_move_to(69, 430);
  gfx_put_packed_image(picture.data(), 28, ZOOM_ROWS);
}

// The hex's terrain composed on the hidden page, the rest of its box
// masked out in the panel's grey, then put in the window.
void draw_hex_zoom(int x, int y) {
  int px, py;
  hex_to_view_pixel(x, y, &px, &py);
  std::uint8_t block[ZOOM_BLOCK_BYTES];
  // The block starts at byte column (px - 1) / 8: for px 97 that is column 12, with c = 0. For px
  // 0 it is column 0, because the division truncates toward zero, while (px - 1) % 8 is -1; the
  // case below therefore sets c to 7 and blacks out the first 8 columns.
  if (read_map_picture_block(block, (px - 1) / 8, y, 8, 2) != 0) return;
  gfx_set_page(1);
  int c = (px - 1) % 8;
  if (px == 0) {
    gfx_set_colour(0);
    gfx_fill_rect(0, 7, 0, 62);
    c = 7;
  }
  put_planar_block(block, 62, 2 * BAND_ROWS - 1, px == 0 ? 8 : 0, 8, ZOOM_ROWS, 1);
  gfx_set_colour(7);
  gfx_move_to(c, 62);
  if (hex_frame_image) gfx_draw_bitmap(hex_frame_image, 7, ZOOM_ROWS);
  // Grey over columns c + 55 to c + 60 masks whatever lies right of the hex's box.
  gfx_fill_rect(c + 55, c + 60, 0, 62);
  gfx_set_colour(0);
  gfx_move_to(61, 15);
  gfx_line_to(61, 46);
  std::uint8_t zoom[ZOOM_PICTURE_BYTES];
  gfx_move_to(c, 62);
  // The grab starts at column c, so the hex's left edge lands at the window's left edge on page 0.
  gfx_get_block(zoom, ZOOM_WIDTH, ZOOM_ROWS);
  gfx_set_page(0);
  gfx_set_colour(0);
  gfx_fill_rect(69, 123, 368, 430);
  gfx_move_to(69, 430);
  gfx_put_block(zoom, ZOOM_WIDTH, ZOOM_ROWS);
  draw_special_hex_pictures(x, y, 90, 418, 1);
}

}  // namespace

// The window runs from (69, 368) to (125, 442) with background 7, and clicks in it do nothing.
void create_zoom_window() { create_window(WIN_ZOOM, 69, 368, 125, 442, 7, zoom_nothing_clicked, draw_zoom_window); }

void draw_zoom_window(int, int, int) {
  gfx_set_colour(7);
  gfx_fill_rect(69, 123, 368, 430);
  if (selected_hex_x == NO_HEX_SELECTED) return;
  if (selected_hex_x == US_BOX_SELECTED)
    draw_us_box_zoom();
  else if (hex_map && hex_in_grid(selected_hex_x, selected_hex_y))
    draw_hex_zoom(selected_hex_x, selected_hex_y);
}
