// Moving the view: bringing a hex into view, the redraw of one hex, and the
// four scrolls, which move the part of the view that stays with page copies
// and read and draw only what comes into view.
#include "model/state/game_state.h"
#include "platform/gfx.h"
#include "ui/map/map_blocks.h"
#include "ui/map/map_view.h"
#include "ui/map/whole_map.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

void redraw_hex(int x, int y) {
  if (x < 0 || x > 50 || y < 0 || y > 39) return;
  if (whole_map_view) {
    redraw_whole_map_hex(x, y);
    return;
  }
  int px, py;
  hex_to_view_pixel(x, y, &px, &py);
  redraw_map_area((px + 9) / 8, (px + 47) / 8, y, y + 1);
}

void show_hex(int x, int y) {
  x &= 0xff;
  y &= 0xff;
  if (x > 50 || y > 39) return;
  remember_view_centre();
  if (hex_fully_in_view(x, y)) {
    redraw_hex(x, y);
    return;
  }
  if (y > 37) y = 37;
  if (x > 45) x = (y & 1) ? 44 : 45;
  int px, py;
  hex_to_view_pixel(x, y, &px, &py);
  view_column = px / 8 - 39 < 0 ? 0 : px / 8 - 39;
  view_row = y - 4 < 0 ? 0 : y - 4;
  redraw_window(WIN_MAP);
  redraw_window(WIN_SMALL_MAP);
}

void return_to_previous_view() {
  if (previous_view_x == 0 || whole_map_view) return;
  int x, y;
  view_centre_hex(&x, &y);
  show_hex(previous_view_x, previous_view_y);
  previous_view_x = x;
  previous_view_y = y;
}

namespace {

constexpr int VIEW_RIGHT_COLUMN = VIEW_COLUMNS - 1;

void refuse_scroll() { play_sound("noscroll.raw"); }

void copy_view_rows(int min_y, int max_y, int new_bottom) {
  gfx_copy_page_rect(VIEW_SCREEN_LEFT, VIEW_SCREEN_RIGHT, min_y, max_y, VIEW_SCREEN_LEFT, new_bottom, 0, 0);
}

int column_step(int n) { return n == 1 ? 7 : 28; }

}  // namespace

void scroll_map_up(int n) {
  if (whole_map_view) return;
  if (view_row <= 0) {
    refuse_scroll();
    return;
  }
  if (n > view_row) n = view_row;
  view_row -= n;
  const int last_column = view_column + VIEW_RIGHT_COLUMN;
  const std::uint8_t* block = load_view_block(view_column, last_column, view_row, view_row + n - 1, 2);
  // From the bottom up, so that no row is overwritten before it has moved.
  const int k = 7 - n;
  copy_view_rows(BAND_ROWS * k + 17, BAND_ROWS * k + 31, VIEW_SCREEN_BOTTOM);
  for (int band = 6 - n; band >= 0; band--)
    copy_view_rows(BAND_ROWS * band + 17, BAND_ROWS * band + 63, BAND_ROWS * (band + n) + 63);
  show_view_block(block, view_column, last_column, view_row, view_row + n - 1);
}

void scroll_map_down(int n) {
  if (whole_map_view) return;
  if (view_row >= MAX_VIEW_ROW) {
    refuse_scroll();
    return;
  }
  if (view_row + n > MAX_VIEW_ROW) n = MAX_VIEW_ROW - view_row;
  view_row += n;
  const int last_column = view_column + VIEW_RIGHT_COLUMN;
  // The former bottom band was shown only in part, so it is drawn again too.
  const int first_band = view_row + 7 - n;
  const std::uint8_t* block = load_view_block(view_column, last_column, first_band, view_row + 7, 2);
  copy_view_rows(BAND_ROWS * n + VIEW_SCREEN_TOP, VIEW_SCREEN_BOTTOM, VIEW_SCREEN_BOTTOM - BAND_ROWS * n);
  show_view_block(block, view_column, last_column, first_band, view_row + 7);
}

void scroll_map_right(int n) {
  if (whole_map_view) return;
  if (view_column >= MAX_VIEW_COLUMN) {
    refuse_scroll();
    return;
  }
  int s = column_step(n);
  if (view_column + s > MAX_VIEW_COLUMN) s = MAX_VIEW_COLUMN - view_column;
  view_column += s;
  const int first_column = view_column + VIEW_COLUMNS - s;
  const int last_row = view_row + VIEW_BANDS - 1;
  const std::uint8_t* block = load_view_block(first_column, view_column + VIEW_RIGHT_COLUMN, view_row, last_row, 2);
  gfx_copy_page_rect(8 * s + 8, VIEW_SCREEN_RIGHT, VIEW_SCREEN_TOP, VIEW_SCREEN_BOTTOM, VIEW_SCREEN_LEFT,
                     VIEW_SCREEN_BOTTOM, 0, 0);
  show_view_block(block, first_column, view_column + VIEW_RIGHT_COLUMN, view_row, last_row);
}

void scroll_map_left(int n) {
  if (whole_map_view) return;
  if (view_column <= 0) {
    refuse_scroll();
    return;
  }
  int s = column_step(n);
  if (s > view_column) s = view_column;
  view_column -= s;
  const int last_row = view_row + VIEW_BANDS - 1;
  const std::uint8_t* block = load_view_block(view_column, view_column + s - 1, view_row, last_row, 2);
  // The kit's page copy is safe for overlapping rectangles, so the kept
  // columns move right in one copy.
  gfx_copy_page_rect(VIEW_SCREEN_LEFT, 8 * (VIEW_RIGHT_COLUMN - s) + 15, VIEW_SCREEN_TOP, VIEW_SCREEN_BOTTOM,
                     8 * s + 8, VIEW_SCREEN_BOTTOM, 0, 0);
  show_view_block(block, view_column, view_column + s - 1, view_row, last_row);
}

void redraw_map_window() { redraw_window(WIN_MAP); }
