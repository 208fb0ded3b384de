#include "strategy/build_panel.h"

// not built yet: the build panel and its clicks.
void draw_build_panel() {}
void build_panel_click(int, int, int, int) {}
