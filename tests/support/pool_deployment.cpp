/*
 * Moves force-pool units onto map hexes. deploy_pools_on_own_hexes spreads whole pools over the
 * hexes each controller holds, while take_pool_unit and place_pool_unit pick a single counter.
 * Pool and hex lists are singly linked through next, and a unit that is placed goes on top of its
 * stack.
 */
#include "tests/support/pool_deployment.h"

#include <utility>
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/naval/naval_paths.h"

int deploy_pools_on_own_hexes() {
  std::vector<std::pair<int, int>> held[NATION_COUNT];
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (hex_on_map(x, y)) held[hex_controller(hex_at(x, y))].push_back({x, y});
  int moved = 0;
  for (int n = 1; n <= 41; ++n)
    for (stack_rec*& head : nation_table[n].pool) {
      stack_rec** link = &head;
      while (stack_rec* u = *link) {
        const auto& hexes = held[u->controller < NATION_COUNT ? u->controller : 0];
        if (hexes.empty() || u->controller == 0) {
          link = &u->next;
          continue;
        }
        *link = u->next;
        // The shared counter moved picks the hex, so placements cycle through a nation's hexes:
        // with two held hexes and moved at 5, the unit goes to the second one.
        auto [x, y] = hexes[moved % hexes.size()];
        u->next = hex_at(x, y).units;
        hex_at(x, y).units = u;
        u->origin_x = static_cast<std::uint8_t>(x);
        u->origin_y = static_cast<std::uint8_t>(y);
        ++moved;
      }
    }
  return moved;
}

stack_rec* take_pool_unit(int nation, int kind) {
  stack_rec** best = nullptr;
  // Only the head of each pool list is compared; on equal factors the first list found wins.
  for (stack_rec*& list : nation_table[nation].pool)
    if (list && list->kind == kind && (kind != KIND_GROUND || list->type->category == CATEGORY_INFANTRY) &&
        (!best || unit_factors(list) > unit_factors(*best)))
      best = &list;
  if (!best) return nullptr;
  stack_rec* unit = pop_unit(*best);
  unit->controller = static_cast<std::uint8_t>(nation);
  return unit;
}

stack_rec* place_pool_unit(int nation, int kind, int x, int y) {
  stack_rec* unit = take_pool_unit(nation, kind);
  if (unit) place_unit_in_hex(unit, x, y);
  return unit;
}

bool unit_in_hex(const stack_rec* unit, int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u == unit) return true;
  return false;
}

bool unit_on_the_map(const stack_rec* unit) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (unit_in_hex(unit, x, y)) return true;
  return false;
}
