#include "model/rules/us_forces.h"

#include "model/map/map_view_calls.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"

namespace {

// The US Box cell a pool list goes to, by its first unit; false when the
// box has no such cell.
bool cell_of(const stack_rec* first, int& x, int& y) {
  x = y = -1;
  us_box_cell(first->kind, unit_category(first), x, y);
  return hex_in_grid(x, y);
}

// Moves up to `count` units of the list onto the cell, each to the head of
// the cell's list, and redraws the cell when any moved.
int move_to_cell(stack_rec*& list, int count) {
  int x, y;
  if (!list || !cell_of(list, x, y)) return 0;
  int moved = 0;
  while (list && moved < count) {
    push_unit(hex_at(x, y).units, pop_unit(list));
    ++moved;
  }
  if (moved) map_view.redraw_hex(x, y);
  return moved;
}

bool first_is(const stack_rec* first, int kind) { return first && first->kind == kind && first->type; }

}  // namespace

void place_us_forces() {
  nation_rec& usa = nation_table[NATION_USA];
  for (stack_rec*& list : usa.pool)
    if (first_is(list, KIND_GROUND)) move_to_cell(list, unit_list_length(list));
  // Air and naval factors come in counters of 5 and of 9.
  int air = usa.air_to_place / 5;
  for (stack_rec*& list : usa.pool)
    if (first_is(list, KIND_AIR) && list->type->factors == 5) air -= move_to_cell(list, air);
  int naval = usa.naval_to_place / 9;
  for (stack_rec*& list : usa.pool)
    if (first_is(list, KIND_NAVAL) && list->type->naval_factors == 9) naval -= move_to_cell(list, naval);
  usa.air_to_place = 0;
  usa.naval_to_place = 0;
}
