// Window 9, the message line; its text is shown in the strip across the
// top of the screen, above the map.
#pragma once

// "clasic12.fgf", loaded when the line is first drawn.
extern int message_line_font;

void create_message_line_window();
void draw_message_line(int window_id, int x0, int y0);
