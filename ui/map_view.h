// The map window's view of the hex map: which hexes are shown, and the
// redraw of a hex after a change.
#pragma once

#include <cstdint>

// 1 while the map window shows the whole map instead of the detailed view.
extern std::uint8_t whole_map_view;

// 1 when the hex's box lies wholly inside the detailed view.
int hex_fully_in_view(int x, int y);
// Redraws one hex; hexes outside the grid are ignored.
void redraw_hex(int x, int y);
// Brings a hex into view and redraws it.
void show_hex(int x, int y);
// Redraws the whole map window.
void redraw_map_window();
