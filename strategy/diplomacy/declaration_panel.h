// The declarations of war in the hex information window: the flag bar of
// the phasing side's majors and, once one is chosen, its panel of the
// nations it is at war with, allied to and has conquered.
#pragma once

// Draw and click callbacks of the window in this step.
void draw_dow_flag_bar();
void dow_flag_bar_click(int window_id, int x, int y, int mouse_button);

// The declarer's flag and its three lists.
void draw_declarer_panel(int nation);

// Lists of nation names in columns of eight below a header, also drawn by
// the list of declarations of war. (x, y) is where the next name goes,
// `count` the names in the current column and `widest` the widest text of
// that column; all four move on as names are drawn.
// Every nation whose relation nibble from `nation` is `wanted` and that is
// not conquered.
void draw_relation_list(int nation, int& x, int& y, int& count, int& widest, int wanted);
// Every conquered nation whose occupier is `nation`.
void draw_conquered_list(int nation, int& x, int& y, int& count, int& widest);
