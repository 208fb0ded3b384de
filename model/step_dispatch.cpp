#include "model/mode_machine.h"
#include "ui/map_window.h"

// not built yet: the step handlers by mode and sub-mode; a click other than
// the left button shows the hex's information.
void dispatch_hex_click(int, int x, int y, int button) {
  if (button != 1) select_hex(x, y);
}

// not built yet: the finishing routines of the steps.
void finish_step(int, int) {}
