/*
 * Carries out the computer's air orders by replaying clicks. The chosen unit is brought to the top
 * of its stack, and its hex and the target hex are queued as clicks and replayed at once.
 * Interceptors whose order points at an enemy unit's origin fly when enemy ground support is over
 * a hex. One more counter-air unit is sent over hexes where counter-air serves a major's goal or a
 * conquered country's goal. The file also holds the airborne take-off check and the freeing of the
 * cover and attack orders the planner sets.
 */
#include "ai_operations/air/air_operations.h"

#include "ai_operations/air/air_merging.h"
#include "ai_operations/combat/attack_orders.h"
#include "ai_operations/combat/attack_reach.h"
#include "ai_operations/turn/replay.h"
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "operations/air/air_missions.h"
#include "operations/air/airdrops.h"
#include "ui/toolkit/input_queue.h"

namespace {

constexpr int COVER_REACH = 4;

bool of_other_side(const stack_rec* u) { return nation_side(u->controller) != phasing_side; }

// Interceptors ordered against the air based at the origin fly to the
// target one by one until the enemy's factors are matched.
void fly_interceptors_near(int tx, int ty, int ox, int oy, int& count) {
  // `count` starts at the enemy unit's factors but goes down by one per unit flown; a 3-factor
  // enemy unit draws up to three interceptors. The order kind is not checked, only that the
  // order's first point is the origin.
  for (int x = tx - COVER_REACH; x <= tx + COVER_REACH && count > 0; ++x)
    for (int y = ty - COVER_REACH; y <= ty + COVER_REACH && count > 0; ++y) {
      if (!hex_on_map(x, y)) continue;
      for (stack_rec* u = hex_at(x, y).units; u && count > 0;) {
        const ai_order_rec* o = u->orders;
        const bool ordered = u->kind == KIND_AIR && o && o->points[0].x == ox && o->points[0].y == oy &&
                             air_path_in_range(u->controller, u->nationality, x, y, tx, ty, true);
        if (!ordered) {
          u = u->next;
          continue;
        }
        bring_unit_to_top(u, x, y);
        queue_hex_click(x, y);
        queue_hex_click(tx, ty);
        // The order is freed before the replay, so a unit already flown is not picked again when
        // the walk restarts.
        free_unit_orders(u);
        replay_queued_input_now();
        --count;
        // The replay can change the stack, so the walk starts again from its top.
        u = hex_at(x, y).units;
      }
    }
}

bool counter_air_worth_reinforcing(const stack_rec* u) {
  if (u->kind != KIND_AIR || u->mission != MISSION_COUNTER_AIR) return false;
  const int g = Get_Current_Goal(u);
  // The unit counts when its goal is a major (up to LAST_MAJOR) or a nation code below
  // NATION_COUNT whose status is conquered.
  return g <= LAST_MAJOR || (g < NATION_COUNT && nation_table[g].status == STATUS_CONQUERED);
}

void ai_send_counter_air_to_hex(int tx, int ty) {
  for (int x = tx - COVER_REACH; x <= tx + COVER_REACH; ++x)
    for (int y = ty - COVER_REACH; y <= ty + COVER_REACH; ++y) {
      if (!hex_on_map(x, y)) continue;
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        // The first phasing air unit that can reach the hex is sent. It must have no orders, or an
        // intercept order as its first order.
        if (u->kind != KIND_AIR || of_other_side(u) || !air_unit_may_reach(u, tx, ty, x, y)) continue;
        if (u->orders && u->orders->kind != AI_ORDER_INTERCEPT) continue;
        // The mission is set only for the replayed clicks and is cleared right after, before the
        // function returns having sent that one unit.
        ai_air_mission = MISSION_COUNTER_AIR;
        bring_unit_to_top(u, x, y);
        queue_hex_click(x, y);
        queue_hex_click(tx, ty);
        replay_queued_input_now();
        ai_air_mission = 0;
        return;
      }
    }
}

}  // namespace

// The enemy's defensive air support over a hex is met by the interceptors
// ordered against its bases.
void ai_intercept_air_missions() {
  // The first loop sums the other side's ground-support factors over the hex. When there are some,
  // every other-side air unit in the hex draws interceptors against its own origin, whatever its
  // mission.
  for (int x = 1; x < MAP_COLUMNS; ++x)
    for (int y = 1; y < MAP_ROWS; ++y) {
      int support = 0;
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_AIR && of_other_side(u) && u->mission == MISSION_GROUND_SUPPORT) support += unit_factors(u);
      if (support == 0) continue;
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        if (u->kind != KIND_AIR || !of_other_side(u)) continue;
        int count = unit_factors(u);
        fly_interceptors_near(x, y, u->origin_x, u->origin_y, count);
      }
    }
}

// Counter-air flown over a major's hex, or a conquered country's, gets one
// more unit.
void ai_reinforce_counter_air() {
  for (int x = 0; x < MAP_COLUMNS - 1; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (counter_air_worth_reinforcing(u)) {
          ai_send_counter_air_to_hex(x, y);
          // One reinforcement per hex per call: the first qualifying unit is enough.
          break;
        }
}

// The rules of an airborne drop, asked without a word on the message line:
// the planner weighs drops it may never make.
bool airborne_may_take_off(const stack_rec* u, int ux, int uy, int tx, int ty) {
  // The checks run from cheapest to costliest; the path search runs only when all the others pass.
  if (!u || u->kind != KIND_GROUND || !u->type || u->type->category != CATEGORY_AIRBORNE) return false;
  if (u->controller >= NATION_COUNT || nation_table[u->controller].setup_order != phasing_side) return false;
  if (!hex_in_grid(tx, ty) || !hex_in_grid(ux, uy)) return false;
  const hex_rec& target = hex_at(tx, ty);
  if (!nation_offensive_on_front(u->controller, static_cast<int>(hex_land_fronts(target)))) return false;
  if (u->airborne_mark == 1 || !airborne_base_hex(ux, uy) || u->movement_used != 0) return false;
  if (u->supply == SUPPLY_OUT || enemy_armor_zoc(ux, uy) || hex_landform(target) == LAND_OCEAN) return false;
  return path_within_six(u->controller, u->nationality, tx, ty, ux, uy);
}

int drop_air_cover_orders(int x, int y) {
  int factors = 0;
  for (int hx = x - COVER_REACH; hx <= x + COVER_REACH; ++hx)
    for (int hy = y - COVER_REACH; hy <= y + COVER_REACH; ++hy) {
      if (!hex_on_map(hx, hy)) continue;
      for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
        if (u->kind == KIND_AIR && order_aims_at(u, AI_ORDER_AIR_COVER, 0, x, y)) {
          // The factors are read before the order is freed.
          factors += unit_factors(u);
          free_unit_orders(u);
        }
    }
  return factors;
}

// `count` counts units, not factors. The whole map is scanned for attack orders whose second point
// is the target, stopping once `count` are freed; with count 0 nothing is freed.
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
