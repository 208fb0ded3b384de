/*
 * Two drawing helpers shared by the status screens. One draws text at a point in the current font
 * state. The other draws a major's flag on a black box, leaving just the box for a non-major or an
 * unloaded image.
 */
#include "ui/screens/status_drawing.h"

#include "model/files/game_data.h"
#include "model/state/codes.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/fonts.h"

namespace {

constexpr int FLAG_WIDTH_BYTES = 28;
constexpr int FLAG_ROWS = 40;

}  // namespace

void draw_text_at(int x, int y, const char* text) {
  gfx_move_to(x, y);
  draw_text(text);
}

void draw_flag_box(int nation, int x, int y) {
  gfx_set_colour(0);
  gfx_fill_rect(x, x + 54, y - FLAG_ROWS + 1, y);
  if (nation < FIRST_MAJOR || nation > LAST_MAJOR || !flag_images[nation - 1]) return;
  gfx_move_to(x, y);
  gfx_put_packed_image(flag_images[nation - 1], FLAG_WIDTH_BYTES, FLAG_ROWS);
}
