// The build panel of set-up and construction in the hex information window:
// one row of cells, one per kind of unit the nation may place, with the
// air-factor chooser in place of the row while it is open.
#pragma once

// "clasic12.fgf", the title font of construction; loaded on first use and
// kept until the program ends.
extern int build_panel_font;

// Draw callback of the panel and change callback of its slider; also
// counts the cells and notes which pool slot each shows.
void draw_build_panel();
// Click callback: the right button closes the chooser and clears the
// selection; another selects the cell under the point.
void build_panel_click(int window_id, int x, int y, int mouse_button);
// The 0-based cell under the screen point, or 99.
int build_panel_cell_at(int x, int y, int cell_count);
void select_build_cell(int window_id, int cell);
// The step's own prompt on the message line: what to build in construction,
// else the set-up's; it replaces the air chooser's once that closes.
void prompt_for_unit_type();
// The selector under visible 1-based cell `cell`.
void draw_build_selector(int cell);
