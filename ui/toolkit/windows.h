// The window toolkit: windows, their buttons and their one slider.
//
// Every screen is built from windows (rectangles with a draw and a click
// callback) holding buttons (text, image or check box) and at most one
// slider. The game screen's windows have fixed ids; every modal dialog and the
// set-up screen use id 1, built while the game's list is parked.
#pragma once

#include <cstdint>

// Fixed window ids of the game screen.
constexpr int WIN_MAP = 1;
constexpr int WIN_SCROLL = 2;
constexpr int WIN_SMALL_MAP = 3;
constexpr int WIN_HEX_INFO = 4;
constexpr int WIN_COMMANDS = 6;
constexpr int WIN_ZOOM = 7;
constexpr int WIN_ODDS = 8;
constexpr int WIN_MESSAGE_LINE = 9;
constexpr int WIN_CALENDAR = 10;
constexpr int WIN_PHASE_NAME = 11;

// Ids of a slider's arrow buttons on its window.
constexpr int SLIDER_LEFT_BUTTON = 99;
constexpr int SLIDER_RIGHT_BUTTON = 100;

using window_click_fn = void (*)(int window_id, int x, int y, int mouse_button);
using window_draw_fn = void (*)(int window_id, int x0, int y0);
using button_fn = void (*)(unsigned button_id, int mouse_button);
using slider_changed_fn = void (*)();

struct button_rec {
  std::int32_t x0, y0, x1, y1;  // relative to the window's x0, y0, inclusive
  std::int32_t text_colour;
  std::int32_t face_colour;
  std::uint32_t id;
  std::uint8_t* picture;  // label copy, image bytes, or the shared check-box image
  std::uint8_t is_text;
  std::int32_t image_width;  // bytes, two pixels a byte
  std::int32_t image_height;
  std::uint8_t inert;  // drawn, but clicks pass through it
  std::uint8_t is_check_box;
  std::uint8_t checked;
  button_fn callback;
  button_rec* next;
};

struct slider_rec {
  std::int32_t x0, y0, x1, y1;  // relative to the window
  std::int32_t window_id;
  std::int32_t arrow_face_colour;
  std::int32_t track_colour;
  std::int32_t thumb_colour;
  std::int32_t* value;  // the caller's variable, kept within 1..max
  std::int32_t max;
  std::int32_t spare;
  std::int32_t page_step;
  slider_changed_fn changed;
};

struct window_rec {
  std::int32_t x0, y0, x1, y1;  // screen pixels, inclusive; y0 the top edge
  std::int32_t fill_colour;
  std::int32_t id;
  button_rec* buttons;
  slider_rec* slider;
  window_click_fn click;
  window_draw_fn draw;
  window_rec* next;
};

extern window_rec* window_list;
// The code of the modal dialog that is up (ui/toolkit/dialogs.h), 0 when none.
extern int dialog_mode;
// Set to 1 by a closing button or a picking step; ends the running event loop.
extern int dialog_done;
extern std::int32_t screen_fill_colour;

// Appends a window to window_list and draws it; its id, or 0 when a window
// with that id is already in the list.
int create_window(int id, int x0, int y0, int x1, int y1, int fill_colour, window_click_fn click,
                  window_draw_fn draw);
// The set-up screen's variant: drawn without closing the popup box.
int create_front_end_window(int id, int x0, int y0, int x1, int y1, int fill_colour, window_click_fn click,
                            window_draw_fn draw);
// The window with that id (the phase-name window stays reachable behind a
// dialog), or null.
window_rec* find_window(int id);
// Whether a window with that id stands, on the screen or behind a dialog.
bool window_made(int id);
// Removes the window's slider and buttons, unlinks and frees it.
void destroy_window(int id);
void redraw_window(int id);
// Routes a click to the first window (in creation order) holding the point:
// its buttons, then its slider, then its click callback.
void dispatch_click(int mouse_button, int x, int y);
// Fills the whole screen and remembers the colour.
void clear_screen(int colour);
// Click callback of dialog windows: does nothing.
void dialog_window_click(int window_id, int x, int y, int mouse_button);
// Callback of Ok and Okay buttons: sets dialog_done.
void end_dialog(unsigned button_id, int mouse_button);

// Parking for modal dialogs: the current list is pushed aside and
// window_list is left empty, so the dialog's own window is the only one that
// lookups and clicks find. Parked lists form one stack, so a dialog opened
// inside a dialog never loses the game's windows.
void park_window_list();
// Frees whatever windows are on window_list and puts the last parked list
// back. Does nothing when no list is parked.
void restore_window_list();
// Frees every window, parked ones too.
void free_all_windows();
// Number of lists parked now.
int parked_window_lists();
