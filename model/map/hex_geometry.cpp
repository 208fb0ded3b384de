/*
 * Direction tests scan the six neighbours given by hex_neighbour: hex_direction also requires hex
 * 2 to be on the map, and path_hex_direction does not. Unit moves pop the top unit of one hex's
 * list and push it onto another, calling the map view before and after so the player sees it leave
 * and arrive. A unit that is not on top is first rotated up through its stack. The label helpers
 * turn a hex's stored label code and number into text.
 */
#include "model/map/hex_geometry.h"

#include <cstdio>
#include <cstdlib>

#include "model/map/map_view_calls.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "model/state/us_box.h"

namespace {

// The first direction whose neighbour is hex 2; 0 when the hexes are not adjacent or when a test
// is given and hex 2 fails it.
int find_direction(int x1, int y1, int x2, int y2, bool (*playable)(int, int)) {
  for (int direction = 1; direction <= 6; ++direction) {
    int x = x1, y = y1;
    hex_neighbour(x, y, direction);
    if (x == x2 && y == y2 && (!playable || playable(x, y))) return direction;
  }
  return 0;
}

}  // namespace

// Adds three round the ring: 1 gives 4, 4 gives 1, 6 gives 3.
int opposite_direction(int direction) { return (direction + 2) % 6 + 1; }

int hex_direction(int x1, int y1, int x2, int y2) { return find_direction(x1, y1, x2, y2, hex_on_map); }

int path_hex_direction(int x1, int y1, int x2, int y2) { return find_direction(x1, y1, x2, y2, nullptr); }

bool neighbour_visible(int x, int y) {
  for (int direction = 1; direction <= 6; ++direction) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, direction);
    if (map_view.hex_fully_in_view(nx, ny)) return true;
  }
  return false;
}

void move_top_unit_cost(int x1, int y1, int x2, int y2, int cost) {
  hex_rec& from = hex_at(x1, y1);
  if (!from.units) return;
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  // While only part of the map is shown and the hexes are more than one apart but within 10
  // columns and 7 rows, the view is centred on their midpoint: (10,5) to (14,8) shows (12,6).
  if (!map_view.whole_map_shown() && (dx > 1 || dy > 1) && dx < 10 && dy < 7) map_view.show_hex((x1 + x2) / 2, (y1 + y2) / 2);
  if (neighbour_visible(x1, y1)) map_view.show_hex(x1, y1);
  else map_view.redraw_hex(x1, y1);
  stack_rec* unit = pop_unit(from.units);
  unit->movement_used = static_cast<std::int16_t>(unit->movement_used + cost);
  // Hex 1 is redrawn after the pop so the unit beneath shows; hex 2 is brought into view before
  // the push.
  map_view.redraw_hex(x1, y1);
  map_view.show_hex(x2, y2);
  push_unit(hex_at(x2, y2).units, unit);
  map_view.redraw_hex(x2, y2);
}

void move_top_unit(int x1, int y1, int x2, int y2) { move_top_unit_cost(x1, y1, x2, y2, 0); }

void move_top_unit_step(int x, int y, int direction, int cost) {
  int x2 = x, y2 = y;
  hex_neighbour(x2, y2, direction);
  move_top_unit_cost(x, y, x2, y2, cost);
}

stack_rec* rotate_stack(int x, int y) {
  hex_rec& h = hex_at(x, y);
  stack_rec* top = h.units;
  // The bottom unit is found by walking to the second-last entry, then linked in front of the old
  // top.
  if (!top || !top->next) return top;
  stack_rec* before_last = top;
  while (before_last->next->next) before_last = before_last->next;
  stack_rec* last = before_last->next;
  before_last->next = nullptr;
  last->next = top;
  h.units = last;
  return last;
}

bool bring_unit_to_top(stack_rec* unit, int x, int y) {
  hex_rec& h = hex_at(x, y);
  stack_rec* first_top = h.units;
  if (!first_top) return false;
  if (first_top == unit) return true;
  // Each rotation raises the bottom unit. Reaching the first top again means every unit has been
  // on top without a match, so the loop ends; a single-unit list ends at once.
  for (;;) {
    rotate_stack(x, y);
    if (h.units == unit) return true;
    if (h.units == first_top) return false;
  }
}

void move_unit_step_cost(stack_rec* unit, int x, int y, int direction, int cost) {
  if (bring_unit_to_top(unit, x, y)) move_top_unit_step(x, y, direction, cost);
}

void move_unit_step(stack_rec* unit, int x, int y, int direction) { move_unit_step_cost(unit, x, y, direction, 0); }

bool move_unit_to_hex(stack_rec* unit, int x1, int y1, int x2, int y2) {
  if (!bring_unit_to_top(unit, x1, y1)) return false;
  if (hex_in_us_box(x2, y2)) {
    int category = unit_category(unit);
    us_box_cell(unit->kind, category, x2, y2);
  }
  move_top_unit_cost(x1, y1, x2, y2, 0);
  return true;
}

void hex_label_letters(int x, int y, char* out) {
  const int c = hex_at(x, y).label_letter;
  if (c == 0) {
    out[0] = '\0';  // an unlabelled hex
  } else if (c < 27) {
    out[0] = static_cast<char>(c + 64);
    out[1] = '\0';
  } else {
    out[0] = out[1] = static_cast<char>(c + 38);
    out[2] = '\0';
  }
}

void hex_label_number(int x, int y, char* out, int size) { std::snprintf(out, size, "%d", hex_at(x, y).label_number); }
