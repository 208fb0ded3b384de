// Buttons of a window: text buttons, image buttons and check boxes, drawn as
// bevelled boxes, raised or pressed.
#pragma once

#include <cstdint>

#include "ui/toolkit/windows.h"

// The 16x16 check-box picture (8 bytes a row, 16 rows): "checksel.img" for
// the game's grids, "checkse2.img" for the set-up screen (used when loaded).
extern std::uint8_t* check_box_image;
extern std::uint8_t* front_end_check_image;
constexpr int CHECK_IMAGE_WIDTH = 8;
constexpr int CHECK_IMAGE_HEIGHT = 16;

button_rec* find_button(int window_id, unsigned button_id);
// Each returns the button id, or 0 when the window is missing or the id is taken.
unsigned add_text_button(int window_id, unsigned button_id, int x0, int y0, int x1, int y1, int face_colour,
                         const char* label, int text_colour, int inert, button_fn callback);
unsigned add_check_button(int window_id, unsigned button_id, int x0, int y0, int x1, int y1, int face_colour,
                          int checked, button_fn callback);
// Reads width x height bytes of a headerless packed image from the file.
unsigned add_image_button(int window_id, unsigned button_id, int x0, int y0, int x1, int y1, int face_colour,
                          const char* file_name, int width_bytes, int height_rows, int inert, button_fn callback);
void remove_button(int window_id, unsigned button_id);
void remove_buttons(int window_id);
void draw_button_up(int window_id, unsigned button_id);
void draw_button_down(int window_id, unsigned button_id);
// Draws every button of the window, pressed when it is a checked check box.
void draw_buttons(const window_rec* window);
// Presses the first button under the point that is not inert; 1 when no
// button took it, else 0.
int press_button_at(window_rec* window, int mouse_button, int x, int y);
// Presses one button by id as a click at its top-left corner would; nothing
// when the window or the button is missing.
void press_button(int window_id, unsigned button_id, int mouse_button);

void load_check_box_image();
void free_check_box_image();
void load_front_end_check_image();
void free_front_end_check_image();
