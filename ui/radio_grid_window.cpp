#include "ui/radio_grid_window.h"

// not built yet: the radio grid inside a panel.
void draw_radio_grid_window(int, int, int) {}
