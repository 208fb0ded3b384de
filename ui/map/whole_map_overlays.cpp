// What the whole map shows over each cell: control dots, the border of
// Vichy France, the front and partition lines, a mark for the top unit with
// its state frame, and the hex marks.
#include "model/files/game_data.h"
#include "model/files/scenario.h"
#include "model/map/hex_geometry.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/vichy_core.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "platform/gfx.h"
#include "ui/map/hex_contents.h"
#include "ui/map/map_window.h"
#include "ui/map/whole_map.h"

namespace {

// Cell sides 0..5 relative to (12x + 6 * odd + 13, 8y + 27).
struct cell_side {
  int x0, y0, x1, y1;
};
// The sides go clockwise from the upper right: 0 upper right, 1 right, 2 lower right, 3 lower
// left, 4 left, 5 upper left.
constexpr cell_side cell_sides[6] = {
    {6, 0, 12, 3}, {12, 3, 12, 8}, {12, 8, 6, 11}, {6, 11, 0, 8}, {0, 8, 0, 3}, {0, 2, 6, 0},
};

// Adds the fixed offset (13, 27) and then the side's end points to the cell's whole-map pixel. For
// example, side 1 runs from (px + 25, py + 30) to (px + 25, py + 35). The side is not checked, so
// it must be 0..5.
void draw_whole_map_side(int x, int y, int side, int colour) {
  int px, py;
  hex_to_whole_map_pixel(x, y, &px, &py);
  const cell_side& s = cell_sides[side];
  gfx_set_colour(colour);
  gfx_move_to(px + 13 + s.x0, py + 27 + s.y0);
  gfx_line_to(px + 13 + s.x1, py + 27 + s.y1);
}

void draw_whole_map_control(int x, int y) {
  if (!control_overlay) return;
  const int c = hex_controller(hex_at(x, y));
  // Only controllers 1..41 get a dot, and a hex off the map gets one only when it is controlled by
  // the USA.
  if (c < 1 || c > 41) return;
  if (!hex_on_map(x, y) && c != NATION_USA) return;
  int colour;
  // The colour comes from the controller's setup_order: order 0 gives 8, orders 2 and 4 give 1,
  // orders 5..8 give 7, and orders 1 and 3 give 12. Any other order draws no dot.
  switch (nation_table[c].setup_order) {
    case 0: colour = 8; break;
    case 2: case 4: colour = 1; break;
    case 5: case 6: case 7: case 8: colour = 7; break;
    case 1: case 3: colour = 12; break;
    default: return;
  }
  int px, py;
  hex_to_whole_map_pixel(x, y, &px, &py);
  gfx_set_colour(colour);
  // The radius-3 dot centred on (px + 19, py + 33) covers the same pixels as the unit box, so a
  // unit mark drawn later hides it.
  gfx_move_to(px + 19, py + 33);
  gfx_fill_circle(3);
}

void draw_vichy_border_at(int x, int y) {
  // Only a core hex that Vichy owns draws a border. A side is drawn in colour 1 where its
  // neighbour is on the map, in rows 0..20 and not core; direction d borders side d - 1.
  if (hex_owner(hex_at(x, y)) != NATION_VICHY || !is_vichy_core_hex(x, y)) return;
  for (int d = 1; d <= 6; d++) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (hex_on_map(nx, ny) && ny <= 20 && !is_vichy_core_hex(nx, ny)) draw_whole_map_side(x, y, d - 1, 1);
  }
}

// Finds the first of the LINE_TRIPLES entries for this cell and draws side j for each set bit j of
// its mask. For example, mask 5 draws sides 0 and 2. Later entries for the same cell are ignored
// because of the return.
void draw_line_sides(const hexside_line_entry* line, int x, int y) {
  for (int i = 0; i < LINE_TRIPLES; i++) {
    if (line[i].x != x || line[i].y != y) continue;
    for (int j = 0; j < 6; j++)
      if (line[i].mask & (1 << j)) draw_whole_map_side(x, y, j, 1);
    return;
  }
}

void draw_whole_map_special_sides(int x, int y) {
  draw_line_sides(front_line, x, y);
  draw_line_sides(pact_line, x, y);
}

int unit_mark_row(int nationality) {
  int r;
  // Nationalities 1..6 use rows 0..5, and the others use row 7 if they are an axis minor, else row
  // 6. The two checks below then override this: Vichy and Free French use row 0, and nationality 0
  // shares row 3 with nationality 4.
  if (nationality >= 1 && nationality <= 6)
    r = nationality - 1;
  else
    r = is_axis_minor(nationality) ? 7 : 6;
  if (nationality == NATION_VICHY || nationality == NATION_FREE_FRENCH) r = 0;
  if (nationality == 0) r = 3;
  return r;
}

// The mark's column by kind and, for ground units, by category; -1 for none.
int unit_mark_column(const stack_rec* unit) {
  switch (unit->kind) {
    case KIND_AIR: return 0;
    case KIND_NAVAL: return 5;
    case KIND_AIR_BASE: return 6;
    case KIND_GROUND:
      switch (unit_category(unit)) {
        case CATEGORY_INFANTRY: return 1;
        case CATEGORY_ARMOR: return 2;
        case CATEGORY_AIRBORNE: return 3;
        case CATEGORY_REPLACEMENT: return 4;
        default: return -1;
      }
    default: return -1;
  }
}

// A box outline in c1 and, when c2 differs, its sides again dashed in c2.
void draw_unit_kind_frame(int px, int py, int c1, int c2) {
  // The 7 by 7 box from (px + 16, py + 30) to (px + 22, py + 36) is the same one the unit mark
  // fills; gfx_draw_box takes x0, x1, y0, y1 in that order.
  const int x0 = px + 16, x1 = px + 22, y0 = py + 30, y1 = py + 36;
  gfx_set_colour(c1);
  gfx_draw_box(x0, x1, y0, y1);
  if (c1 == c2) return;
  gfx_set_colour(c2);
  gfx_move_to(x0, y0);
  gfx_dashed_line_to(x1, y0, 0x5555);
  gfx_dashed_line_to(x1, y1, 0x5555);
  gfx_dashed_line_to(x0, y1, 0x5555);
  gfx_dashed_line_to(x0, y0, 0x5555);
}

void draw_whole_map_unit_mark(int x, int y) {
  // Only the first unit in the hex's list is shown.
  const stack_rec* unit = hex_at(x, y).units;
  if (!unit) return;
  int px, py;
  hex_to_whole_map_pixel(x, y, &px, &py);
  const bool builder = unit->kind == KIND_BUILDER;
  // A builder gets a box filled in 7 and outlined in 0 with no image. Any other unit gets a box
  // filled in 0 with its image on top.
  gfx_set_colour(builder ? 7 : 0);
  gfx_fill_rect(px + 16, px + 22, py + 30, py + 36);
  if (builder) {
    gfx_set_colour(0);
    gfx_draw_box(px + 16, px + 22, py + 30, py + 36);
  } else {
    const std::uint8_t* mark = nullptr;
    if (unit->kind == KIND_BRIDGEHEAD) {
      // Nationality 0 uses bridgehead image 1, and every other nationality uses image 0.
      mark = bridgehead_images[unit->nationality == 0 ? 1 : 0];
    } else {
      const int column = unit_mark_column(unit);
      if (column >= 0) mark = stack_count_images[unit_mark_row(unit->nationality)][column];
    }
    if (mark) {
      // The 4-byte by 7-row image is anchored at the box's lower-left corner.
      gfx_move_to(px + 16, py + 36);
      gfx_put_packed_image(mark, 4, 7);
    }
  }
  // Only one frame is drawn, taking the first that applies: outline, used, needs attention, moved.
  // The outline is plain 9, except in the movement mode's Africa supply-first sub-step, where it
  // is dashed 12 over 9.
  if (unit->outline) {
    const bool supply_step = current_mode == MODE_MOVEMENT && current_sub_mode == SUB_MOVE_AFRICA_SUPPLY_FIRST;
    draw_unit_kind_frame(px, py, 9, supply_step ? 12 : 9);
  } else if (unit_flagged_used(unit)) {
    draw_unit_kind_frame(px, py, 1, 2);
  } else if (unit_needs_attention(unit)) {
    draw_unit_kind_frame(px, py, 9, 12);
  } else if (unit_has_moved(unit, x, y)) {
    draw_unit_kind_frame(px, py, 14, 6);
  }
}

void draw_whole_map_marks(int x, int y) {
  const std::uint8_t marks = hex_at(x, y).marks;
  if (!marks) return;
  int px, py;
  hex_to_whole_map_pixel(x, y, &px, &py);
  // The step and candidate marks take precedence over HEX_MARK_SECOND. Either kind fills the 3 by
  // 3 square at px + 18..20, py + 32..34 and ends with a colour-15 centre pixel; other bits draw
  // nothing.
  if (marks & (HEX_MARK_STEP | HEX_MARK_AIR_BASE_CANDIDATE | HEX_MARK_PORT_CANDIDATE)) {
    gfx_set_colour(1);
    gfx_fill_rect(px + 18, px + 20, py + 32, py + 34);
  } else if (marks & HEX_MARK_SECOND) {
    gfx_set_colour(14);
    gfx_fill_rect(px + 18, px + 20, py + 32, py + 34);
    gfx_set_colour(12);
    gfx_plot_pixel(px + 19, py + 32);
    gfx_plot_pixel(px + 18, py + 33);
    gfx_plot_pixel(px + 20, py + 33);
    gfx_plot_pixel(px + 19, py + 34);
  } else {
    return;
  }
  gfx_set_colour(15);
  gfx_plot_pixel(px + 19, py + 33);
}

}  // namespace

void draw_whole_map_overlays() {
  if (!hex_map) return;
  // Within each cell, later drawings cover earlier ones: the unit box covers the control dot, and
  // the marks square sits on top of the unit box.
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      draw_whole_map_control(x, y);
      draw_vichy_border_at(x, y);
      draw_whole_map_special_sides(x, y);
      draw_whole_map_unit_mark(x, y);
      draw_whole_map_marks(x, y);
    }
}
