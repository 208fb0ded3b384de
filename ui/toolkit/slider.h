// The one optional slider of a window: a track with a thumb between two
// arrow buttons, keeping the caller's value within 1..max.
#pragma once

#include <cstdint>

#include "ui/toolkit/windows.h"

// The slider most recently created; the arrow buttons act on it.
extern slider_rec* last_slider;

// Attaches a slider at (x0, y0)-(x1, y1) relative to the window, with its
// arrow buttons (ids 99 and 100), draws it; the window id, or 0 when the
// window is missing or already has a slider.
int add_slider(int window_id, int x0, int y0, int x1, int y1, int arrow_face_colour, int track_colour,
               int thumb_colour, std::int32_t* value, int max, int spare, int page_step, slider_changed_fn changed);
// Removes the arrow buttons, paints the slider's place in colour 7, frees it.
void remove_slider(int window_id);
void draw_slider(int window_id);
// Handles a click on the slider: 1 when the point is not on it, else 0.
int click_slider(int window_id, int mouse_button, int x, int y);
// Offset of the thumb's left edge from the slider's left edge.
int slider_thumb_offset(const slider_rec* slider);
