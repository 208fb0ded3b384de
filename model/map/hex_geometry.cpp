#include "model/map/hex_geometry.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/files/fatal_errors.h"
#include "model/map/map_view_calls.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "model/state/us_box.h"

namespace {

// The distance of the greedy walk: diagonal steps toward hex 2 until the
// row or the column is reached, then straight on. A diagonal step gains a
// column on every other row (odd rows going east, even rows going west), so
// the walk's length is found without walking it. `limit` diagonal steps at
// most (0: none); the walk stops with fatal 94 past it.
int walk_distance(int x1, int y1, int x2, int y2, int limit) {
  const int rows = std::abs(y2 - y1), columns = std::abs(x2 - x1);
  const bool first_row_gains = (x2 > x1) == ((y1 % 2) != 0);
  auto columns_gained = [&](int steps) { return (steps + (first_row_gains ? 1 : 0)) / 2; };
  if (limit && rows > limit + 1 && columns > columns_gained(limit + 1)) fatal_error(94);
  const int gained = columns_gained(rows);
  return rows + (columns > gained ? columns - gained : 0);
}

// The playable outline of a row, apart from the gap of rows 17 and 18.
constexpr bool inside_outline(int x, int y) {
  if (y == 0 || y == 2) return x >= 8;
  if (y == 1 || y == 3) return x >= 7;
  if (y <= 10) return x >= 4;
  if (y <= 27) return true;
  if (y == 28) return x <= 45;
  if (y == 29) return x <= 44;
  if (y == 30) return x <= 5 || (x >= 12 && x <= 45);
  if (y == 31) return x <= 4 || (x >= 12 && x <= 44);
  if (y == 32) return x >= 12 && x <= 45;
  return x >= 12 && x <= 40;
}

constexpr bool in_row_gap(int x, int y) { return (y == 17 || y == 18) && (x == 15 || x == 16); }

// The shape of the playable map whatever its terrain, read for every step of
// every search: INSIDE within the outline (the odd rows end a column
// short), OFF_GAP outside the gap of rows 17 and 18 as well.
constexpr std::uint8_t INSIDE = 1, OFF_GAP = 2;
constexpr auto map_shape = [] {
  std::array<std::array<std::uint8_t, MAP_COLUMNS>, MAP_ROWS> shape{};
  for (int y = 0; y < MAP_ROWS; ++y)
    for (int x = 0; x < MAP_COLUMNS; ++x)
      if (inside_outline(x, y) && !((y % 2) != 0 && x > 49))
        shape[y][x] = static_cast<std::uint8_t>(INSIDE | (in_row_gap(x, y) ? 0 : OFF_GAP));
  return shape;
}();

// The hex lies on the grid, its shape has the wanted bits and its terrain
// is not impassable.
bool playable(int x, int y, std::uint8_t wanted) {
  return hex_in_grid(x, y) && (map_shape[y][x] & wanted) == wanted &&
         hex_landform(hex_at(x, y)) != LAND_IMPASSABLE;
}

int find_direction(int x1, int y1, int x2, int y2, bool (*playable)(int, int)) {
  for (int direction = 1; direction <= 6; ++direction) {
    int x = x1, y = y1;
    hex_neighbour(x, y, direction);
    if (x == x2 && y == y2 && (!playable || playable(x, y))) return direction;
  }
  return 0;
}

}  // namespace

int hex_distance(int x1, int y1, int x2, int y2) { return walk_distance(x1, y1, x2, y2, 0); }

int path_hex_distance(int x1, int y1, int x2, int y2) { return walk_distance(x1, y1, x2, y2, 50); }

bool hex_on_map(int x, int y) { return playable(x, y, INSIDE | OFF_GAP); }

bool path_hex_on_map(int x, int y) { return playable(x, y, INSIDE); }

int opposite_direction(int direction) { return (direction + 2) % 6 + 1; }

int hex_direction(int x1, int y1, int x2, int y2) { return find_direction(x1, y1, x2, y2, hex_on_map); }

int path_hex_direction(int x1, int y1, int x2, int y2) { return find_direction(x1, y1, x2, y2, nullptr); }

bool hexside_passable(int x, int y, int direction, bool crossing) {
  if (direction < 1 || direction > 6) return false;
  unsigned side = 1u << (direction - 1);
  const hex_rec& h = hex_at(x, y);
  return (hex_land_sides(h) & side) || (crossing && (hex_crossing_sides(h) & side));
}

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
  if (!map_view.whole_map_shown() && (dx > 1 || dy > 1) && dx < 10 && dy < 7) map_view.show_hex((x1 + x2) / 2, (y1 + y2) / 2);
  if (neighbour_visible(x1, y1)) map_view.show_hex(x1, y1);
  else map_view.redraw_hex(x1, y1);
  stack_rec* unit = pop_unit(from.units);
  unit->movement_used = static_cast<std::int16_t>(unit->movement_used + cost);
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
