#include "ui/menus.h"

std::uint8_t control_overlay = 0;

// not built yet: the menus and their charts and status screens.
void show_tables_menu(unsigned, int) {}
void show_status_menu(unsigned, int) {}
void show_actions_menu(unsigned, int) {}
