// The stack of counters over a hex, with their frames and remaining
// movement, and the order of everything drawn over one hex.
#include "ui/map/hex_contents.h"

#include "model/files/game_data.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "platform/gfx.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"

namespace {

// Counter images are 15 packed bytes by 30 rows, the same size as the 30 x 30 box that
// draw_counter_picture fills.
constexpr int COUNTER_BYTES_WIDE = 15;
constexpr int COUNTER_ROWS = 30;

// Indices into selector_images.
enum { FRAME_SELECTED = 0, FRAME_MOVED = 1, FRAME_ATTENTION = 2, FRAME_USED = 3 };

void put_frame(int frame, int cx, int cy) {
  gfx_move_to(cx, cy);
  gfx_put_packed_image_clipped(selector_images[frame], COUNTER_BYTES_WIDE, COUNTER_ROWS);
}

// A counter picture on a black box, the map's colour kept at its corners.
void draw_counter_picture(const std::uint8_t* picture, int cx, int cy) {
  int corners[4];
  save_box_corners(cx, cy, corners);
  gfx_set_colour(0);
  // (cx, cy) is the box's lower-left corner; the corners are read before this fill blackens them.
  gfx_fill_rect_clipped(cx, cx + 29, cy - 29, cy);
  gfx_move_to(cx, cy);
  if (picture) gfx_put_packed_image_clipped(picture, COUNTER_BYTES_WIDE, COUNTER_ROWS);
  restore_box_corners(cx, cy, corners);
}

// The bitmap in the current colour, pixel by pixel so it keeps to the clip.
void draw_bitmap_clipped(const std::uint8_t* bits, int rows, int left, int bottom) {
  // One byte a row with bit 7 leftmost; row r is plotted r pixels above bottom, so bits[0] is the
  // lowest row.
  for (int r = 0; r < rows; r++)
    for (int c = 0; c < 8; c++)
      if (bits[r] & (0x80 >> c)) gfx_plot_pixel(left + c, bottom - r);
}

void draw_stack(int x, int y, int hx, int hy) {
  int n = count_units_in_hex(x, y);
  if (n == 0) return;
  int cx, cy;
  // Stacks of up to three counters are centred by size. With n = 1, t = 15, giving (12, 46). With
  // n = 2, t = 16, giving (14, 48). With n = 3, t = 18, giving (15, 49). Four or more start at
  // (18, 49).
  if (n >= 4) {
    cx = 18;
    cy = 49;
  } else {
    const int t = (3 * (n - 1) + 30) / 2;
    cx = 27 - t + 3 * (n - 1);
    cy = 32 - t + 3 * (n - 1) + 29;
  }
  cx += hx;
  cy += hy;
  // Above four counters, the stack picture stands for the lower ones and only three counters are
  // drawn over it, starting 3 pixels up and left.
  if (n > 4) {
    draw_counter_picture(stack_image, cx, cy);
    n = 3;
    cx -= 3;
    cy -= 3;
  }
  stack_rec* units[4] = {};
  stack_rec* unit = hex_at(x, y).units;
  // Keeps the first n units of the list; the unit check stops early when the list is shorter.
  for (int i = 0; i < n && unit; i++, unit = unit->next) units[i] = unit;
  const bool supply_step = current_mode == MODE_MOVEMENT && current_sub_mode == SUB_MOVE_AFRICA_SUPPLY_FIRST;
  // The deepest collected unit is drawn first and the list's head last, each counter 3 pixels up
  // and left of the one before.
  for (int i = 0; i < n; i++, cx -= 3, cy -= 3) {
    const stack_rec* u = units[n - 1 - i];
    if (!u) continue;
    draw_counter_picture(u->type ? u->type->picture : nullptr, cx, cy);
    // During the Africa-supply movement step, outlined units get the status frames instead of the
    // selection frame.
    if (u->outline && !supply_step)
      put_frame(FRAME_SELECTED, cx, cy);
    else
      draw_unit_markers(u, cx, cy, x, y);
    if (current_mode == MODE_MOVEMENT && current_sub_mode == SUB_MOVE_GROUND_AIR) draw_movement_left(u, cx, cy);
  }
}

void draw_hex_marks(int x, int y, int hx, int hy) {
  const std::uint8_t marks = hex_at(x, y).marks;
  const std::uint8_t* picture = nullptr;
  // Step and candidate marks take the first image over HEX_MARK_SECOND.
  if (marks & (HEX_MARK_STEP | HEX_MARK_AIR_BASE_CANDIDATE | HEX_MARK_PORT_CANDIDATE))
    picture = mark_images[0];
  else if (marks & HEX_MARK_SECOND)
    picture = mark_images[1];
  if (!picture) return;
  gfx_move_to(hx + 23, hy + 36);
  gfx_put_packed_image_clipped(picture, 5, 9);
}

struct digit_colours {
  int box;
  int digit;
};

digit_colours movement_box_colours(int nation) {
  switch (nation) {
    case NATION_FRANCE: return {14, 0};
    case NATION_BRITAIN: return {11, 0};
    case NATION_USA: return {3, 0};
    case NATION_USSR: return {2, 0};
    case NATION_ITALY: return {10, 0};
    // Germany alone gets digit colour 15 on box colour 0; every other case draws digit 0.
    case NATION_GERMANY: return {0, 15};
    case 8: case 10: case 12: case 16: return {5, 0};
    case NATION_VICHY: case NATION_FREE_FRENCH: return {14, 0};
    default: return {4, 0};
  }
}

// Where the box sits on the counter: over the movement figure, which the
// counter sheets print at different places for different nations.
int movement_box_left(const stack_rec* unit, int cx) {
  const int nation = unit->nationality;
  const int factors = unit->type ? unit->type->factors : 0;
  // Nations 1 to 6, Vichy and Free French all place the box at cx + 19.
  if ((nation >= 1 && nation <= 6) || nation == NATION_VICHY || nation == NATION_FREE_FRENCH) return cx + 19;
  if (nation == 17 || nation == 19) return cx + 15;
  if (nation == 8 || nation == 10 || nation == 12 || nation == 16) {
    int left = cx + 15;
    // With nation 10 and 2 factors the box goes to cx + 16; with nation 8 and 1 factor it goes to
    // cx + 14.
    if (factors == 2) left++;
    if (nation == 8 && factors == 1) left--;
    return left;
  }
  return factors == 1 ? cx + 18 : cx + 19;
}

}  // namespace

int count_units_in_list(const stack_rec* head) {
  int n = 0;
  for (; head; head = head->next) n++;
  return n;
}

int count_units_in_hex(int x, int y) { return count_units_in_list(hex_at(x, y).units); }

void save_box_corners(int cx, int cy, int saved[4]) {
  // Order: top-left, bottom-left, top-right, bottom-right; restore_box_corners uses the same
  // order.
  saved[0] = gfx_read_pixel(cx, cy - 29);
  saved[1] = gfx_read_pixel(cx, cy);
  saved[2] = gfx_read_pixel(cx + 29, cy - 29);
  saved[3] = gfx_read_pixel(cx + 29, cy);
}

void restore_box_corners(int cx, int cy, const int saved[4]) {
  const int xs[4] = {cx, cx, cx + 29, cx + 29};
  const int ys[4] = {cy - 29, cy, cy - 29, cy};
  for (int i = 0; i < 4; i++) {
    if (saved[i] < 0) continue;  // outside the clip: nothing was there to keep
    gfx_set_colour(saved[i]);
    gfx_plot_pixel(xs[i], ys[i]);
  }
}

bool unit_needs_attention(const stack_rec* unit) {
  const bool moving_step = current_mode == MODE_MOVEMENT || current_mode == MODE_COMBAT;
  const bool transport_sub = current_sub_mode == 8 || current_sub_mode == 3;
  const int allowance = unit->type ? unit->type->movement : 0;
  // The first matching test decides. A transported unit with movement left needs attention in
  // movement or combat sub-modes 8 and 3.
  if (unit->mission == MISSION_TRANSPORTED && moving_step && transport_sub && unit->movement_used < allowance)
    return true;
  // In the Africa-supply step an outlined unit is flagged only for SUPPLY_AFRICA, so being out of
  // supply is not checked for it.
  if (current_mode == MODE_MOVEMENT && current_sub_mode == SUB_MOVE_AFRICA_SUPPLY_FIRST && unit->outline == 1)
    return unit->supply == SUPPLY_AFRICA;
  return unit->supply == SUPPLY_OUT;
}

bool unit_has_moved(const stack_rec* unit, int x, int y) {
  // During SR redeployment a unit away from its origin hex counts as moved even with no movement
  // used.
  if (current_mode == MODE_SR && current_sub_mode == SUB_SR_REDEPLOY && (unit->origin_x != x || unit->origin_y != y))
    return true;
  return unit->movement_used != 0 || unit->used != 0;
}

int unit_flagged_used(const stack_rec* unit) {
  // Only air and naval units report their used flag.
  return unit->kind == KIND_AIR || unit->kind == KIND_NAVAL ? unit->used : 0;
}

void draw_unit_markers(const stack_rec* unit, int cx, int cy, int x, int y) {
  // The attention frame wins over the moved frame; the used frame can be drawn over either.
  if (unit_needs_attention(unit))
    put_frame(FRAME_ATTENTION, cx, cy);
  else if (unit_has_moved(unit, x, y))
    put_frame(FRAME_MOVED, cx, cy);
  if (unit_flagged_used(unit)) put_frame(FRAME_USED, cx, cy);
}

void draw_movement_left(const stack_rec* unit, int cx, int cy) {
  if (unit->kind != KIND_GROUND || !unit->outline || !unit->type) return;
  const int category = unit->type->category;
  if (category != CATEGORY_INFANTRY && category != CATEGORY_ARMOR && category != CATEGORY_AIRBORNE) return;
  // With movement 4 and 1 used, the digit is 3. A negative result still gets its box but no digit.
  const int left_points = unit->type->movement - unit->movement_used;
  const digit_colours colours = movement_box_colours(unit->nationality);
  // Not pulled inside the piece being drawn: a box cut off at a piece's
  // edge is finished by the piece next to it, as the counter is.
  const int left = movement_box_left(unit, cx);
  // The box is 5 pixels wide and 7 high, from cy - 10 to cy - 4, and the 7-row digit sits with its
  // bottom on the box's bottom row.
  const int top = cy - 10;
  gfx_set_colour(colours.box);
  gfx_fill_rect_clipped(left, left + 4, top, top + 6);
  // A figure without a digit picture is left out.
  if (left_points < 0 || left_points > 6 || !movement_digit_images[left_points]) return;
  gfx_set_colour(colours.digit);
  draw_bitmap_clipped(movement_digit_images[left_points], 7, left, top + 6);
}

void draw_hex_contents(int x, int y, int block_px, int block_py, int page_x, int page_y) {
  if (!hex_in_grid(x, y) || !hex_map) return;
  int hx, hy;
  hex_to_view_pixel(x, y, &hx, &hy);
  // Moves from view pixels to page pixels by subtracting the piece's picture corner and adding the
  // piece's page position.
  hx = hx - block_px + page_x;
  hy = hy - block_py + page_y;
  // Drawing order: hexsides, box numbers, fixed-hex pictures, control disc, counters, then marks,
  // so each later item covers the earlier ones.
  draw_special_hex_sides(hx, hy, x, y);
  if (y == 5 && (x == 0 || x == 2)) draw_box_numbers(x, hx, hy);
  draw_special_hex_pictures(x, y, hx + 19, hy + 50, 0);
  if (control_overlay) draw_control_marker(hx, hy, x, y);
  draw_stack(x, y, hx, hy);
  draw_hex_marks(x, y, hx, hy);
}
