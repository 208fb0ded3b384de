/*
 * Keeps the game screen's windows in a singly linked list in creation order, plus a stack of
 * parked lists for modal dialogs. Lookups and clicks search window_list only, except that
 * find_window reaches the parked phase-name window while a dialog is up. Destroying a window
 * removes its slider and buttons before unlinking and freeing the record.
 */
#include "ui/toolkit/windows.h"

#include <new>
#include <vector>

#include "platform/gfx.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/slider.h"

window_rec* window_list = nullptr;
int dialog_mode = 0;
int dialog_done = 0;
std::int32_t screen_fill_colour = 0;

namespace {

// The parked window lists, the game's at the bottom.
std::vector<window_rec*> parked_lists;

window_rec* find_in(window_rec* list, int id) {
  for (window_rec* w = list; w; w = w->next)
    if (w->id == id) return w;
  return nullptr;
}

window_rec* find_parked(int id) {
  // Searches from the most recently parked list down, so the innermost match wins.
  for (auto it = parked_lists.rbegin(); it != parked_lists.rend(); ++it)
    if (window_rec* w = find_in(*it, id)) return w;
  return nullptr;
}

window_rec* new_window(int id, int x0, int y0, int x1, int y1, int fill_colour, window_click_fn click,
                       window_draw_fn draw) {
  // Ids are unique only within window_list, so a parked window may share one.
  if (find_in(window_list, id)) return nullptr;
  window_rec* w = new (std::nothrow) window_rec{x0, y0, x1, y1, fill_colour, id, nullptr, nullptr, click, draw, nullptr};
  if (!w) return nullptr;
  window_rec** tail = &window_list;
  while (*tail) tail = &(*tail)->next;
  *tail = w;
  return w;
}

void draw_window(window_rec* w) {
  gfx_set_colour(w->fill_colour);
  if (w->draw) w->draw(w->id, w->x0, w->y0);
  draw_buttons(w);
  draw_slider(w->id);
}

bool holds(const window_rec* w, int x, int y) { return x >= w->x0 && x <= w->x1 && y >= w->y0 && y <= w->y1; }

}  // namespace

int create_window(int id, int x0, int y0, int x1, int y1, int fill_colour, window_click_fn click,
                  window_draw_fn draw) {
  if (find_in(window_list, id)) return 0;
  window_rec* w = new_window(id, x0, y0, x1, y1, fill_colour, click, draw);
  // Because the duplicate check has already returned 0, a null here means the allocation failed.
  if (!w) fatal_error(2);
  draw_window(w);
  return id;
}

int create_front_end_window(int id, int x0, int y0, int x1, int y1, int fill_colour, window_click_fn click,
                            window_draw_fn draw) {
  if (find_in(window_list, id)) return 0;
  window_rec* w = new_window(id, x0, y0, x1, y1, fill_colour, click, draw);
  if (!w) abort_with_message("Could not allocate window.");
  draw_window(w);
  return id;
}

window_rec* find_window(int id) {
  if (dialog_mode != 0 && id == WIN_PHASE_NAME) return find_parked(id);
  return find_in(window_list, id);
}

bool window_made(int id) { return find_in(window_list, id) || find_parked(id); }

void destroy_window(int id) {
  window_rec* w = find_in(window_list, id);
  if (!w) return;
  remove_slider(id);
  remove_buttons(id);
  for (window_rec** p = &window_list; *p; p = &(*p)->next) {
    if (*p == w) {
      *p = w->next;
      break;
    }
  }
  delete w;
}

void redraw_window(int id) {
  if (window_rec* w = find_window(id)) draw_window(w);
}

void dispatch_click(int mouse_button, int x, int y) {
  window_rec* w = window_list;
  while (w && !holds(w, x, y)) w = w->next;
  if (!w) return;
  // A zero from press_button_at ends the click here. Otherwise, a 1 from click_slider, meaning the
  // point is off the slider, passes the click on to the window's callback.
  if (!press_button_at(w, mouse_button, x, y)) return;
  int id = w->id;
  // The id and callback are copied first, so the handlers below no longer need the window record.
  window_click_fn click = w->click;
  gfx_show_mouse(0);
  if (click_slider(id, mouse_button, x, y) && click) click(id, x, y, mouse_button);
  gfx_show_mouse(1);
}

void clear_screen(int colour) {
  gfx_set_colour(colour);
  // Fills the whole 640 by 480 page.
  gfx_fill_rect(0, 639, 0, 479);
  screen_fill_colour = colour;
}

void dialog_window_click(int, int, int, int) {}

void end_dialog(unsigned, int) { dialog_done = 1; }

void park_window_list() {
  parked_lists.push_back(window_list);
  window_list = nullptr;
}

void restore_window_list() {
  if (parked_lists.empty()) return;
  while (window_list) destroy_window(window_list->id);
  window_list = parked_lists.back();
  parked_lists.pop_back();
}

int parked_window_lists() { return static_cast<int>(parked_lists.size()); }

void free_all_windows() {
  while (!parked_lists.empty()) restore_window_list();
  while (window_list) destroy_window(window_list->id);
}
