// The set-up screen's list chooser: the game's list chooser drawn in the
// set-up screen's colours and font, with the screen kept in a temporary
// picture file while it is up.
#include <cstdio>
#include <cstring>

#include "game/front_end.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/windows.h"

namespace {

// The screen under the list is saved to this file before the first page. It is shown again from
// the file after each page closes, and deleted when the chooser returns.
constexpr const char* screen_file = "mvscr.tmp";
// A first page shows ten entries. A later page shows nine, because its first button is "<PREVIOUS
// CHOICES>".
constexpr int FIRST_PAGE_ENTRIES = 10;
constexpr int LATER_PAGE_ENTRIES = 9;

// draw_page reads this title because the window's draw callback takes only an id and a position.
// page_done_id lets page_button_pressed tell Done from an entry.
const char* page_title = "";
unsigned page_done_id = 0;

void draw_page(int id, int x0, int y0) {
  window_rec* w = find_window(id);
  if (!w) return;
  draw_bevel_box(x0, w->x1, y0, w->y1, 0, 7);
  draw_bevel_box(x0 + 5, w->x1 - 5, y0 + 3, y0 + 24, 0, 13);
  font_select(front_end_font);
  font_justify(0, 0);
  gfx_set_colour(0);
  gfx_move_to((x0 + w->x1) / 2, y0 + 13);
  draw_text(page_title);
}

// Done becomes choice 0 and any other button gives its own id. Setting dialog_done ends
// run_front_end_loop.
void page_button_pressed(unsigned id, int) {
  dialog_choice = id == page_done_id ? 0 : static_cast<int>(id);
  dialog_done = 1;
}

// Shows one page and runs the set-up screen's loop until a button of it is
// pressed; the button's id, 0 for Done.
int show_page(int widest, const char* const* entries, int first, int last, bool prev, bool more) {
  // n counts the page's buttons other than Done. For example, entries 11..19 with both arrows
  // gives 9 + 1 + 1 = 11.
  int n = last - first + 1 + (prev ? 1 : 0) + (more ? 1 : 0);
  int width = widest + 36, height = (n + 1) * 30 + 60;
  int x0 = 320 - width / 2, y0 = 240 - height / 2;
  create_front_end_window(1, x0, y0, x0 + width - 1, y0 + height - 1, 7, dialog_window_click, draw_page);
  for (int i = 0; i < n; i++) {
    const char* label;
    // With prev set, button 1 is Previous and the entries shift down one. For example, with first
    // = 11 and i = 1 the label is entries[10], the 1-based entry 11.
    if (prev && i == 0)
      label = "<PREVIOUS CHOICES>";
    else if (more && i == n - 1)
      label = "<NEXT CHOICES>";
    else
      label = entries[first + i - (prev ? 1 : 0) - 1];
    add_text_button(1, static_cast<unsigned>(i + 1), 10, 30 * (i + 1), widest + 20, 30 * i + 51, 13, label, 0, 0,
                    page_button_pressed);
  }
  page_done_id = static_cast<unsigned>(n + 1);
  add_text_button(1, page_done_id, 10, 30 * (n + 2), widest + 20, 30 * (n + 1) + 51, 13, "Done", 0, 0,
                  page_button_pressed);
  dialog_done = 0;
  run_front_end_loop();
  destroy_window(1);
  dialog_done = 0;
  // Showing the saved picture wipes the page before the next page is drawn or the caller carries
  // on.
  gfx_show_pcx(screen_file, GFX_PCX_KEEP_PALETTE);
  return dialog_choice;
}

int widest_text(const char* title, const char* const* entries, int count) {
  int widest = text_width_in(front_end_font, title);
  for (int i = 0; i < count; i++) {
    int w = text_width_in(front_end_font, entries[i]);
    if (w > widest) widest = w;
  }
  int arrows = text_width_in(front_end_font, "<PREVIOUS CHOICES>");
  // The arrow label widens the buttons only when the list is long enough to need arrows, which is
  // more than twelve entries.
  return count > FIRST_PAGE_ENTRIES + 2 && arrows > widest ? arrows : widest;
}

// A page that would end one entry short of the list takes that entry too.
int page_last(int first, int count) {
  // For example, with count 20 and first 11, last is 19, and 19 >= 19 makes it 20. This avoids a
  // final page holding a single entry.
  int last = first + LATER_PAGE_ENTRIES - 1;
  if (last >= count - 1) last = count;
  return last;
}

}  // namespace

int front_end_choose_from_list(const char* title, const char* const* entries, int count, std::int16_t* first,
                               std::int16_t* last) {
  // On failure the dialog mode and window list are left untouched.
  if (gfx_save_pcx(0, 639, 0, 479, screen_file) != 0) {
    show_message_box("Out of Temp Disk Space, Function unvailable");
    return -1;
  }
  // The outer dialog's mode and windows are set aside for the chooser's own window and restored
  // before returning.
  int outer_mode = dialog_mode;
  park_window_list();
  dialog_mode = DIALOG_LIST;
  page_title = title;
  int widest = widest_text(title, entries, count);
  int f = *first, l = *last;
  // An empty saved range, such as 0 and 0 on a first call, shows the whole list. The next test
  // cuts a list of more than twelve entries to its first ten.
  if (l <= f && l < count) {
    f = 1;
    l = count;
  }
  if (l - f > FIRST_PAGE_ENTRIES + 1) {
    f = 1;
    l = FIRST_PAGE_ENTRIES;
  }
  if (f < 1) f = 1;
  if (l > count) l = count;
  bool prev = false;
  int choice = 0;
  for (;;) {
    prev = f > 1;
    bool more = l < count;
    int n = l - f + 1 + (prev ? 1 : 0) + (more ? 1 : 0);
    choice = show_page(widest, entries, f, l, prev, more);
    // Next is always button n. For example, with 25 entries: 1..10, then Next gives 11..19, then
    // 20..25 (page_last turns 28 into 25).
    if (more && choice == n) {
      f += prev ? LATER_PAGE_ENTRIES : FIRST_PAGE_ENTRIES;
      l = page_last(f, count);
    } else if (prev && choice == 1) {
      // Going back from 20 gives 11..19. From 11, f falls to 2, which resets to the first page,
      // 1..10.
      f -= LATER_PAGE_ENTRIES;
      if (f <= 2) {
        // Back on the first page, which holds one entry more.
        f = 1;
        l = FIRST_PAGE_ENTRIES;
      } else {
        l = page_last(f, count);
      }
    } else {
      break;
    }
  }
  std::remove(screen_file);
  restore_window_list();
  dialog_mode = outer_mode;
  // With Previous as button 1, button k is entry f + k - 2. For example, f = 11 and button 2 gives
  // 11. Without Previous, f is 1 and the button id already is the entry.
  if (choice > 0 && prev) choice += f - 2;
  *first = static_cast<std::int16_t>(f);
  *last = static_cast<std::int16_t>(l);
  return choice;
}
