#include "strategy/production/build_panel_cells.h"

#include <cstdio>

#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/map/hex_contents.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/fonts.h"

namespace {

constexpr int CELL_LEFT = 225, CELL_STEP = 50, CELL_BOTTOM = 421, CELL_SIZE = 30;

// The place of a visible cell, 0..3; -1 when it is scrolled out of sight.
int visible_position(int index) {
  if (index + 1 < unit_list_scroll || index + 1 > unit_list_scroll + 3) return -1;
  return index - unit_list_scroll + 1;
}

void draw_cell_text(int position, int y, const char* text) {
  if (small_font) font_select(small_font);
  gfx_set_colour(0);
  font_justify(0, -1);
  gfx_move_to(CELL_STEP * position + CELL_LEFT + CELL_SIZE / 2, y);
  draw_text(text);
}

void draw_counted_cell(int index, const std::uint8_t* picture, int count) {
  int p = visible_position(index);
  if (p < 0) return;
  draw_cell_picture(index, picture);
  char text[16];
  std::snprintf(text, sizeof text, "%d", count);
  draw_cell_text(p, 431, text);
}

// "Air" / "Factors" / "left: n", one word a line: the whole label is wider
// than a cell and would run into its neighbour's ("Air FactorsFleet Factors").
// The lines stand close enough that the last ends above the panel's slider,
// which a nation with more than four cells has.
constexpr int FACTOR_LINE_Y[3] = {431, 440, 449};

void draw_factor_cell(int index, const std::uint8_t* picture, const char* first_word, int factors_left) {
  int p = visible_position(index);
  if (p < 0) return;
  draw_cell_picture(index, picture);
  draw_cell_text(p, FACTOR_LINE_Y[0], first_word);
  draw_cell_text(p, FACTOR_LINE_Y[1], "Factors");
  char text[24];
  std::snprintf(text, sizeof text, "left: %d", factors_left);
  draw_cell_text(p, FACTOR_LINE_Y[2], text);
}

}  // namespace

void draw_cell_picture(int index, const std::uint8_t* picture) {
  int p = visible_position(index);
  if (p < 0) return;
  int x = CELL_STEP * p + CELL_LEFT;
  int corners[4];
  save_box_corners(x, CELL_BOTTOM, corners);
  gfx_set_colour(0);
  gfx_fill_rect(x, x + CELL_SIZE - 1, CELL_BOTTOM - CELL_SIZE + 1, CELL_BOTTOM);
  gfx_move_to(x, CELL_BOTTOM);
  if (picture) gfx_put_packed_image(picture, 15, 30);
  restore_box_corners(x, CELL_BOTTOM, corners);
}

void draw_unit_count_cell(int index, const std::uint8_t* picture, int count) {
  draw_counted_cell(index, picture, count);
}

void draw_unit_cost_cell(int index, const std::uint8_t* picture, int count, int cost) {
  draw_counted_cell(index, picture, count);
  int p = visible_position(index);
  if (p < 0) return;
  char text[24];
  std::snprintf(text, sizeof text, "Cost: %d", cost);
  draw_cell_text(p, 439, text);
}

void draw_air_factor_cell(int index, const std::uint8_t* picture, int factors_left) {
  draw_factor_cell(index, picture, "Air", factors_left);
}

void draw_fleet_factor_cell(int index, const std::uint8_t* picture, int factors_left) {
  draw_factor_cell(index, picture, "Fleet", factors_left);
}
