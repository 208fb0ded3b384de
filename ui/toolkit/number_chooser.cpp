// The number chooser: a value from 0 to a maximum, set with a plus and a
// minus button (1 a left click, 10 any other click), and Done.
#include <cstdio>

#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialog_frame.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/windows.h"

int chooser_value = 0;
int chooser_max = 0;
// The x that the value line is centred on, a quarter of the window's width in; draw_chooser sets
// it and draw_value uses it.
int chooser_value_x = 0;

namespace {

const int big_step = 10;

const char* chooser_title = "";
const char* chooser_text = "";

void draw_value(const window_rec* w) {
  gfx_set_colour(7);
  // Only the left half of the value's row is cleared, so the plus and minus buttons at three
  // quarters across are left alone.
  gfx_fill_rect(w->x0 + 5, w->x0 + (w->x1 - w->x0) / 2, w->y0 + 40, w->y0 + 50);
  char text[32];
  std::snprintf(text, sizeof text, "Current: %d", chooser_value);
  font_select(small_font);
  font_justify(0, 0);
  gfx_set_colour(0);
  gfx_move_to(chooser_value_x, w->y0 + 42);
  draw_text(text);
}

void draw_chooser(int id, int x0, int y0) {
  window_rec* w = find_window(id);
  if (!w) return;
  draw_bevel_box(x0, w->x1, y0, w->y1, 0, 7);
  gfx_set_colour(0);
  font_select(message_font);
  font_justify(0, 1);
  gfx_move_to(320, y0 + 4);
  draw_text(chooser_title);
  chooser_value_x = x0 + (w->x1 - x0 - 1) / 4;
  font_select(small_font);
  font_justify(0, 0);
  gfx_move_to(chooser_value_x, y0 + 29);
  draw_text(chooser_text);
  draw_value(w);
}

void chooser_pressed(unsigned button_id, int mouse_button) {
  // A left click moves the value by 1 and any other click by 10, clamped to 0..max: with max 25, a
  // right click on plus at 20 gives 30, cut to 25.
  int step = mouse_button == 1 ? 1 : big_step;
  int value = chooser_value;
  if (button_id == NUMBER_PLUS_ID && value < chooser_max) {
    value += step;
    if (value > chooser_max) value = chooser_max;
  } else if (button_id == NUMBER_MINUS_ID && value > 0) {
    value -= step;
    if (value < 0) value = 0;
  } else if (button_id == NUMBER_DONE_ID) {
    dialog_done = 1;
    return;
  }
  // A press at a limit changes nothing and redraws nothing.
  if (value == chooser_value) return;
  chooser_value = value;
  if (window_rec* w = find_window(1)) draw_value(w);
}

}  // namespace

int choose_number(const char* title, const char* text, int max) {
  const char* outer_title = chooser_title;
  const char* outer_text = chooser_text;
  int outer_value = chooser_value, outer_max = chooser_max, outer_x = chooser_value_x;
  chooser_title = title;
  chooser_text = text;
  // A negative max is taken as 0, and the value always starts at 0.
  chooser_max = max < 0 ? 0 : max;
  chooser_value = 0;

  open_dialog_frame();
  dialog_mode = DIALOG_NUMBER_SETUP;
  // The window is as wide as the title plus 20, or twice the text plus 30 when that is wider.
  int width = text_width_in(message_font, title) + 20;
  int by_text = 2 * text_width_in(small_font, text) + 30;
  if (by_text >= width) width = by_text;
  int x0 = centred_left(width);
  create_window(1, x0, 197, width - width / 2 + 319, 282, 7, dialog_window_click, draw_chooser);
  // The plus and minus buttons stand three quarters of the way across, clear of the value drawn a
  // quarter in.
  int q = 3 * width / 4;
  add_image_button(1, NUMBER_PLUS_ID, q - 9, 15, q + 12, 36, 7, "plusbut.img", 9, 18, 0, chooser_pressed);
  add_image_button(1, NUMBER_MINUS_ID, q - 9, 38, q + 12, 59, 7, "minbut.img", 9, 18, 0, chooser_pressed);
  add_text_button(1, NUMBER_DONE_ID, width / 2 - 20, 61, width / 2 + 20, 73, 7, "Done", 0, 0, chooser_pressed);
  run_dialog(DIALOG_NUMBER);
  close_dialog_frame();
  // The value is read before the outer chooser's state is put back.
  int result = chooser_value;

  chooser_title = outer_title;
  chooser_text = outer_text;
  chooser_value = outer_value;
  chooser_max = outer_max;
  chooser_value_x = outer_x;
  return result;
}
