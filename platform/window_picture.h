// What the SDL window shows: the visible page in the palette's colours with
// the pointer over it, scaled to the window keeping its shape (black bands
// round it), and only the part that changed sent to the display.
#pragma once

#include <SDL.h>

#include "platform/host_backend.h"

// Shows what changed since the last call (the whole window after
// `redraw_whole_window`); tells what changed.
shown_change show_window_picture(SDL_Window* window);
// The window was uncovered or resized: draw all of it at the next show.
void redraw_whole_window();

// A point of the window (its own pixels) in the current mode's pixels, and back.
SDL_Point window_to_mode(SDL_Window* window, int x, int y);
SDL_Point mode_to_window(SDL_Window* window, int x, int y);
