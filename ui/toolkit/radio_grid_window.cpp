/*
 * Draws the texts of a radio grid inside a game-screen window from five globals that the caller
 * sets before the window is drawn. The boxes themselves are the window's buttons and are drawn
 * elsewhere. Each column is grid_column_width plus a six-pixel gap wide, starting eight pixels in,
 * and the row labels stand to the right of the last column.
 */
#include "ui/toolkit/radio_grid_window.h"

#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/windows.h"

const char* front_grid_title = nullptr;
const char* const* front_grid_column_labels = nullptr;
const char* const* front_grid_row_labels = nullptr;
int front_grid_rows = 0;
int front_grid_columns = 0;

namespace {

constexpr int COLUMN_GAP = 6;
constexpr int MARGIN = 8;

void draw_at(int x, int y, const char* text) {
  if (!text) return;
  gfx_move_to(x, y);
  draw_text(text);
}

}  // namespace

void draw_radio_grid_window(int window_id, int x0, int y0) {
  const window_rec* w = find_window(window_id);
  // Without both label arrays nothing is drawn, while a null title or a single null label only
  // skips that text.
  if (!w || !front_grid_column_labels || !front_grid_row_labels) return;
  int cw = grid_column_width;
  font_select(message_font);
  gfx_set_colour(0);
  font_justify(0, 0);
  draw_at(x0 + (w->x1 - x0) / 2, y0 + 10, front_grid_title);
  for (int c = 0; c < front_grid_columns; c++)
    draw_at(x0 + c * (cw + COLUMN_GAP) + cw / 2 + MARGIN, y0 + 24, front_grid_column_labels[c]);
  font_justify(-1, 0);
  int label_x = x0 + front_grid_columns * (cw + COLUMN_GAP) + MARGIN;
  draw_at(label_x, y0 + 24, front_grid_row_labels[0]);
  // Each row's label stands level with the middle of its boxes.
  for (int r = 0; r < front_grid_rows; r++)
    draw_at(label_x, y0 + GRID_WINDOW_BOX_TOP + GRID_WINDOW_ROW_STEP * r + GRID_WINDOW_BOX_SIZE / 2,
            front_grid_row_labels[r + 1]);
}
