// The flag bar of the declarations of war in the hex information window.
#pragma once

void draw_dow_flag_bar();
void dow_flag_bar_click(int window_id, int x, int y, int mouse_button);
