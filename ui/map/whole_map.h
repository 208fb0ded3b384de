// The whole map in the map window: the 51 x 40 hexes at once, a cell of
// 12 x 8 pixels each, with small marks in place of counters.
#pragma once

#include <cstdint>

// Set after the first drawing of the whole map, which shows the bare picture.
extern std::uint8_t whole_map_overlays_ready;

// Key F3: switches between the whole map and the detailed view.
void toggle_whole_map_view();
// Back to the detailed view when the whole map is shown.
void leave_whole_map_view();
// The map window's drawing while the whole map is shown.
void draw_whole_map();
// Puts back one cell's picture, then every hex's overlays. While the screen
// is seen this waits for the next frame (or for anything that draws on or
// reads the map before it) and is made then with the other cells waiting,
// under one drawing of the overlays; nobody seeing the screen, it is not
// made at all.
void redraw_whole_map_hex(int x, int y);
void draw_whole_map_overlays();
void hex_to_whole_map_pixel(int x, int y, int* px, int* py);
