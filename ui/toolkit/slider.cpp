/*
 * Implements a window's single slider. add_slider allocates the record, links it to the window and
 * to last_slider, and adds two arrow buttons whose shared callback acts on last_slider.
 * click_slider handles clicks: a click on the thumb drags it, and a click on the track moves the
 * value by page_step. Every change is clamped to 1..max, redrawn, and reported through the changed
 * callback.
 */
#include "ui/toolkit/slider.h"

#include <new>

#include "platform/gfx.h"
#include "ui/toolkit/buttons.h"

slider_rec* last_slider = nullptr;

namespace {

const int arrow_size = 10;
const int thumb_width = 10;
const int drag_step_pixels = 10;

void set_value(slider_rec* s, int value) {
  if (value < 1) value = 1;
  if (value > s->max) value = s->max;
  *s->value = value;
}

void value_changed(slider_rec* s) {
  draw_slider(s->window_id);
  if (s->changed) s->changed();
}

void arrow_pressed(unsigned button_id, int) {
  slider_rec* s = last_slider;
  if (!s) return;
  // The arrows move the value by one and do nothing at either end, so changed is not called for a
  // press that cannot move the value.
  if (button_id == SLIDER_LEFT_BUTTON && *s->value != 1) {
    set_value(s, *s->value - 1);
    value_changed(s);
  } else if (button_id == SLIDER_RIGHT_BUTTON && *s->value != s->max) {
    set_value(s, *s->value + 1);
    value_changed(s);
  }
}

// Follows the mouse while a button is held: each move of more than ten
// pixels from the last accepted place steps the value by one toward it.
void drag_thumb(slider_rec* s, const window_rec* w, int start_y) {
  int accepted_x = 0, y = 0, held = 0;
  gfx_mouse_state(&accepted_x, &y, &held);
  while (held) {
    int x = 0;
    gfx_mouse_state(&x, &y, &held);
    // The mouse must move more than ten pixels: with the value at 5 and the mouse 11 pixels right
    // of the last accepted place, the value becomes 6 and that place becomes the new reference.
    if (x > accepted_x + drag_step_pixels || x < accepted_x - drag_step_pixels) {
      set_value(s, *s->value + (x > accepted_x ? 1 : -1));
      value_changed(s);
      accepted_x = x;
    }
  }
  // After the button is released, the pointer is put on the thumb's new place at the height where
  // the drag began.
  gfx_mouse_move(w->x0 + s->x0 + slider_thumb_offset(s), start_y);
}

}  // namespace

int slider_thumb_offset(const slider_rec* s) {
  int width = s->x1 - s->x0;
  // The thumb travels over the width less 22 pixels, starting 10 in. With width 122 and max 11,
  // value 6 gives 100*5/10+10 = 60. A max of 1 or less puts the thumb at 10.
  int t = s->max > 1 ? (width - 22) * (*s->value - 1) / (s->max - 1) + 10 : 10;
  return t > width - 22 ? width - 21 : t;
}

int add_slider(int window_id, int x0, int y0, int x1, int y1, int arrow_face_colour, int track_colour,
               int thumb_colour, std::int32_t* value, int max, int spare, int page_step, slider_changed_fn changed) {
  window_rec* w = find_window(window_id);
  // A window holds at most one slider.
  if (!w || w->slider) return 0;
  slider_rec* s = new (std::nothrow)
      slider_rec{x0, y0, x1, y1, window_id, arrow_face_colour, track_colour, thumb_colour, value, max, spare,
                 page_step, changed};
  if (!s) return 0;
  w->slider = s;
  last_slider = s;
  add_image_button(window_id, SLIDER_LEFT_BUTTON, x0, y0, x0 + arrow_size, y0 + arrow_size, arrow_face_colour,
                   "lsbut.img", 3, 6, 0, arrow_pressed);
  add_image_button(window_id, SLIDER_RIGHT_BUTTON, x1 - arrow_size, y1 - arrow_size, x1, y1, arrow_face_colour,
                   "rsbut.img", 3, 6, 0, arrow_pressed);
  draw_slider(window_id);
  return window_id;
}

void remove_slider(int window_id) {
  window_rec* w = find_window(window_id);
  if (!w || !w->slider) return;
  slider_rec* s = w->slider;
  remove_button(window_id, SLIDER_RIGHT_BUTTON);
  remove_button(window_id, SLIDER_LEFT_BUTTON);
  gfx_set_colour(7);
  gfx_fill_rect(w->x0 + s->x0, w->x0 + s->x1, w->y0 + s->y0, w->y0 + s->y1);
  // Cleared so that last_slider never points at the freed record.
  if (last_slider == s) last_slider = nullptr;
  w->slider = nullptr;
  delete s;
}

void draw_slider(int window_id) {
  window_rec* w = find_window(window_id);
  if (!w || !w->slider) return;
  const slider_rec* s = w->slider;
  int left = w->x0 + s->x0, top = w->y0 + s->y0, bottom = w->y0 + s->y1;
  int track_left = left + arrow_size, track_right = w->x0 + s->x1 - arrow_size;
  gfx_set_colour(0);
  gfx_draw_box(track_left, track_right, top, bottom);
  gfx_set_colour(s->track_colour);
  gfx_fill_rect(track_left + 1, track_right - 1, top + 1, bottom - 1);
  int thumb_left = left + slider_thumb_offset(s);
  gfx_set_colour(0);
  gfx_draw_box(thumb_left, thumb_left + thumb_width, top, bottom);
  gfx_set_colour(s->thumb_colour);
  gfx_fill_rect(thumb_left + 1, thumb_left + thumb_width - 1, top + 1, bottom - 1);
}

int click_slider(int window_id, int, int x, int y) {
  window_rec* w = find_window(window_id);
  if (!w || !w->slider) return 1;
  slider_rec* s = w->slider;
  if (x < w->x0 + s->x0 || x > w->x0 + s->x1 || y < w->y0 + s->y0 || y > w->y0 + s->y1) return 1;
  int thumb_left = w->x0 + s->x0 + slider_thumb_offset(s);
  if (x >= thumb_left && x <= thumb_left + thumb_width) {
    drag_thumb(s, w, y);
    return 0;
  }
  // A track click right of the thumb's left edge adds page_step, and any other click subtracts it;
  // set_value clamps the result.
  set_value(s, x > thumb_left ? *s->value + s->page_step : *s->value - s->page_step);
  value_changed(s);
  return 0;
}
