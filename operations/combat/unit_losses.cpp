#include "operations/combat/unit_losses.h"

#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"

namespace {

int position_in(const stack_rec* list, const stack_rec* unit) {
  int position = 1;
  for (const stack_rec* u = list; u; u = u->next, ++position)
    if (u == unit) return position;
  return 0;
}

// The smaller counter carries on the unit's turn: where it came from, what
// it did and what the computer player meant for it. It keeps its own
// counter slot, so that it goes back to the right pool later.
void carry_on_state(stack_rec* to, const stack_rec* from) {
  to->controller = from->controller;
  to->turn_flags = from->turn_flags;
  to->supply_capacity = from->supply_capacity;
  to->origin_x = from->origin_x;
  to->origin_y = from->origin_y;
  to->used = from->used;
  to->allied_goal = from->allied_goal;
  to->axis_goal = from->axis_goal;
  to->movement_used = from->movement_used;
  to->mission = from->mission;
  to->outline = from->outline;
  to->step_state = from->step_state;
  to->airborne_mark = from->airborne_mark;
  to->supply = from->supply;
  to->supply_x = from->supply_x;
  to->supply_y = from->supply_y;
  free_unit_orders(to);
  to->orders = copy_order_chain(from->orders);
}

// The pool counter that replaces a unit reduced to `left` factors, taken
// out of the pool with the unit's state; null when there is none.
stack_rec* smaller_counter(const stack_rec* unit, int left) {
  int nation = unit->nationality;
  if (nation < 1 || nation >= NATION_COUNT) return nullptr;
  int slot = largest_pool_air(nation, left);
  if (slot == NO_POOL_SLOT) return nullptr;
  nation_rec& n = nation_table[nation];
  stack_rec* counter = pop_unit(n.pool[slot]);
  carry_on_state(counter, unit);
  return counter;
}

// Replaces the unit by the counter at its place in the list. The unit's
// factors go back to be placed and the counter's are placed again, so that
// exactly the loss is left to place.
void swap_in(stack_rec*& list, stack_rec* unit, stack_rec* counter) {
  stack_rec** link = &list;
  while (*link && *link != unit) link = &(*link)->next;
  counter->next = unit;
  *link = counter;
  eliminate_unit_at(list, position_in(list, unit));
  nation_rec& n = nation_table[counter->nationality];
  int v = n.air_to_place - unit_factors(counter);
  n.air_to_place = static_cast<std::uint8_t>(v < 0 ? 0 : v);
}

}  // namespace

int reduce_hex_top_unit(int x, int y, int loss) {
  if (!hex_in_grid(x, y)) return 0;
  stack_rec*& list = hex_at(x, y).units;
  stack_rec* unit = list;
  if (!unit) return 0;
  int f = unit_factors(unit);
  if (loss == 0 || f - loss < 0) return 0;
  stack_rec* counter = smaller_counter(unit, f - loss);
  if (!counter) {
    eliminate_unit_at(list, 1);
    return f;
  }
  swap_in(list, unit, counter);
  return f - unit_factors(counter);
}

stack_rec* reduce_unit(stack_rec*& list, stack_rec* unit, int loss) {
  if (!unit || !position_in(list, unit)) return nullptr;
  stack_rec* next = unit->next;
  if (loss == 0) return next;
  int left = unit_factors(unit) - loss;
  stack_rec* counter = left < 0 ? nullptr : smaller_counter(unit, left);
  if (!counter) {
    eliminate_unit_at(list, position_in(list, unit));
    return next;
  }
  swap_in(list, unit, counter);
  show_message_box("Check force pool");
  return counter;
}

void place_bridgehead_counter(int x, int y, int side, int state) {
  if (side < SIDE_ALLIES || side > SIDE_AXIS || !hex_in_grid(x, y)) return;
  stack_rec* counter = pop_unit(bridgehead_pool[side - 1]);
  if (!counter) return;
  counter->step_state = static_cast<std::uint8_t>(state);
  push_unit(hex_at(x, y).units, counter);
  attack_across_water = 0;
  redraw_hex(x, y);
}
