// The map window's view into the detailed map picture: where a hex lies in
// the picture, which hex a pixel belongs to, where the view stands, bringing
// a hex into view, scrolling and the one-step return to the last place.
//
// The detailed picture is 345 columns of 8 pixels wide and read in bands of
// 47 rows; band y holds hex row y. The view shows 78 columns by 8 bands
// (the eighth only in part) at screen x 8..631, y 17..360. view_column and
// view_row (model/state/game_state.h) are saved with the game.
#pragma once

#include <cstdint>

#include "model/state/game_state.h"

constexpr int VIEW_COLUMNS = 78;
constexpr int VIEW_BANDS = 8;
constexpr int BAND_ROWS = 47;
constexpr int VIEW_SCREEN_LEFT = 8;
constexpr int VIEW_SCREEN_TOP = 17;
constexpr int VIEW_SCREEN_RIGHT = 631;
constexpr int VIEW_SCREEN_BOTTOM = 360;

// 1 while the map window shows the whole map instead of the detailed view.
extern std::uint8_t whole_map_view;
bool whole_map_shown();
// The hex to go back to; previous_view_x 0 means nothing is remembered.
extern std::int32_t previous_view_x;
extern std::int32_t previous_view_y;

// The hex's box corner in the detailed picture.
void hex_to_view_pixel(int x, int y, int* px, int* py);
// The hex a detailed-picture pixel belongs to; no range check.
void view_pixel_to_hex(int px, int py, int* x, int* y);
// The hex of a whole-map grid pixel (screen point minus (14, 28)); no range check.
void whole_map_pixel_to_hex(int px, int py, int* x, int* y);
// 1 when the hex's box (54 x 50 of it) lies wholly inside the detailed view.
int hex_fully_in_view(int x, int y);
// 1 when the hex's box corner lies within one hex of the view.
int hex_near_view(int x, int y);
// The hex under the middle of the view.
void view_centre_hex(int* x, int* y);
// Keeps the view's centre hex as the place to go back to (not while the
// whole map is shown).
void remember_view_centre();

// Redraws one hex; hexes outside the grid are ignored.
void redraw_hex(int x, int y);
// Brings a hex into view (recentring when it is not wholly shown) and redraws it.
void show_hex(int x, int y);
// Shows the remembered place; pressing again comes back.
void return_to_previous_view();

// Scrolling by bands (up, down) or by 7 columns (n 1) or 28 (any other n);
// at a limit "noscroll.raw" plays and nothing moves.
void scroll_map_up(int n);
void scroll_map_down(int n);
void scroll_map_left(int n);
void scroll_map_right(int n);
// Redraws the whole map window.
void redraw_map_window();
