/*
 * Polls the mouse once per event-loop pass and scrolls the detailed map while it rests near a
 * screen edge. Each scroll hides the mouse and redraws the small-map window before showing the
 * mouse again. press_scroll_button does the same work as a click, pressing a scroll-rosette button
 * at its screen position.
 */
#include "ui/map/edge_scrolling.h"

#include "platform/gfx.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/windows.h"

namespace {

void scroll_with_mouse_hidden(void (*scroll)(int)) {
  gfx_show_mouse(0);
  scroll(1);
  redraw_window(WIN_SMALL_MAP);
  gfx_show_mouse(1);
}

// 1 when the mouse is at an edge that scrolls (whether or not this pass moved
// the map).
int scroll_at_edge(int x, int y) {
  if (y < 20) {
    scroll_with_mouse_hidden(scroll_map_up);
    return 1;
  }
  if (y > 475) {
    // The bottom edge counts passes in edge_scroll_count and scrolls only on every fourth: counts
    // 1, 2 and 3 do nothing, and the fourth resets the count to 0 and scrolls.
    if (++edge_scroll_count >= 4) {
      edge_scroll_count = 0;
      scroll_with_mouse_hidden(scroll_map_down);
    }
    return 1;
  }
  // Any pass not at the bottom resets the count, so the four passes must come one after another.
  edge_scroll_count = 0;
  if (x < 20 && y <= 347) {
    scroll_with_mouse_hidden(scroll_map_left);
    return 1;
  }
  if (x > 620) {
    scroll_with_mouse_hidden(scroll_map_right);
    return 1;
  }
  return 0;
}

bool over_banner(int x, int y) { return x >= 431 && x <= 494 && y >= 381 && y <= 473; }

}  // namespace

bool scroll_at_screen_edge() {
  int x = 0, y = 0, buttons = 0;
  gfx_mouse_state(&x, &y, &buttons);
  // An edge that scrolls returns before the banner check, leaving the mouse visible as the scroll
  // left it.
  if (whole_map_view == 0 && dialog_mode == 0 && scroll_at_edge(x, y)) return true;
  gfx_show_mouse(over_banner(x, y) ? 0 : 1);
  return false;
}

void press_scroll_button(int n) {
  window_rec* rosette = find_window(WIN_SCROLL);
  if (!rosette) return;
  const button_rec* b = find_button(WIN_SCROLL, static_cast<unsigned>(n));
  if (!b) return;
  gfx_show_mouse(0);
  // Clicks 5 pixels inside the button, adding the window's origin to the button's window-relative
  // corner.
  press_button_at(rosette, 1, rosette->x0 + b->x0 + 5, rosette->y0 + b->y0 + 5);
  gfx_show_mouse(1);
}
