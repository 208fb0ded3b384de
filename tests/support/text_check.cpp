/*
 * Checks screen text by redrawing it. text_shown saves page 1 and copies page 0 onto it. It paints
 * the text's rectangle in the paper colour, draws the text with the game's own call, and compares
 * that rectangle on both pages. It then restores page 1 and the old font, page, colour and pen.
 * box_line_shows applies this to one message box line.
 */
#include "tests/support/text_check.h"

#include <cstring>
#include <vector>

#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/screen_pages.h"
#include "tests/support/kit_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/windows.h"

bool text_shown(const char* text, const text_place& at) {
  const int old_font = font_current(), old_page = gfx_get_page(), old_colour = gfx_get_colour();
  int old_x = 0, old_y = 0;
  gfx_get_position(&old_x, &old_y);
  std::vector<std::uint8_t> scratch(page_pixels(1), page_pixels(1) + GFX_PAGE_WIDTH * 480);
  std::memcpy(page_pixels(1), page_pixels(0), scratch.size());

  font_select(at.font);
  const int width = text_width_in(at.font, text), height = font_height(), descent = font_descent();
  // h_justify 0 centres the text, so a 60-pixel text at x 320 starts at 290; a positive value ends
  // the text at x, and a negative one starts it there.
  const int left = at.h_justify == 0 ? at.x - width / 2 : at.h_justify > 0 ? at.x - width : at.x;
  const int bottom = at.v_justify < 0    ? at.y + descent
                     : at.v_justify == 0 ? at.y + height / 2
                                         : at.y + height - 1;
  const int right = left + width - 1, top = bottom - height + 1;
  gfx_set_page(1);
  gfx_set_colour(at.paper);
  gfx_fill_rect(left, right, top, bottom);
  gfx_set_colour(at.ink);
  font_justify(at.h_justify, at.v_justify);
  gfx_move_to(at.x, at.y);
  draw_text(text);
  // An empty text has width 0 and never counts as shown.
  const bool same = width > 0 && page_picture(left, right, top, bottom, 0) == page_picture(left, right, top, bottom, 1);

  std::memcpy(page_pixels(1), scratch.data(), scratch.size());
  gfx_set_page(old_page);
  gfx_set_colour(old_colour);
  gfx_move_to(old_x, old_y);
  font_select(old_font);
  return same;
}

bool box_line_shows(int i, const std::string& text) {
  return dialog_mode == DIALOG_MESSAGE && window_list &&
         text_shown(text.c_str(), {message_font, 0, 0, 320, window_list->y0 + 10 + 25 * (i + 1), 7});
}
