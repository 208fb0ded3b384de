/*
 * Sets up the message-line window and draws it. Each draw clears the window's box near the
 * screen's foot and writes the text left-justified in the strip across the top. The font for that
 * text is loaded on the first draw, and a missing file stops the game.
 */
#include "ui/toolkit/message_line_window.h"

#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

int message_line_font = 0;

namespace {

void message_line_nothing_clicked(int, int, int, int) {}

}  // namespace

void create_message_line_window() {
  message_line_text[0] = '\0';
  create_window(WIN_MESSAGE_LINE, 67, 465, 495, 478, 7, message_line_nothing_clicked, draw_message_line);
}

void draw_message_line(int, int, int) {
  if (!message_line_font) message_line_font = load_font_or_fail("clasic12.fgf");
  font_justify(-1, 1);
  gfx_set_colour(11);
  gfx_fill_rect(15, 639, 0, 13);
  gfx_fill_rect(69, 493, 466, 476);
  gfx_set_colour(0);
  if (message_line_font) font_select(message_line_font);
  gfx_move_to(20, 1);
  draw_text(message_line_text);
}
