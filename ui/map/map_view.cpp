#include "model/state/game_state.h"
#include "ui/map/map_view.h"

std::uint8_t whole_map_view = 0;
std::int32_t previous_view_x = 0;
std::int32_t previous_view_y = 0;

bool whole_map_shown() { return whole_map_view != 0; }

void hex_to_view_pixel(int x, int y, int* px, int* py) {
  *px = 54 * x + ((y & 1) ? 27 : 0);
  *py = 47 * y;
}

namespace {

// The shared conversion of both pictures: bands of `band` rows whose top
// `strip` rows are shared with the row above along edges of the given
// slope, half cells `half` wide, and `shift` rows to reach the next band.
struct hex_grid_shape {
  int band;
  int strip;
  int half;
  double slope;
  int shift;
};

void grid_pixel_to_hex(const hex_grid_shape& g, int px, int py, int* x, int* y) {
  int row = py / g.band;
  const int r = py - g.band * row;
  if (r < g.strip) {
    const int h = px / g.half;
    const int cx = g.half * h;
    bool lower;
    if ((row + h) % 2 == 0) {
      // The edge runs down-left from the top right of the half cell.
      lower = px >= r * -g.slope + g.half + cx;
    } else {
      // The edge runs down-right from the top left of the half cell.
      lower = !(px >= r * g.slope + cx);
    }
    row = lower ? (py + g.shift) / g.band : (py - g.shift) / g.band;
  }
  *y = row;
  *x = (row % 2 == 0) ? px / (2 * g.half) : (px - g.half) / (2 * g.half);
}

constexpr hex_grid_shape detailed_shape{47, 16, 27, 1.69, 17};
constexpr hex_grid_shape whole_map_shape{8, 2, 6, 1.5, 5};

}  // namespace

void view_pixel_to_hex(int px, int py, int* x, int* y) { grid_pixel_to_hex(detailed_shape, px, py, x, y); }

void whole_map_pixel_to_hex(int px, int py, int* x, int* y) { grid_pixel_to_hex(whole_map_shape, px, py, x, y); }

int hex_fully_in_view(int x, int y) {
  int px, py;
  hex_to_view_pixel(x, y, &px, &py);
  return px >= 8 * view_column && py >= BAND_ROWS * view_row && px + 53 <= 8 * (view_column + VIEW_COLUMNS) - 1 &&
         py + 49 <= BAND_ROWS * (view_row + VIEW_BANDS) - 1;
}

int hex_near_view(int x, int y) {
  int px, py;
  hex_to_view_pixel(x, y, &px, &py);
  return px >= 8 * view_column - 54 && py >= BAND_ROWS * view_row - BAND_ROWS &&
         px <= 8 * (view_column + VIEW_COLUMNS) - 1 + 54 && py <= BAND_ROWS * (view_row + VIEW_BANDS) - 1 + BAND_ROWS;
}

void view_centre_hex(int* x, int* y) {
  view_pixel_to_hex(8 * view_column + 311, BAND_ROWS * view_row + 187, x, y);
}

void remember_view_centre() {
  if (whole_map_view) return;
  view_centre_hex(&previous_view_x, &previous_view_y);
}
