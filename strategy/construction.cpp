#include "strategy/construction.h"

#include "ui/map_window.h"

// not built yet: the step waits for the player; a right click shows the hex.
void build_hex_click(int, int x, int y, int mouse_button) {
  if (mouse_button != 1) select_hex(x, y);
}
