/*
 * Puts each nation's pending air base on its capital hex and finds where the phasing side's air
 * exceeds a hex's capacity. Both scan tables in a fixed order and act on the first match.
 */
#include "strategy/turn/turn_end_air.h"

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/map/hex_geometry.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/map/stacking.h"
#include "model/state/units.h"
#include "model/rules/capitals.h"
#include "ui/map/map_view.h"

namespace {

constexpr int MISSION_AIR_BASE_PENDING = 44;

// The Murmansk box holds any number of German air units.
bool box(int x, int y) { return x == MURMANSK_BOX_X && y == MURMANSK_BOX_Y; }

// Positive means over capacity. For example, 5 factors with room for 3 gives 2.
int excess_air(int x, int y, int nation) { return hex_air_factors(x, y) - air_capacity(x, y, nation); }

stack_rec* air_unit_over_capacity(int x, int y) {
  if (box(x, y)) return nullptr;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_AIR && excess_air(x, y, u->controller) > 0) return u;
  return nullptr;
}

bool on_phasing_side(const stack_rec* u) {
  // The controller is range-checked before indexing nation_table, and the side is taken from
  // setup_order.
  return u->controller < NATION_COUNT && nation_table[u->controller].setup_order == phasing_side;
}

}  // namespace

void place_pending_air_bases() {
  for (int n = 1; n < NATION_COUNT; ++n) {
    nation_rec& r = nation_table[n];
    stack_rec* base = r.air_bases;
    // Only the head of each nation's list is checked.
    if (r.status == STATUS_CONQUERED || !base || base->mission != MISSION_AIR_BASE_PENDING) continue;
    int x = NO_HEX, y = NO_HEX;
    capital_hex(base->nationality, x, y);
    // With no capital on the map, the base stays pending in the list.
    if (!hex_on_map(x, y)) continue;
    // The base is unlinked before the push, so it never sits in two lists.
    r.air_bases = base->next;
    base->next = nullptr;
    push_unit(hex_at(x, y).units, base);
    redraw_hex(x, y);
  }
}

int find_air_over_capacity(int& x, int& y) {
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy) {
      const stack_rec* u = air_unit_over_capacity(hx, hy);
      // Each hex is judged by its first air unit over capacity. If that unit is not on the phasing
      // side, the hex is passed over.
      if (!u || !on_phasing_side(u)) continue;
      x = hx;
      y = hy;
      return 1;
    }
  return 0;
}
