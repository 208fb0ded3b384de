/*
 * Keeps two working order clean-ups. drop_air_cover_orders frees the cover marks aimed at a hex
 * from air within four columns and rows of it, and returns their factors. cancel_air_support_at
 * frees up to `count` attack orders aimed at a hex from anywhere on the map. The other air calls
 * here do nothing, and the take-off check always answers false.
 */
#include "ai_operations/air_operations.h"

#include "ai_operations/attack_orders.h"
#include "model/codes.h"
#include "model/factor_sums.h"
#include "model/hex_geometry.h"
#include "model/hex_map.h"
#include "model/order_chains.h"
#include "model/units.h"

namespace {

constexpr int COVER_REACH = 4;

}  // namespace

// not built yet: the computer's air flies no missions and stays as it is.
void ai_reinforce_counter_air() {}
void ai_intercept_air_missions() {}
void ai_merge_air_units() {}
// not built yet: no airborne unit takes off.
bool airborne_may_take_off(const stack_rec*, int, int, int, int) { return false; }

int drop_air_cover_orders(int x, int y) {
  int factors = 0;
  for (int hx = x - COVER_REACH; hx <= x + COVER_REACH; ++hx)
    for (int hy = y - COVER_REACH; hy <= y + COVER_REACH; ++hy) {
      if (!hex_on_map(hx, hy)) continue;
      for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
        if (u->kind == KIND_AIR && order_aims_at(u, AI_ORDER_AIR_COVER, 0, x, y)) {
          factors += unit_factors(u);
          free_unit_orders(u);
        }
    }
  return factors;
}

// Counts units freed, not factors, and stops as soon as `count` is reached.
int cancel_air_support_at(int x, int y, int count) {
  int freed = 0;
  for (int hx = 0; hx < MAP_COLUMNS && freed < count; ++hx)
    for (int hy = 0; hy < MAP_ROWS && freed < count; ++hy)
      for (stack_rec* u = hex_at(hx, hy).units; u && freed < count; u = u->next)
        if (u->kind == KIND_AIR && order_aims_at(u, AI_ORDER_ATTACK, 1, x, y)) {
          free_unit_orders(u);
          ++freed;
        }
  return freed;
}
