/*
 * Manages the computer player's order chains on units. It makes orders, deep-copies and frees
 * chains, replaces a unit's chain with a single order, and strips the chains from every unit on
 * the map.
 */
#include "model/state/order_chains.h"

#include "model/state/blocks.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"

ai_order_rec* new_order() { return new_record<ai_order_rec>(73); }

void free_order_chain(ai_order_rec* first) {
  while (first) {
    ai_order_rec* next = first->next;
    delete_record(first);
    first = next;
  }
}

ai_order_rec* copy_order_chain(const ai_order_rec* first) {
  ai_order_rec* head = nullptr;
  // link always points at the field the next copy goes into, so copies are appended in source
  // order without a tail search.
  ai_order_rec** link = &head;
  for (; first; first = first->next) {
    ai_order_rec* copy = new_order();
    *copy = *first;
    // The copied record still points into the source chain, so its link is cut here.
    copy->next = nullptr;
    *link = copy;
    link = &copy->next;
  }
  return head;
}

void free_unit_orders(stack_rec* unit) {
  if (!unit || !unit->orders) return;
  free_order_chain(unit->orders);
  unit->orders = nullptr;
}

void new_single_order(stack_rec* unit, int kind, int x0, int y0, int x1, int y1) {
  free_unit_orders(unit);
  // unit must not be null here, because free_unit_orders only returns on null and the next lines
  // write through the unit.
  unit->orders = new_order();
  unit->orders->kind = static_cast<std::uint8_t>(kind);
  unit->orders->points[0] = {x0, y0};
  unit->orders->points[1] = {x1, y1};
}

// Both points are (0, 0); only the kind marks the unit.
void new_sr_order(stack_rec* unit) { new_single_order(unit, AI_ORDER_SR, 0, 0); }

void clear_all_orders() {
  // Without a loaded map there are no units to visit.
  if (!hex_map) return;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* unit = hex_map[x][y].units; unit; unit = unit->next) free_unit_orders(unit);
}
