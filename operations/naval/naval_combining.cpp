// Combining two partial fleets of one nationality in one hex.
#include <initializer_list>

#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "operations/ground/reorganisation_frame.h"
#include "operations/ground/unit_reorganisation.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/messages.h"

namespace {

constexpr int FLEET_SIZES[] = {9, 8, 6, 4, 2, 1};
constexpr int FULL_FLEET = 9;

int next_smaller_fleet(int size) {
  for (int s : FLEET_SIZES)
    if (s < size) return s;
  return 0;
}

}  // namespace

void begin_combine_naval() {
  reorg_units[0] = reorg_units[1] = nullptr;
  start_reorganisation(SUB_DIALOG_COMBINE_NAVAL,
                       "Select two same-nationality partial naval units in the same hex to combine");
}

void combine_naval_click(int x, int y) {
  stack_rec* top = hex_at(x, y).units;
  if (!top || top->kind != KIND_NAVAL) {
    set_message_line("You must choose a naval unit");
    return;
  }
  stack_rec* first = reorg_units[0];
  if (!first) {
    if (!hex_is_friendly_base(top->nationality, x, y)) {
      set_message_line("Naval units must be in a friendly hex.");
      return;
    }
    reorg_units[0] = top;
    top->outline = 1;
    pick_x = x;
    pick_y = y;
    redraw_hex(x, y);
    return;
  }
  if (top == first) {
    // The first choice clicked again is dropped.
    first->outline = 0;
    reorg_units[0] = nullptr;
    redraw_hex(x, y);
    return;
  }
  if (x != pick_x || y != pick_y) {
    set_message_line("Choose a naval unit in the same hex!");
    return;
  }
  if (top->nationality != first->nationality) {
    set_message_line("Naval units must be of same nationality. Aborted.");
    end_combine_naval();
    return;
  }
  reorg_units[1] = top;
  top->outline = 1;
  redraw_hex(x, y);
  combine_naval_units();
}

void combine_naval_units() {
  stack_rec* first = reorg_units[0];
  stack_rec* second = reorg_units[1];
  if (!first || !second || first == second) return end_combine_naval();
  const int x = pick_x, y = pick_y;
  const int nation = first->nationality;
  const int a = unit_factors(first), b = unit_factors(second);
  if (a == FULL_FLEET || b == FULL_FLEET) return end_combine_naval();
  stack_rec* made = nullptr;
  int total = a + b;
  int size = FULL_FLEET;
  while (total > 0) {
    if (size > total) {
      size = next_smaller_fleet(size);
      continue;
    }
    int slot = pool_naval_slot(nation, size);
    if (slot == NO_EXACT_POOL_SLOT) {
      return_units_to_pool(made);
      show_error_line("Unit and/or Force Pool limits prohibit this action");
      return end_combine_naval();
    }
    // The same split again: nothing to gain.
    if (size == a || size == b) {
      return_units_to_pool(made);
      return end_combine_naval();
    }
    stack_rec* fleet = take_pool_head(nation, slot);
    merge_unit_state(first, second, fleet);
    fleet->next = made;
    made = fleet;
    total -= size;
  }
  for (stack_rec* unit : {first, second}) {
    bring_unit_to_top(unit, x, y);
    unit->outline = 0;
    send_unit_to_pool(x, y, unit);
  }
  reorg_units[0] = reorg_units[1] = nullptr;
  stand_units_on_hex(x, y, made);
  redraw_hex(x, y);
  end_combine_naval();
}

void end_combine_naval() {
  if (reorg_units[0]) {
    for (stack_rec* unit : reorg_units)
      if (unit) unit->outline = 0;
    redraw_hex(pick_x, pick_y);
    pick_x = pick_y = 0;
  }
  reorg_units[0] = reorg_units[1] = nullptr;
  finish_reorganisation();
}
