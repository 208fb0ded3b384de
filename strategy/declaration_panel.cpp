#include "strategy/declaration_panel.h"

// not built yet: the flag bar of the declarations of war.
void draw_dow_flag_bar() {}
void dow_flag_bar_click(int, int, int, int) {}
