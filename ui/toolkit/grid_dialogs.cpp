// Grids of check boxes and of radio buttons: a column per choice, a row per
// item, one byte a row in the caller's hands.
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialog_frame.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/windows.h"

// The window id that radio_grid_click looks buttons up in; run_grid sets it to 1, the window it
// creates. It saves these five values first and gives them back afterwards, so a grid opened from
// a grid's callback leaves the outer one intact.
int grid_kind = 0;
int grid_columns = 0;
int grid_column_width = 0;
// The caller's bytes, one a row. In a check grid, bit c set marks column c checked. In a radio
// grid the byte holds the chosen column plus 1, and 0 matches no box.
std::uint8_t* grid_row_bytes = nullptr;
int grid_okay_id = 0;

namespace {

const int row_height = 21;
const int column_gap = 6;
const int box_size = 20;
const int narrowest_column = 20;

// What the draw callback writes.
struct grid_texts {
  const char* const* column_labels;
  // Holds rows + 1 labels: index 0 heads the label column on the line of the column labels, and
  // index r labels row r - 1 of boxes.
  const char* const* row_labels;
  const char* title;
  int rows;
};
grid_texts texts{};

// Widest of labels[first..last], both ends included, in message_font; 0 when first is past last.
int widest(const char* const* labels, int first, int last) {
  int most = 0;
  for (int i = first; i <= last; i++) {
    int w = text_width_in(message_font, labels[i]);
    if (w > most) most = w;
  }
  return most;
}

void draw_grid(int id, int x0, int y0) {
  window_rec* w = find_window(id);
  if (!w) return;
  int cw = grid_column_width;
  draw_bevel_box(x0, w->x1, y0, w->y1, 0, 7);
  font_select(message_font);
  gfx_set_colour(0);
  font_justify(0, 0);
  gfx_move_to(x0 + (w->x1 - x0) / 2, y0 + 8);
  draw_text(texts.title);
  for (int c = 0; c < grid_columns; c++) {
    gfx_move_to(x0 + c * (cw + column_gap) + cw / 2 + 8, y0 + 24);
    draw_text(texts.column_labels[c]);
  }
  font_justify(-1, 0);
  int label_x = x0 + grid_columns * (cw + column_gap) + 8;
  if (texts.rows > 0) {
    gfx_move_to(label_x, y0 + 24);
    draw_text(texts.row_labels[0]);
  }
  // Each row's label stands level with the middle of its boxes.
  for (int r = 1; r <= texts.rows; r++) {
    // With row_height 21 and box_size 20, label r lands at y0 + 24 + 21r. For r = 1 that is y0 +
    // 45, the middle of row 0's box, which run_grid puts at 35..55.
    gfx_move_to(label_x, y0 + 14 + row_height * r + box_size / 2);
    draw_text(texts.row_labels[r]);
  }
}

void check_grid_click(unsigned button_id, int) {
  // Button ids run r * columns + c + 1, so id - 1 splits back into row and column: with 3 columns,
  // id 5 is row 1, column 1, whose bit is flipped.
  int row = static_cast<int>(button_id - 1) / grid_columns, c = static_cast<int>(button_id - 1) % grid_columns;
  grid_row_bytes[row] ^= static_cast<std::uint8_t>(1u << c);
}

using box_state_fn = bool (*)(std::uint8_t row_byte, int column);
bool check_state(std::uint8_t row_byte, int column) { return (row_byte >> column) & 1; }
bool radio_state(std::uint8_t row_byte, int column) { return row_byte == column + 1; }

// Builds the grid's window, boxes and Okay, runs it and closes it.
void run_grid(int columns, int rows, std::uint8_t* row_bytes, const char* const* column_labels,
              const char* const* row_labels, const char* title, bool check) {
  grid_texts outer_texts = texts;
  int outer_kind = grid_kind, outer_columns = grid_columns, outer_width = grid_column_width,
      outer_okay = grid_okay_id;
  std::uint8_t* outer_bytes = grid_row_bytes;

  // Every column is as wide as the widest column label, at least 20. The row labels include the
  // header, so rows + 1 of them are measured.
  int cw = widest(column_labels, 0, columns - 1);
  if (cw < narrowest_column) cw = narrowest_column;
  int rw = rows > 0 ? widest(row_labels, 0, rows) : 0;
  grid_column_width = cw;
  grid_columns = columns;
  grid_row_bytes = row_bytes;
  grid_kind = 1;
  texts = {column_labels, row_labels, title, rows};
  load_check_box_image();

  // With 2 columns 30 wide and row labels 50 wide, the window is 50 + 30 + 2 * 36 + 21 = 173. Only
  // a check grid widens it to fit the title.
  int width = rw + cw + columns * (cw + column_gap) + 21;
  int title_width = text_width_in(message_font, title) + 2;
  if (check && title_width >= width) width = title_width;
  int height = rows * row_height + 61;
  open_dialog_frame();
  int x0 = centred_left(width), y0 = 240 - height / 2;
  create_window(1, x0, y0, x0 + width, y0 + height, 7, dialog_window_click, draw_grid);
  box_state_fn state = check ? check_state : radio_state;
  for (int r = 0; r < rows; r++) {
    for (int c = 0; c < columns; c++) {
      int bx = c * (cw + column_gap) + cw / 2 - 2, by = r * row_height + 35;
      add_check_button(1, static_cast<unsigned>(r * columns + c + 1), bx, by, bx + box_size, by + box_size, 7,
                       state(row_bytes[r], c), check ? check_grid_click : radio_grid_click);
    }
  }
  // Okay takes the id one past the last box, so it shares no id with a box.
  grid_okay_id = rows * columns + 1;
  add_text_button(1, static_cast<unsigned>(grid_okay_id), width / 2 - 17, rows * row_height + 44, width / 2 + 18,
                  rows * row_height + 54, 7, "Okay", 0, 0, end_dialog);
  run_dialog(check ? DIALOG_CHECK_GRID : DIALOG_RADIO_GRID);
  close_dialog_frame();
  free_check_box_image();

  texts = outer_texts;
  grid_kind = outer_kind;
  grid_columns = outer_columns;
  grid_column_width = outer_width;
  grid_okay_id = outer_okay;
  grid_row_bytes = outer_bytes;
}

}  // namespace

void radio_grid_click(unsigned button_id, int) {
  int row = static_cast<int>(button_id - 1) / grid_columns, c = static_cast<int>(button_id - 1) % grid_columns;
  int previous = grid_row_bytes[row];
  // A row whose byte holds no valid choice has no box to clear.
  if (previous >= 1 && previous <= grid_columns) {
    // The previous choice's box has id row * columns + previous: with 3 columns, row 1 holding 2
    // gives id 5. Clicking the chosen box again leaves it down. Any other previous box is drawn up
    // before the byte takes the new column plus 1.
    unsigned previous_id = static_cast<unsigned>(previous + grid_columns * row);
    if (button_rec* b = find_button(grid_kind, previous_id)) {
      b->checked = previous == c + 1 ? 1 : 0;
      if (b->checked)
        draw_button_down(grid_kind, previous_id);
      else
        draw_button_up(grid_kind, previous_id);
    }
  }
  grid_row_bytes[row] = static_cast<std::uint8_t>(c + 1);
}

void check_grid_dialog(int columns, int rows, std::uint8_t* row_bytes, const char* const* column_labels,
                       const char* const* row_labels, const char* title) {
  run_grid(columns, rows, row_bytes, column_labels, row_labels, title, true);
}

// Unlike the check grid, its window is never widened to fit the title.
void radio_grid_dialog(int columns, int rows, std::uint8_t* row_bytes, const char* const* column_labels,
                       const char* const* row_labels, const char* title) {
  run_grid(columns, rows, row_bytes, column_labels, row_labels, title, false);
}
