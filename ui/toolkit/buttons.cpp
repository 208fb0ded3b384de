/*
 * Keeps each window's buttons in a singly linked list, w->buttons, and adds new ones at the tail.
 * Drawing and hit-testing therefore go in creation order. Adding a button allocates its record
 * and, for text or image buttons, its own copy of the label or image bytes. Check boxes point at
 * one of two shared images held in globals, and those are freed only by the free_* functions.
 * press_button_at finds the first live button under the point. It toggles a check box at once, or
 * shows any other button pressed for 250 ms. It then calls the callback. Failed allocations and
 * unreadable image files end in fatal_error.
 */
#include "ui/toolkit/buttons.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "model/files/game_data.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"

// These shared images are owned here. Buttons only point at them, and free_button never deletes
// them.
std::uint8_t* check_box_image = nullptr;
std::uint8_t* front_end_check_image = nullptr;

namespace {

// 8 bytes by 16 rows, so 128 bytes.
const int check_image_bytes = CHECK_IMAGE_WIDTH * CHECK_IMAGE_HEIGHT;
const int press_show_ms = 250;

window_rec* owning_window(int window_id) { return find_window(window_id); }

// A null window gives null, so callers can pass owning_window's result straight in.
button_rec* find_in(window_rec* w, unsigned button_id) {
  for (button_rec* b = w ? w->buttons : nullptr; b; b = b->next)
    if (b->id == button_id) return b;
  return nullptr;
}

// Adding at the tail means an earlier button wins a press wherever buttons overlap.
void append(window_rec* w, button_rec* b) {
  button_rec** tail = &w->buttons;
  while (*tail) tail = &(*tail)->next;
  *tail = b;
}

// The record is value-initialised, so next, picture, the flags and the checked state all start at
// zero. An allocation failure ends in fatal_error(3).
button_rec* new_button(unsigned id, int x0, int y0, int x1, int y1, int face_colour, button_fn callback) {
  button_rec* b = new (std::nothrow) button_rec{};
  if (!b) fatal_error(3);
  b->x0 = x0;
  b->y0 = y0;
  b->x1 = x1;
  b->y1 = y1;
  b->face_colour = face_colour;
  b->id = id;
  b->callback = callback;
  return b;
}

// A check box's picture is a shared image, so only text labels and image-button bytes are deleted
// here.
void free_button(button_rec* b) {
  if (!b->is_check_box) delete[] b->picture;
  delete b;
}

// The label is centred on the button's middle rounded up: a glyph's width
// ends in a blank column, so the ink then sits evenly between the bevels
// (a 26-pixel label fills a 30-pixel button's face exactly).
void draw_label(const window_rec* w, const button_rec* b, int shift) {
  font_select(small_font);
  font_justify(0, 0);
  gfx_set_colour(b->text_colour);
  gfx_move_to(w->x0 + b->x0 + (b->x1 - b->x0 + 1) / 2 + shift, w->y0 + b->y0 + (b->y1 - b->y0) / 2 + shift);
  draw_text(reinterpret_cast<const char*>(b->picture));
}

// Check-box images are not drawn in the raised state, so an unchecked box shows an empty face.
void draw_up(const window_rec* w, const button_rec* b) {
  int x0 = w->x0 + b->x0, y0 = w->y0 + b->y0;
  draw_bevel_box(x0, w->x0 + b->x1, y0, w->y0 + b->y1, 0, b->face_colour);
  if (b->is_text) {
    draw_label(w, b, 0);
  } else if (!b->is_check_box && b->picture) {
    gfx_move_to(x0 + 2, y0 + b->image_height + 1);
    gfx_put_packed_image(b->picture, b->image_width, b->image_height);
  }
}

void draw_down(const window_rec* w, const button_rec* b) {
  int x0 = w->x0 + b->x0, y0 = w->y0 + b->y0;
  draw_bevel_box(x0, w->x0 + b->x1, y0, w->y0 + b->y1, 1, b->face_colour);
  if (b->is_text) {
    draw_label(w, b, 1);
  } else if (b->picture) {
    // The picture sits one pixel further right and down than when raised, following the one-pixel
    // shift of the pressed face.
    gfx_move_to(x0 + 3, y0 + b->image_height + 2);
    gfx_put_packed_image_clipped(b->picture, b->image_width, b->image_height);
  }
}

// While the computer replays its placing of units the presses are not shown.
bool press_is_quiet() { return input_queue && current_mode == 10 && current_sub_mode == 1; }

// The test is inclusive on all four edges. It uses screen coordinates: the window origin plus the
// button's offsets.
bool holds(const window_rec* w, const button_rec* b, int x, int y) {
  return x >= w->x0 + b->x0 && x <= w->x0 + b->x1 && y >= w->y0 + b->y0 && y <= w->y0 + b->y1;
}

// Reads a whole image file of `size` bytes into a new buffer.
std::uint8_t* read_image(const char* file_name, int size) {
  // The file must hold exactly width_bytes * height_rows bytes; any other length ends in
  // fatal_error3(6).
  const std::vector<std::uint8_t> file = read_file_or_fail(file_name, static_cast<std::size_t>(size));
  if (file.size() != static_cast<std::size_t>(size)) fatal_error3(6, file_name, 0, 0);
  std::uint8_t* bytes = new (std::nothrow) std::uint8_t[file.size()];
  if (!bytes) fatal_error(5);
  std::memcpy(bytes, file.data(), file.size());
  return bytes;
}

// An empty file shows no picture, as a missing one does.
std::uint8_t* load_optional_image(const char* file_name) {
  std::vector<std::uint8_t> bytes;
  if (!dos_read_file(file_name, &bytes, check_image_bytes) || bytes.empty()) return nullptr;
  // The buffer is zero-filled, so a short file leaves the rest of the 128 bytes blank. An
  // allocation failure only means no picture, not a fatal error.
  std::uint8_t* image = new (std::nothrow) std::uint8_t[check_image_bytes]();
  if (!image) return nullptr;
  std::memcpy(image, bytes.data(), bytes.size() < check_image_bytes ? bytes.size() : check_image_bytes);
  return image;
}

}  // namespace

button_rec* find_button(int window_id, unsigned button_id) { return find_in(owning_window(window_id), button_id); }

unsigned add_text_button(int window_id, unsigned button_id, int x0, int y0, int x1, int y1, int face_colour,
                         const char* label, int text_colour, int inert, button_fn callback) {
  window_rec* w = owning_window(window_id);
  if (!w || find_in(w, button_id)) return 0;
  button_rec* b = new_button(button_id, x0, y0, x1, y1, face_colour, callback);
  std::size_t n = std::strlen(label);
  b->picture = new (std::nothrow) std::uint8_t[n + 1];
  if (!b->picture) fatal_error(4);
  // The terminating zero is copied too, because draw_label reads picture as a C string.
  std::memcpy(b->picture, label, n + 1);
  b->is_text = 1;
  b->text_colour = text_colour;
  b->inert = inert ? 1 : 0;
  append(w, b);
  // A new button is drawn as soon as it is added, so the window must already be on screen.
  draw_up(w, b);
  return button_id;
}

unsigned add_check_button(int window_id, unsigned button_id, int x0, int y0, int x1, int y1, int face_colour,
                          int checked, button_fn callback) {
  window_rec* w = owning_window(window_id);
  if (!w || find_in(w, button_id)) return 0;
  button_rec* b = new_button(button_id, x0, y0, x1, y1, face_colour, callback);
  b->is_check_box = 1;
  // The front-end image is used when it is loaded. The choice is made when the button is created,
  // so loading an image later does not change existing boxes. With neither image loaded the
  // picture is null and draw_down draws none.
  b->picture = front_end_check_image ? front_end_check_image : check_box_image;
  b->image_width = CHECK_IMAGE_WIDTH;
  b->image_height = CHECK_IMAGE_HEIGHT;
  b->checked = checked ? 1 : 0;
  append(w, b);
  if (b->checked)
    draw_down(w, b);
  else
    draw_up(w, b);
  return button_id;
}

unsigned add_image_button(int window_id, unsigned button_id, int x0, int y0, int x1, int y1, int face_colour,
                          const char* file_name, int width_bytes, int height_rows, int inert, button_fn callback) {
  window_rec* w = owning_window(window_id);
  if (!w || find_in(w, button_id)) return 0;
  // The image is read before the record is allocated. A bad file therefore ends the program before
  // anything is linked into the window.
  std::uint8_t* image = read_image(file_name, width_bytes * height_rows);
  button_rec* b = new_button(button_id, x0, y0, x1, y1, face_colour, callback);
  b->picture = image;
  b->image_width = width_bytes;
  b->image_height = height_rows;
  b->inert = inert ? 1 : 0;
  append(w, b);
  draw_up(w, b);
  return button_id;
}

void remove_button(int window_id, unsigned button_id) {
  window_rec* w = owning_window(window_id);
  if (!w) return;
  // Unlinks through a pointer to the link, so removing the head needs no special case. Only the
  // first button with the id goes. Nothing is redrawn, so its picture stays on screen.
  for (button_rec** p = &w->buttons; *p; p = &(*p)->next) {
    if ((*p)->id != button_id) continue;
    button_rec* b = *p;
    *p = b->next;
    free_button(b);
    return;
  }
}

// Frees every button of the window without redrawing it.
void remove_buttons(int window_id) {
  window_rec* w = owning_window(window_id);
  if (!w) return;
  while (button_rec* b = w->buttons) {
    w->buttons = b->next;
    free_button(b);
  }
}

void draw_button_up(int window_id, unsigned button_id) {
  window_rec* w = owning_window(window_id);
  if (button_rec* b = find_in(w, button_id)) draw_up(w, b);
}

void draw_button_down(int window_id, unsigned button_id) {
  window_rec* w = owning_window(window_id);
  if (button_rec* b = find_in(w, button_id)) draw_down(w, b);
}

void draw_buttons(const window_rec* window) {
  for (const button_rec* b = window->buttons; b; b = b->next) {
    if (b->is_check_box && b->checked)
      draw_down(window, b);
    else
      draw_up(window, b);
  }
}

// Inert buttons and buttons not under the point are skipped. If no button takes the press, the
// result is 1.
int press_button_at(window_rec* window, int mouse_button, int x, int y) {
  button_rec* b = window->buttons;
  while (b && (b->inert || !holds(window, b, x, y))) b = b->next;
  if (!b) return 1;
  // The id, window id and callback are copied before anything else runs. After the wait, the
  // callback is called from these copies and not through b.
  unsigned id = b->id;
  int window_id = window->id;
  button_fn callback = b->callback;
  gfx_show_mouse(0);
  if (b->is_check_box) {
    // A check box flips at once, with no delay, and is drawn in its new state. Its callback then
    // sees that state.
    b->checked = !b->checked;
    play_sound("mvbut.raw");
    if (b->checked)
      draw_down(window, b);
    else
      draw_up(window, b);
    if (callback) callback(id, mouse_button);
    gfx_show_mouse(1);
    return 0;
  }
  // While quiet, no sound plays and the button is not drawn pressed, but the 250 ms wait still
  // happens.
  if (!press_is_quiet()) {
    play_sound("mvbut.raw");
    draw_down(window, b);
  }
  gfx_show_mouse(1);
  delay_ms(press_show_ms);
  gfx_show_mouse(0);
  // The wait kept the window live; draw the button only if it is still there.
  if (window_rec* w = owning_window(window_id); w == window && find_in(w, id) == b) draw_up(w, b);
  // The callback runs after the button has been raised again. It runs even when the button or
  // window is gone by then.
  if (callback) callback(id, mouse_button);
  gfx_show_mouse(1);
  return 0;
}

void press_button(int window_id, unsigned button_id, int mouse_button) {
  window_rec* w = owning_window(window_id);
  button_rec* b = find_in(w, button_id);
  if (!b) return;
  // The press lands on the button's top-left corner. An inert button is not pressed this way, and
  // an earlier button covering that corner takes the press instead.
  press_button_at(w, mouse_button, w->x0 + b->x0, w->y0 + b->y0);
}

void load_check_box_image() {
  // Loads only once; while an image is held, later calls keep it.
  if (!check_box_image) check_box_image = load_optional_image("checksel.img");
}

void free_check_box_image() {
  // The pointer is cleared, so a later load reads the file again.
  delete[] check_box_image;
  check_box_image = nullptr;
}

void load_front_end_check_image() {
  if (!front_end_check_image) front_end_check_image = load_optional_image("checkse2.img");
}

void free_front_end_check_image() {
  delete[] front_end_check_image;
  front_end_check_image = nullptr;
}
