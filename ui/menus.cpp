#include "ui/menus.h"

#include "ui/windows.h"

std::uint8_t control_overlay = 0;

// not built yet: the menus and their charts and status screens, and the
// editing of growth and BRP bases.
void show_tables_menu(unsigned, int) {}
void show_status_menu(unsigned, int) {}
void show_actions_menu(unsigned, int) {}
void modify_growth_percentages() {}
void modify_brp_base() {}

void toggle_control_overlay() {
  control_overlay = control_overlay ? 0 : 1;
  redraw_window(WIN_MAP);
}
