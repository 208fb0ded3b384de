/*
 * Draws a bevelled box with the platform's line and fill calls: a black outline, light and dark
 * strokes along the corners, then a fill of the face inside the strokes.
 */
#include "ui/toolkit/bevel_box.h"

#include "platform/gfx.h"

namespace {

// Two strokes: from a point to a corner, then on from the corner.
void corner_line(int from_x, int from_y, int corner_x, int corner_y, int to_x, int to_y) {
  gfx_move_to(from_x, from_y);
  gfx_line_to(corner_x, corner_y);
  gfx_line_to(to_x, to_y);
}

}  // namespace

void draw_bevel_box(int x0, int x1, int y0, int y1, int pressed, int face_colour) {
  gfx_set_colour(0);
  gfx_draw_box(x0, x1, y0, y1);
  if (!pressed) {
    gfx_set_colour(15);
    corner_line(x0 + 1, y1 - 2, x0 + 1, y0 + 1, x1 - 2, y0 + 1);
    gfx_set_colour(8);
    corner_line(x0 + 1, y1 - 1, x1 - 1, y1 - 1, x1 - 1, y0 + 1);
    corner_line(x0 + 2, y1 - 2, x1 - 2, y1 - 2, x1 - 2, y0 + 2);
    gfx_set_colour(face_colour);
    gfx_fill_rect(x0 + 2, x1 - 3, y0 + 2, y1 - 3);
    return;
  }
  // When pressed, two dark strokes line the top-left. The face fill moves one pixel down and right
  // (x0+3..x1-2 against x0+2..x1-3 when raised), so the face looks sunk.
  gfx_set_colour(8);
  corner_line(x0 + 1, y1 - 1, x0 + 1, y0 + 1, x1 - 1, y0 + 1);
  corner_line(x0 + 2, y1 - 1, x0 + 2, y0 + 2, x1 - 1, y0 + 2);
  gfx_set_colour(face_colour);
  gfx_fill_rect(x0 + 3, x1 - 2, y0 + 3, y1 - 2);
}
