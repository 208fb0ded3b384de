// The flag bar of the declarations of war in the hex information window.
#pragma once

void draw_dow_flag_bar();
void dow_flag_bar_click(int window_id, int x, int y, int mouse_button);
// The names of the nations toward which the nation's relation has the
// wanted state (1 at war, 2 allied), and of the nations it has conquered,
// drawn from (x, y) down in the current font, colour and justification.
// x, y, the count of names in the current column and the widest name are
// carried from call to call.
void draw_relation_list(int nation, int& x, int& y, int& count, int& widest, int wanted);
void draw_conquered_list(int nation, int& x, int& y, int& count, int& widest);
