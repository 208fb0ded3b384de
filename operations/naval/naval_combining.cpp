// Combining two partial fleets of one nationality in one hex.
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

// Counter sizes, largest first; next_smaller_fleet relies on this order.
constexpr int FLEET_SIZES[] = {9, 8, 6, 4, 2, 1};
constexpr int FULL_FLEET = 9;

// The first size below the given one, or 0 below 1: 9 gives 8, 4 gives 2.
int next_smaller_fleet(int size) {
  for (int s : FLEET_SIZES)
    if (s < size) return s;
  return 0;
}

const combining_action COMBINING_NAVAL = {KIND_NAVAL,
                                          "You must choose a naval unit",
                                          "Naval units must be in a friendly hex.",
                                          "Choose a naval unit in the same hex!",
                                          "Naval units must be of same nationality. Aborted.",
                                          end_combine_naval};

}  // namespace

void begin_combine_naval() {
  reorg_units[0] = reorg_units[1] = nullptr;
  start_reorganisation(SUB_DIALOG_COMBINE_NAVAL,
                       "Select two same-nationality partial naval units in the same hex to combine");
}

void combine_naval_click(int x, int y) {
  stack_rec* top = unit_to_combine(x, y, COMBINING_NAVAL);
  if (!top) return;
  stack_rec* first = reorg_units[0];
  if (!first) {
    choose_first_to_combine(top, x, y, COMBINING_NAVAL);
    return;
  }
  if (top == first) {
    // The first choice clicked again is dropped.
    first->outline = 0;
    reorg_units[0] = nullptr;
    redraw_hex(x, y);
    return;
  }
  if (choose_second_to_combine(top, x, y, COMBINING_NAVAL)) combine_naval_units();
}

// Splits the two fleets' total greedily into pool counters, largest first. E.g. 6 and 6 make 12: a
// 9, then the 3 left takes a 2, then a 1. Nothing changes when either is already full.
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
    // Whenever the loop gives up, the counters taken so far go back through return_units_to_pool
    // before the combine ends.
    int slot = pool_naval_slot(nation, size);
    if (slot == NO_EXACT_POOL_SLOT) {
      return_units_to_pool(made);
      show_error_line("Unit and/or Force Pool limits prohibit this action");
      return end_combine_naval();
    }
    // The same split again: nothing to gain.
    if (size == a || size == b) {
      // E.g. 2 and 1 make 3, whose largest counter is 2 again, so the combine is dropped.
      return_units_to_pool(made);
      return end_combine_naval();
    }
    stack_rec* fleet = take_pool_head(nation, slot);
    merge_unit_state(first, second, fleet);
    // Each new counter is pushed on the front of made, the list stand_combined_counters places.
    fleet->next = made;
    made = fleet;
    total -= size;
  }
  stand_combined_counters(made);
  redraw_hex(x, y);
  end_combine_naval();
}

// Outlines and the pick hex are cleared only when a first unit was chosen; finish_reorganisation
// runs in every case.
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
