// Window 7, the selected hex's terrain at full size, without counters.
#pragma once

void create_zoom_window();
void draw_zoom_window(int window_id, int x0, int y0);
