// Window 1, the map window: the detailed view or the whole map inside a
// bevelled frame, and the click that turns a pixel into a hex and hands it
// to the current step.
#pragma once

#include <cstdint>

// Creates window 1 at (5, 14)-(634, 363), showing the whole map on the
// relief pictures with the view at its top-left.
void create_map_window();
// Draw callback of window 1.
void draw_map_window(int window_id, int x0, int y0);
void draw_map_frame();
// Click callback of window 1 (screen pixels).
void map_window_click(int window_id, int sx, int sy, int mouse_button);
// The right-click action: the stack turns over by one, and the hex (the US
// Box for any hex of it, none for impassable hexes) is shown in window 4.
void select_hex(int x, int y);
// The hex shown in window 4 as select_hex shows it, its stack left as it
// is: where a unit was just placed.
void show_hex_in_panel(int x, int y);
// Redraws every hex that holds a unit which has moved.
void redraw_moved_unit_hexes();

// 1 while the map shows who controls each hex (key H).
extern std::uint8_t control_overlay;
// Key H: flips control_overlay and redraws the map window.
void toggle_control_overlay();
