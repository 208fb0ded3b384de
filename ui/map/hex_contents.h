// What the detailed map shows over the terrain of one hex: the front and
// partition lines, the Lend-Lease box numbers, the fixed-hex pictures, the
// control overlay, the stack of counters with their frames and remaining
// movement, and the hex's marks.
#pragma once

struct stack_rec;

// Draws over hex (x, y) of a piece of the view whose picture corner is
// (block_px, block_py) and which lies at (page_x, page_y) on the active page;
// the caller clips the drawing to the piece.
void draw_hex_contents(int x, int y, int block_px, int block_py, int page_x, int page_y);

// The frames over a counter whose lower-left corner is (cx, cy).
void draw_unit_markers(const stack_rec* unit, int cx, int cy, int x, int y);
bool unit_needs_attention(const stack_rec* unit);
bool unit_has_moved(const stack_rec* unit, int x, int y);
int unit_flagged_used(const stack_rec* unit);
// The movement points left of an outlined ground unit, in a small box.
void draw_movement_left(const stack_rec* unit, int cx, int cy);

int count_units_in_list(const stack_rec* head);
int count_units_in_hex(int x, int y);
// The four corner pixels of a 30 x 30 counter box, kept so that a counter
// shows the map's colour at its corners.
void save_box_corners(int cx, int cy, int saved[4]);
void restore_box_corners(int cx, int cy, const int saved[4]);

// Hexside lines; (hx, hy) is the hex's box corner on the page.
void draw_special_hex_sides(int hx, int hy, int x, int y);
void draw_hex_side(int hx, int hy, int side, int colour);
void draw_dotted_line(int x0, int y0, int x1, int y1, int colour);
// The control overlay's disc in the controller's colours.
void draw_control_marker(int hx, int hy, int x, int y);

// The Lend-Lease numbers of the boxes at (0, 5) and (2, 5).
void draw_box_numbers(int x, int hx, int hy);
void draw_box_number(int n, int hx, int hy);
// The pictures over the fixed hexes (fortress rings, the Vichy line) with
// their lower-left corners relative to (ax, ay); only near the view unless
// `force` is set.
void draw_special_hex_pictures(int x, int y, int ax, int ay, int force);
void draw_vichy_hex_pictures(int x, int y, int ax, int ay);
