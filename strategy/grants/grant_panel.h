// The flag bar of the grants step in the hex information window.
#pragma once

void draw_grant_flag_bar();
void grant_map_click(int x, int y);
