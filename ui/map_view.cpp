#include "ui/map_view.h"

// not built yet: the map view and its drawing.
std::uint8_t whole_map_view = 0;
int hex_fully_in_view(int, int) { return 0; }
void redraw_hex(int, int) {}
void show_hex(int, int) {}
void redraw_map_window() {}
