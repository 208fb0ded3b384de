// The paged list chooser: up to a dozen entries a page, with buttons to the
// previous and the next page, and Done.
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialog_frame.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/windows.h"

// The id of Done on the page shown, one past the page's last entry button; entry_pressed reports
// it as 0.
int list_done_id = 0;

namespace {

const int entry_height = 20;
const char* const previous_label = "<PREVIOUS CHOICES>";
const char* const next_label = "<NEXT CHOICES>";

const char* list_title = "";

void draw_list(int id, int x0, int y0) {
  window_rec* w = find_window(id);
  if (!w) return;
  draw_bevel_box(x0, w->x1, y0, w->y1, 0, 7);
  font_select(message_font);
  font_justify(0, 1);
  gfx_set_colour(0);
  gfx_move_to(320, y0 + 2);
  draw_text(list_title);
}

void entry_pressed(unsigned button_id, int) {
  // Any other button reports its place on the page, counting from 1; the previous-page button,
  // when shown, is place 1.
  dialog_choice = static_cast<int>(button_id) == list_done_id ? 0 : static_cast<int>(button_id);
  dialog_done = 1;
}

int list_width(const char* title, const char* const* entries, int count) {
  int widest = 0;
  for (int i = 0; i < count; i++) {
    int w = text_width_in(small_font, entries[i]);
    if (w > widest) widest = w;
  }
  int title_width = text_width_in(message_font, title);
  return (title_width > widest ? title_width : widest) + 36;
}

// Shows one page; the id of the button pressed (0 for Done), or -1 when the
// computer's replay ran out of input before a button was pressed.
int show_page(int width, const char* const* entries, int first, int last, bool prev, bool more) {
  int n = last - first + 1 + (prev ? 1 : 0) + (more ? 1 : 0);
  int height = n * entry_height + 80;
  int x0 = centred_left(width), y0 = 240 - height / 2;
  create_window(1, x0, y0, x0 + width - 1, y0 + height - 1, 7, nullptr, draw_list);
  for (int i = 0; i < n; i++) {
    const char* label;
    // entries is indexed from 0 while first counts from 1: with first 13 and a previous button,
    // place 1 shows entries[12], the 13th entry.
    if (prev && i == 0)
      label = previous_label;
    else if (more && i == n - 1)
      label = next_label;
    else
      label = entries[first + i - (prev ? 1 : 0) - 1];
    add_text_button(1, static_cast<unsigned>(i + 1), 10, 30 + entry_height * i, width - 16, 41 + entry_height * i,
                    7, label, 0, 0, entry_pressed);
  }
  list_done_id = n + 1;
  add_text_button(1, static_cast<unsigned>(n + 1), 10, 30 + entry_height * (n + 1), width - 16,
                  41 + entry_height * (n + 1), 7, "Done", 0, 0, entry_pressed);
  run_dialog(DIALOG_LIST);
  bool pressed = dialog_done != 0;
  destroy_window(1);
  dialog_done = 0;
  restore_dialog_screen();
  // A page the computer's replay leaves unanswered closes as Done would,
  // never with the choice of an earlier page or list.
  if (!pressed) dialog_choice = 0;
  return pressed ? dialog_choice : -1;
}

// Clamps last to count. When exactly one entry would be left for a further page, it is taken onto
// this one: with 24 entries, 23 becomes 24.
int round_up_last(int last, int count) {
  if (last > count) last = count;
  return last == count - 1 ? count : last;
}

}  // namespace

int choose_from_list(const char* title, const char* const* entries, int count, std::int16_t* first,
                     std::int16_t* last) {
  const char* outer_title = list_title;
  int outer_done = list_done_id;
  list_title = title;
  int width = list_width(title, entries, count);
  open_dialog_frame();
  int f = *first, l = *last;
  // *first and *last carry the page shown last, counting from 1. An empty or reversed range opens
  // on the whole list, and a range wider than 14 entries opens on entries 1 to 12.
  if (l <= f && l < count) {
    f = 1;
    l = count;
  }
  if (l - f > 13) {
    f = 1;
    l = 12;
  }
  if (f < 1) f = 1;
  if (l > count) l = count;
  bool prev = false;
  for (;;) {
    prev = f > 1;
    bool more = l < count;
    int n = l - f + 1 + (prev ? 1 : 0) + (more ? 1 : 0);
    int choice = show_page(width, entries, f, l, prev, more);
    if (more && choice == n) {
      // The first page shows 12 entries and each later page 11 beside its previous button: 1..12,
      // then 13..23. Paging back from 13 gives 2, which is moved to 1.
      f += prev ? 11 : 12;
      l = round_up_last(f + 10, count);
    } else if (prev && choice == 1) {
      f -= 11;
      l = f + 10;
      if (f == 2) f = 1;
      l = round_up_last(l, count);
    } else {
      break;
    }
  }
  close_dialog_frame();
  // With a previous button, a place is one past its entry, so entry = f + place - 2: place 2 on
  // the page from 13 is entry 13. Without one, f is 1 and the place is the entry.
  if (dialog_choice > 0 && prev) dialog_choice += f - 2;
  *first = static_cast<std::int16_t>(f);
  *last = static_cast<std::int16_t>(l);
  list_title = outer_title;
  list_done_id = outer_done;
  return dialog_choice;
}
