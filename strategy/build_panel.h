// The build panel of set-up and construction in the hex information window.
#pragma once

void draw_build_panel();
void build_panel_click(int window_id, int x, int y, int mouse_button);
