#include "strategy/grant_panel.h"

// not built yet: the grants step's flag bar.
void draw_grant_flag_bar() {}
void grant_map_click(int, int) {}
