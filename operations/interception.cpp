#include "operations/interception.h"

#include "ui/map_window.h"

// not built yet: the step waits for the player; a right click shows the hex.
void interception_click(int x, int y, int mouse_button) {
  if (mouse_button != 1) select_hex(x, y);
}
void resolve_interceptions() {}
