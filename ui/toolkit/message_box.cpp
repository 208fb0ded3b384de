// Message boxes with Ok and yes/no questions.
#include <cstring>

#include "model/state/game_state.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialog_frame.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/windows.h"

int dialog_choice = 0;

namespace {

const int line_height = 25;
// A box whose bottom would lie above this is moved down, off the map's centre.
const int low_box_limit = 362;
const int move_down = 78;

// The lines the box's draw callback writes.
const char* const* box_lines = nullptr;
int box_line_count = 0;
int use_fixed_font = 0;

int box_font() { return use_fixed_font ? fixed_message_font : message_font; }

void draw_box(int id, int x0, int y0) {
  window_rec* w = find_window(id);
  if (!w) return;
  draw_bevel_box(x0, w->x1, y0, w->y1, 0, w->fill_colour);
  font_select(box_font());
  font_justify(0, 0);
  gfx_set_colour(0);
  for (int i = 0; i < box_line_count; i++) {
    gfx_move_to(320, y0 + 10 + line_height * (i + 1));
    draw_text(box_lines[i]);
  }
}

struct box_size {
  int width, height;
};

box_size measure(const char* const* lines, int count) {
  int widest = 0;
  for (int i = 0; i < count; i++) {
    int w = text_width_in(box_font(), lines[i]);
    if (w > widest) widest = w;
  }
  return {widest + 40, count * line_height + 40};
}

void create_box(box_size size, int colour, bool always_low) {
  int x0 = centred_left(size.width), y0 = 240 - size.height / 2;
  if (always_low || y0 + size.height + move_down < low_box_limit) y0 += move_down;
  create_window(1, x0, y0, x0 + size.width, y0 + size.height, colour, dialog_window_click, draw_box);
}

// The texts of the box that is up; a box opened from inside a box keeps the
// outer box's texts and gives them back when it closes.
struct box_texts {
  const char* const* lines;
  int count;
  int fixed;
};

box_texts take_texts(const char* const* lines, int count, int fixed_font) {
  box_texts outer{box_lines, box_line_count, use_fixed_font};
  box_lines = lines;
  box_line_count = count;
  use_fixed_font = fixed_font;
  return outer;
}

void give_back_texts(box_texts outer) {
  box_lines = outer.lines;
  box_line_count = outer.count;
  use_fixed_font = outer.fixed;
}

void yes_no_pressed(unsigned button_id, int) {
  dialog_choice = button_id == 1 ? 1 : 0;
  dialog_done = 1;
}

}  // namespace

void show_message_box_lines(const char* const* lines, int count, int window_colour, int fixed_font) {
  box_texts outer = take_texts(lines, count, fixed_font);
  box_size size = measure(lines, count);
  open_dialog_frame();
  dialog_mode = DIALOG_MESSAGE;
  create_box(size, window_colour, false);
  add_text_button(1, 1, size.width / 2 - 20, count * line_height + 20, size.width / 2 + 20, count * line_height + 32,
                  7, "Ok", 0, 0, end_dialog);
  run_dialog(DIALOG_MESSAGE);
  close_dialog_frame();
  give_back_texts(outer);
}

void show_message_box(const char* text) { show_message_box_lines(&text, 1, 7, 0); }

void show_short_message_box(const char* const* lines, int count) {
  if (debug_mode || count <= 2) show_message_box_lines(lines, count, 7, 0);
}

void show_fixed_message_box(const char* const* lines, int count) { show_message_box_lines(lines, count, 7, 1); }

int ask_yes_no_lines(const char* const* lines, int count, int fixed_font) {
  box_texts outer = take_texts(lines, count, fixed_font);
  box_size size = measure(lines, count);
  open_dialog_frame();
  create_box(size, 7, true);
  int top = count * line_height + 20, bottom = count * line_height + 32;
  add_text_button(1, 1, size.width / 2 - 60, top, size.width / 2 - 20, bottom, 7, "Yes", 0, 0, yes_no_pressed);
  add_text_button(1, 2, size.width / 2 + 20, top, size.width / 2 + 60, bottom, 7, "No", 0, 0, yes_no_pressed);
  // A question the computer's replay leaves unanswered (its input ran out)
  // is declined, never answered with whatever the last question was told.
  dialog_choice = 0;
  run_dialog(DIALOG_YES_NO);
  close_dialog_frame();
  give_back_texts(outer);
  return dialog_choice;
}

int ask_yes_no(const char* const* lines, int count) { return ask_yes_no_lines(lines, count, 0); }

bool ask_yes_no_line(const char* question) { return ask_yes_no(&question, 1) != 0; }
