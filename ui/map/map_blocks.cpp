#include "ui/map/map_blocks.h"

#include <bitset>
#include <cstdio>
#include <cstring>
#include <vector>

#include "model/state/game_state.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/planar.h"
#include "platform/screen_pages.h"
#include "ui/map/hex_contents.h"
#include "ui/map/map_pictures.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/screen_buffers.h"

int read_map_picture_block(std::uint8_t* buffer, int column, int band, int ncols, int nbands) {
  if (map_picture.empty() || !buffer || column < 0 || band < 0 || ncols <= 0 || nbands <= 0) return 1;
  const std::size_t h = static_cast<std::size_t>(ncols) * 4;
  const int n = BAND_ROWS * nbands;
  std::size_t at = static_cast<std::size_t>(MAP_PICTURE_BAND_BYTES) * band + 4u * static_cast<std::size_t>(column);
  // Rows are copied while the picture holds them whole; a short picture
  // fails as a short read of the file did, with the rows before it copied.
  for (int i = 1; i <= n; i++, at += MAP_PICTURE_ROW_BYTES) {
    if (at + h > map_picture.size()) return 1;
    std::memcpy(buffer + static_cast<std::size_t>(n - i) * h, map_picture.data() + at, h);
  }
  return 0;
}

void put_planar_block(const std::uint8_t* buffer, int first_y, int last_y, int x, int ncols, int rows, int page) {
  const int stride = ncols * 4;
  planar_put_rows(buffer + static_cast<long>(last_y - first_y) * stride, stride, x, first_y, ncols, rows, page);
}

namespace {

std::uint64_t blocks_shown = 0;
// Each part of the view (a column of a band on the screen) and the frame
// count when it was last drawn: drawn again before the window took the page
// to show it, the first drawing was never seen.
std::uint64_t drawn_in_frame[VIEW_BANDS][VIEW_COLUMNS];
std::uint64_t drawn_unseen = 0;

void count_parts_drawn(int column, int piece_band, int ncols, int piece_bands) {
  const std::uint64_t frame = host_pages_taken() + 1;
  for (int band = piece_band - view_row; band < piece_band - view_row + piece_bands; band++)
    for (int c = column - view_column; c < column - view_column + ncols; c++) {
      std::uint64_t& at = drawn_in_frame[band][c];
      if (at == frame) drawn_unseen++;
      at = frame;
    }
}

bool block_in_view(int first_column, int last_column, int first_band, int last_band) {
  return first_column >= view_column && first_band >= view_row && last_column <= view_column + VIEW_COLUMNS - 1 &&
         last_band <= view_row + VIEW_BANDS - 1;
}

// The hexes whose drawing may touch a piece of the view: those under its
// corners, widened by a row each way and two hexes across.
void draw_hexes_in_block(int column, int piece_band, int ncols, int piece_bands) {
  const int x0 = 8 * (column - view_column) + VIEW_SCREEN_LEFT;
  gfx_set_page(1);
  gfx_set_clip(x0, x0 + 8 * ncols - 1, 0, BAND_ROWS * piece_bands - 1);
  int first_x, first_y, last_x, last_y;
  view_pixel_to_hex(8 * column, BAND_ROWS * piece_band, &first_x, &first_y);
  view_pixel_to_hex(8 * column + 8 * ncols - 1, BAND_ROWS * (piece_band + piece_bands) - 1, &last_x, &last_y);
  if (first_y != 0) first_y--;
  if (last_y != 39) last_y++;
  if (first_y % 2 == 0) {
    if (first_x != 0) first_x--;
    if (last_x != 50) last_x++;
  }
  first_x -= 2;
  last_x += 2;
  auto clamp = [](int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); };
  first_x = clamp(first_x, 50);
  last_x = clamp(last_x, 50);
  first_y = clamp(first_y, 39);
  last_y = clamp(last_y, 39);
  for (int y = first_y; y <= last_y; y++)
    for (int x = first_x; x <= last_x; x++)
      draw_hex_contents(x, y, 8 * column, BAND_ROWS * piece_band, x0, 0);
  gfx_set_page(0);
  gfx_set_clip(0, 639, 0, 479);
}

// One piece of p bands from band pb of a block of n bands from band b: the
// terrain onto the hidden page, the hexes over it, then one copy to the screen.
void show_map_block(const std::uint8_t* block, int column, int piece_band, int block_band, int ncols,
                    int piece_bands, int block_bands) {
  ++blocks_shown;
  count_parts_drawn(column, piece_band, ncols, piece_bands);
  const int last_piece = piece_band + piece_bands == view_row + VIEW_BANDS;
  const int g = BAND_ROWS * piece_bands - (last_piece ? 33 : 1);
  const int x0 = 8 * (column - view_column) + VIEW_SCREEN_LEFT;
  put_planar_block(block, g, BAND_ROWS * (block_bands + block_band - piece_band) - 1, x0, ncols, g + 1, 1);
  draw_hexes_in_block(column, piece_band, ncols, piece_bands);
  gfx_copy_page_rect(x0, x0 + 8 * ncols - 1, 0, g, x0, g + BAND_ROWS * (piece_band - view_row) + VIEW_SCREEN_TOP, 1,
                     0);
}

}  // namespace

std::uint8_t* load_view_block(int first_column, int last_column, int first_band, int last_band, int work_buffer) {
  // With nobody to see it no block is read, and so none is shown.
  if (!gfx_screen_seen() || !block_in_view(first_column, last_column, first_band, last_band)) return nullptr;
  std::uint8_t* buffer = get_work_buffer(work_buffer);
  if (read_map_picture_block(buffer, first_column, first_band, last_column - first_column + 1,
                             last_band - first_band + 1) != 0)
    return nullptr;
  return buffer;
}

void show_view_block(const std::uint8_t* block, int first_column, int last_column, int first_band, int last_band) {
  if (!block || !block_in_view(first_column, last_column, first_band, last_band)) return;
  const int ncols = last_column - first_column + 1;
  const int bands = last_band - first_band + 1;
  for (int piece = 0; piece < bands; piece += 6) {
    const int piece_bands = bands - piece > 6 ? 6 : bands - piece;
    show_map_block(block, first_column, first_band + piece, first_band, ncols, piece_bands, bands);
  }
}

namespace {

// The hex redraws asked since the last frame, made together before anything
// could see them: the view's cells they cover (a bit a column in each band)
// and the view they were asked in, which they are drawn in even when the
// view has moved since (its move copies what they drew).
struct waiting_redraws {
  int column = 0, row = 0;
  std::bitset<VIEW_COLUMNS> bands[VIEW_BANDS];
};
waiting_redraws waiting;
bool redraws_put_off = true;
// Their own buffer: the work buffers may hold a picture or a block being shown.
std::vector<std::uint8_t> redraw_buffer;
// The hidden page's rows the pieces are composed in, which other windows
// compose in too: made later than asked, the redraws must leave them as
// they were.
constexpr int HIDDEN_ROWS_USED = 6 * BAND_ROWS;
std::vector<std::uint8_t> hidden_rows_kept;

void read_and_show_block(int first_column, int last_column, int first_band, int last_band) {
  const int ncols = last_column - first_column + 1, nbands = last_band - first_band + 1;
  redraw_buffer.resize(static_cast<std::size_t>(4 * ncols * BAND_ROWS * nbands));
  if (read_map_picture_block(redraw_buffer.data(), first_column, first_band, ncols, nbands) == 0)
    show_view_block(redraw_buffer.data(), first_column, last_column, first_band, last_band);
}

// Bands waiting for the same columns go as one block, each run of columns
// as one block.
void make_waiting_redraws() {
  std::uint8_t* hidden = page_pixels(1);
  hidden_rows_kept.assign(hidden, hidden + HIDDEN_ROWS_USED * GFX_PAGE_WIDTH);
  const int column = view_column, row = view_row;
  view_column = waiting.column;
  view_row = waiting.row;
  for (int band = 0, last = 0; band < VIEW_BANDS; band = last + 1) {
    const std::bitset<VIEW_COLUMNS>& cells = waiting.bands[band];
    for (last = band; last + 1 < VIEW_BANDS && waiting.bands[last + 1] == cells;) last++;
    for (int c = 0, end = 0; c < VIEW_COLUMNS; c = end + 1) {
      for (end = c; cells[c] && end + 1 < VIEW_COLUMNS && cells[end + 1];) end++;
      if (cells[c]) read_and_show_block(view_column + c, view_column + end, view_row + band, view_row + last);
    }
  }
  waiting = {};
  view_column = column;
  view_row = row;
  std::memcpy(hidden, hidden_rows_kept.data(), hidden_rows_kept.size());
}

// Adds the area to the redraws waiting, which are made first if they were
// asked in another view.
void put_off_redraw(int first_column, int last_column, int first_band, int last_band) {
  if (!gfx_drawing_waits(make_waiting_redraws))
    waiting = {};
  else if (waiting.column != view_column || waiting.row != view_row)
    gfx_make_waiting_drawing();
  waiting.column = view_column;
  waiting.row = view_row;
  for (int band = first_band; band <= last_band; band++)
    for (int column = first_column; column <= last_column; column++)
      waiting.bands[band - view_row].set(static_cast<std::size_t>(column - view_column));
  // The view on the screen; the hidden page is left as it was.
  gfx_put_off_drawing(make_waiting_redraws, {VIEW_SCREEN_LEFT, VIEW_SCREEN_RIGHT, VIEW_SCREEN_TOP, VIEW_SCREEN_BOTTOM},
                      {0, -1, 0, -1});
}

}  // namespace

void redraw_map_area(int first_column, int last_column, int first_band, int last_band) {
  if (!redraws_put_off) {
    show_view_block(load_view_block(first_column, last_column, first_band, last_band, 2), first_column,
                    last_column, first_band, last_band);
    return;
  }
  if (!gfx_screen_seen() || !block_in_view(first_column, last_column, first_band, last_band)) return;
  put_off_redraw(first_column, last_column, first_band, last_band);
}

bool map_redraws_waiting() { return gfx_drawing_waits(make_waiting_redraws); }

void put_off_map_redraws(bool on) {
  gfx_make_waiting_drawing();
  redraws_put_off = on;
}

std::uint64_t map_blocks_shown() { return blocks_shown; }

std::uint64_t map_parts_drawn_unseen() { return drawn_unseen; }

void draw_map_view(int column, int row) {
  // Every waiting redraw is drawn again here, from the map as it is now.
  gfx_forget_waiting_drawing(make_waiting_redraws);
  view_column = column;
  view_row = row;
  if (redraws_put_off && gfx_screen_seen()) {
    put_off_redraw(column, column + VIEW_COLUMNS - 1, row, row + VIEW_BANDS - 1);
    return;
  }
  const int last_column = column + VIEW_COLUMNS - 1;
  const std::uint8_t* top = load_view_block(column, last_column, row, row + 3, 2);
  const std::uint8_t* bottom = load_view_block(column, last_column, row + 4, row + 7, 3);
  show_view_block(top, column, last_column, row, row + 3);
  show_view_block(bottom, column, last_column, row + 4, row + 7);
}

