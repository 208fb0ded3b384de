// Window 2, the scroll rosette: nine buttons that move the view (the left
// mouse button one band or 7 columns, the right one 3 bands or 28 columns)
// and, in the middle, go back to the remembered place.
#pragma once

void create_scroll_window();

// Button callbacks (button id, mouse button); the cursor keys press them too.
void scroll_button_vertical(unsigned button_id, int mouse_button);
void scroll_button_horizontal(unsigned button_id, int mouse_button);
void scroll_button_up_left(unsigned button_id, int mouse_button);
void scroll_button_up_right(unsigned button_id, int mouse_button);
void scroll_button_down_left(unsigned button_id, int mouse_button);
void scroll_button_down_right(unsigned button_id, int mouse_button);
void scroll_button_back(unsigned button_id, int mouse_button);
