// A radio grid drawn inside a game-screen window rather than as a dialog:
// the front options in the hex information window. Its boxes are the
// window's check buttons, answered by radio_grid_click (ui/toolkit/dialogs.h) with
// grid_kind set to the window's id.
#pragma once

// The grid's texts: the title, the column labels and the row labels (entry
// 0 heads the row-label column).
extern const char* front_grid_title;
extern const char* const* front_grid_column_labels;
extern const char* const* front_grid_row_labels;
extern int front_grid_rows;
extern int front_grid_columns;

// Where the grid's first box sits in the window and how far apart rows are.
constexpr int GRID_WINDOW_BOX_TOP = 34;
constexpr int GRID_WINDOW_ROW_STEP = 20;
constexpr int GRID_WINDOW_BOX_SIZE = 20;

// Draws the title, the column labels and the row labels, the window's
// corner being (x0, y0).
void draw_radio_grid_window(int window_id, int x0, int y0);
