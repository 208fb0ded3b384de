// The declarations of war in the hex information window: the flag bar of
// the phasing side's majors and, once one is chosen, its panel of the
// nations it is at war with, allied to and has conquered.
#pragma once

// Draw and click callbacks of the window in this step.
void draw_dow_flag_bar();
void dow_flag_bar_click(int window_id, int x, int y, int mouse_button);

// The declarer's flag and its three lists.
void draw_declarer_panel(int nation);
