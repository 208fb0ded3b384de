/*
 * Window 2 holds nine image buttons built from rosette_buttons. The window's own draw and click
 * callbacks do nothing, so only the buttons act. Each scroll callback turns the mouse button into
 * a distance, scrolls, then redraws the small map so its outline follows the view. Diagonal
 * buttons scroll vertically first, then horizontally.
 */
#include "ui/map/scroll_rosette.h"

#include "ui/map/map_view.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/windows.h"

namespace {

// The ids of the up and left entries in rosette_buttons; the shared vertical and horizontal
// callbacks tell direction by them.
constexpr unsigned ROSETTE_UP = 1;
constexpr unsigned ROSETTE_LEFT = 3;

// The left button (1) scrolls one step, the right (2) three.
int distance(int mouse_button) { return 2 * mouse_button - 1; }

// Only the small map is redrawn here, because the scroll functions draw the map window themselves.
void after_scroll() { redraw_window(WIN_SMALL_MAP); }

struct rosette_button {
  unsigned id;
  int x0, y0, x1, y1;
  const char* image;
  button_fn action;
};

// Window-relative boxes in a 3 x 3 grid, with the back button in the middle.
constexpr rosette_button rosette_buttons[] = {
    {1, 21, 0, 43, 22, "um.img", scroll_button_vertical},
    {2, 21, 44, 43, 66, "lm.img", scroll_button_vertical},
    {3, 0, 22, 21, 44, "ml.img", scroll_button_horizontal},
    {4, 43, 22, 63, 44, "mr.img", scroll_button_horizontal},
    {5, 0, 0, 21, 22, "ul.img", scroll_button_up_left},
    {6, 43, 0, 63, 22, "ur.img", scroll_button_up_right},
    {7, 21, 22, 43, 44, "m.img", scroll_button_back},
    {8, 0, 44, 21, 66, "ll.img", scroll_button_down_left},
    {9, 43, 44, 63, 66, "lr.img", scroll_button_down_right},
};

void rosette_nothing_drawn(int, int, int) {}
void rosette_nothing_clicked(int, int, int, int) {}

}  // namespace

void create_scroll_window() {
  create_window(WIN_SCROLL, 2, 366, 65, 432, 7, rosette_nothing_clicked, rosette_nothing_drawn);
  for (const rosette_button& b : rosette_buttons)
    add_image_button(WIN_SCROLL, b.id, b.x0, b.y0, b.x1, b.y1, 0, b.image, 9, 18, 0, b.action);
  redraw_window(WIN_SCROLL);
}

void scroll_button_vertical(unsigned button_id, int mouse_button) {
  if (button_id == ROSETTE_UP)
    scroll_map_up(distance(mouse_button));
  else
    scroll_map_down(distance(mouse_button));
  after_scroll();
}

void scroll_button_horizontal(unsigned button_id, int mouse_button) {
  if (button_id == ROSETTE_LEFT)
    scroll_map_left(distance(mouse_button));
  else
    scroll_map_right(distance(mouse_button));
  after_scroll();
}

void scroll_button_up_left(unsigned, int mouse_button) {
  scroll_map_up(distance(mouse_button));
  scroll_map_left(distance(mouse_button));
  after_scroll();
}

void scroll_button_up_right(unsigned, int mouse_button) {
  scroll_map_up(distance(mouse_button));
  scroll_map_right(distance(mouse_button));
  after_scroll();
}

void scroll_button_down_left(unsigned, int mouse_button) {
  scroll_map_down(distance(mouse_button));
  scroll_map_left(distance(mouse_button));
  after_scroll();
}

void scroll_button_down_right(unsigned, int mouse_button) {
  scroll_map_down(distance(mouse_button));
  scroll_map_right(distance(mouse_button));
  after_scroll();
}

// No after_scroll: when show_hex moves the view, it redraws the small map itself.
void scroll_button_back(unsigned, int) { return_to_previous_view(); }
