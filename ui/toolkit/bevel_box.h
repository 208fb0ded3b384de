// The bevelled box every window, button and dialog is drawn with.
#pragma once

// A box x0..x1, y0..y1 with a black outline, raised (white top-left, dark
// bottom-right) or pressed (dark top-left), filled with the face colour.
void draw_bevel_box(int x0, int x1, int y0, int y1, int pressed, int face_colour);
