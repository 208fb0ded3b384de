/*
 * Turns a hex into the screen point a player would click, on the whole map or in the detailed
 * view.
 */
#include "tests/support/map_clicks.h"

#include "tests/support/program_run.h"
#include "ui/map/map_view.h"

void click_hex_on_screen(int x, int y) {
  if (whole_map_view) {
    // Whole-map cells are 12 by 8, with odd rows shifted 6. Hex (2, 1) gives x 14+24+6+6 = 50 and
    // y 28+8+4 = 40.
    click_at(14 + 12 * x + ((y & 1) ? 6 : 0) + 6, 28 + 8 * y + 4);
    return;
  }
  if (!hex_fully_in_view(x, y)) show_hex(x, y);
  int px = 0, py = 0;
  hex_to_view_pixel(x, y, &px, &py);
  click_at(px + 27 - 8 * view_column + VIEW_SCREEN_LEFT, py + 31 - BAND_ROWS * view_row + VIEW_SCREEN_TOP);
}
