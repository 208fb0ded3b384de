/*
 * Plans the fleets and troops for a seaborne attack on (tx, ty). landing_ports collects the
 * candidate ports, and plan_naval_support and plan_landing_fleets walk that list from its end. For
 * each port, assign_naval_orders either orders supporting fleets (mode 0) or embarks ground units
 * through assign_invasion_units and then orders invasion fleets to carry them. Three naval factors
 * count as one carried or attack factor throughout. settle_landing_orders runs afterwards over the
 * whole map: it turns embark and sea-move orders into exploit or attack orders, and keeps only as
 * many sea-moving fleets as are still wanted as invasion fleets.
 */
#include "ai_operations/naval/landing_planning.h"

#include "ai_operations/combat/attack_orders.h"
#include "ai_operations/combat/attack_reach.h"
#include "model/rules/landing_exposure.h"
#include "ai_planner/assignment/candidate_list.h"
#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/side_tests.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "model/rules/naval_mission_predicates.h"
#include "operations/naval/sea_areas.h"
#include "strategy/conquest/conquest.h"

namespace {

// The need that embarks troops for the landing's exploitation.
constexpr int EXPLOITATION_NEED = 1000;
// The most ports that embark troops: two in plan_naval_support mode 1, three in
// plan_landing_fleets.
constexpr int MOST_EMBARKATIONS = 2;
constexpr int MOST_EXPLOITATION_EMBARKATIONS = 3;
// Naval factors for each factor carried on an invasion.
constexpr int INVASION_CAPACITY = 3;

// The ports of the objective's seas, and the US Box's fleet cell when the
// Allies have no western port left.
void landing_ports(candidate_hex_list& ports, int objective) {
  collect_objective_sea_hexes(ports, objective);
  // The US Box cell is added as a port only when France and Britain are both conquered and no
  // western allied port exists.
  if (nation_conquered(NATION_FRANCE) && nation_conquered(NATION_BRITAIN) && !western_allied_port_exists()) {
    int bx = -1, by = -1;
    us_box_cell(2, 0, bx, by);
    ports.add(bx, by);
  }
}

// With map_only set, a port in the US Box is refused. In every case the port must share a sea area
// with the target.
bool port_serves_landing(int px, int py, int tx, int ty, bool map_only) {
  const bool usable = map_only ? hex_on_map(px, py) : hex_on_map(px, py) || hex_in_us_box(px, py);
  return usable && hexes_share_sea_area(px, py, tx, ty);
}

int port_naval_capacity(int px, int py, int tx, int ty) {
  int capacity = 0;
  for (const stack_rec* u = hex_at(px, py).units; u; u = u->next)
    if (fleet_may_support_target(u, px, py, tx, ty)) capacity += unit_factors(u);
  return capacity;
}

// Fleets of the port carry the embarked troops: enough of them for three
// naval factors a carried factor.
int order_invasion_fleets(int px, int py, int tx, int ty, int carried) {
  int factors = 0;
  // The loop stops once factors / 3 reaches carried, and the fleet that crosses that mark is still
  // ordered. For example, with carried 2 and two 4-factor fleets, the first gives 4/3 = 1, the
  // second gives 8/3 = 2, so both are ordered and 2 is returned.
  for (stack_rec* u = hex_at(px, py).units; u && factors / INVASION_CAPACITY < carried; u = u->next)
    if (fleet_may_support_target(u, px, py, tx, ty)) {
      new_single_order(u, AI_ORDER_NAVAL_INVASION, tx, ty);
      factors += unit_factors(u);
    }
  return factors / INVASION_CAPACITY;
}

int attackers_from(int tx, int ty, int px, int py, bool box) {
  return box ? count_attackers_from_us_box(tx, ty) : count_attackers_from_hex(tx, ty, px, py);
}

}  // namespace

// Only the fleet and the target decide. The fleet must be a naval unit with no orders and no use,
// its controller must be on an offensive on one of the target's fronts, and it must belong to the
// phasing side.
bool fleet_may_support_target(const stack_rec* fleet, int, int, int tx, int ty) {
  if (fleet->kind != KIND_NAVAL || fleet->orders || fleet->used != USE_NONE) return false;
  const hex_rec& t = hex_at(tx, ty);
  const int fronts = static_cast<int>(hex_water_fronts(t) | hex_land_fronts(t));
  return nation_offensive_on_front(fleet->controller, fronts) && nation_side(fleet->controller) == phasing_side;
}

int count_attackers_from_us_box(int tx, int ty) {
  if (!hex_on_map(tx, ty)) return 0;
  if (current_sub_mode == SUB_COMBAT_EXPLOIT_MISSIONS || current_sub_mode == SUB_COMBAT_EXPLOIT_ATTACK) return 0;
  int n = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (hex_in_us_box(x, y))
        for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
          n += u->kind == KIND_GROUND && order_aims_at(u, AI_ORDER_ATTACK, 0, tx, ty);
  return n;
}

int assign_invasion_units(int tx, int ty, int px, int py, int category, int objective, bool embark, bool armour_stop,
                          bool infantry_stop, int capacity) {
  const bool box = hex_in_us_box(px, py);
  // A US Box port is replaced by the box cell for the category, and px, py name that cell from
  // here on.
  if (box) us_box_cell(1, category, px, py);
  // Nothing is given once two or more attackers already come from this port or box.
  if (!hex_on_map(tx, ty) || !(box || hex_on_map(px, py)) || attackers_from(tx, ty, px, py, box) >= 2) return 0;
  const bool stop = category == CATEGORY_ARMOR ? armour_stop : infantry_stop;
  int given = 0;
  for (stack_rec* u = hex_at(px, py).units; u; u = u->next) {
    if (u->kind != KIND_GROUND || unit_category(u) != category || u->orders) continue;
    if (u->supply == SUPPLY_OUT || u->movement_used || !unit_can_reach_hex(u, tx, ty, px, py, true)) continue;
    const int f = unit_factors(u);
    // A unit too large for what is left is skipped, but the loop goes on, so a smaller later unit
    // may still fit. When no stop applies, capacity 5 with units of 3, 3 and 2 orders the first 3
    // and then the 2.
    if (given + f > capacity || !either_goal_covers(u, objective)) continue;
    new_single_order(u, embark ? AI_ORDER_EMBARK : AI_ORDER_SEA_MOVE, tx, ty);
    given += f;
    // The attacker count is checked again after each order, because the order just given may have
    // raised it.
    if (stop || attackers_from(tx, ty, px, py, box) >= 2) break;
  }
  return given;
}

int assign_naval_orders(int px, int py, int tx, int ty, int need, int objective, int mode, int so_far, int pass) {
  // Mode 0 sends supporting fleets only. It stops once so_far plus sum / 3 reaches the need.
  if (mode == 0) {
    int sum = 0;
    for (stack_rec* u = hex_at(px, py).units; u && so_far + sum / INVASION_CAPACITY < need; u = u->next)
      if (fleet_may_support_target(u, px, py, tx, ty)) {
        new_single_order(u, AI_ORDER_SEA_MOVE, tx, ty);
        sum += unit_factors(u);
      }
    return sum / INVASION_CAPACITY;
  }
  const int capacity = port_naval_capacity(px, py, tx, ty);
  if (capacity <= 0) return 0;
  // Both stop flags passed below follow the category, so each call embarks at most one unit. The
  // factor cap is the port's naval capacity / 3, so a capacity of 10 lets 3 factors embark.
  const bool armour = pass == 0 || pass == 3;
  const int carried = assign_invasion_units(tx, ty, px, py, armour ? CATEGORY_ARMOR : CATEGORY_INFANTRY, objective,
                                            need == EXPLOITATION_NEED, armour, !armour, capacity / INVASION_CAPACITY);
  // Invasion fleets are ordered only for what actually embarked.
  return carried > 0 ? order_invasion_fleets(px, py, tx, ty, carried) : 0;
}

int plan_naval_support(int tx, int ty, int objective, int need, int mode) {
  // Nothing is planned when the enemy side has a nine-factor fleet at the target, or in mode 0
  // without a positive need.
  if (hex_has_nine_factor_fleet(enemy_side(phasing_side), tx, ty) || (mode == 0 && need <= 0)) return 0;
  candidate_hex_list ports;
  landing_ports(ports, objective);
  const int passes = mode == 0 ? 1 : 4;
  int total = 0, embarkations = 0;
  for (int pass = 0; pass < passes; ++pass) {
    // A need of 0 skips pass 3, the second armour pass.
    if (pass == 3 && need == 0) continue;
    for (int i = ports.count - 1; i >= 0; --i) {
      const int px = ports.x[i], py = ports.y[i];
      if (!port_serves_landing(px, py, tx, ty, false)) continue;
      const int given = assign_naval_orders(px, py, tx, ty, need, objective, mode, total, pass);
      if (given <= 0) continue;
      total += given;
      // A need of 0 sets no total to stop at, so the passes run to their end.
      if (need != 0 && total >= need) return total;
      // In mode 1, a port that gives ends the current pass, so each pass embarks in at most one
      // port, and a second embarkation ends the planning.
      if (mode == 1) {
        if (++embarkations >= MOST_EMBARKATIONS) return total;
        break;
      }
    }
  }
  return total;
}

void plan_landing_fleets(int tx, int ty, int objective) {
  candidate_hex_list ports;
  landing_ports(ports, objective);
  int embarkations = 0, total = 0;
  // Rounds 0 to 2 embark armour (pass 0), and rounds 3 to 5 embark infantry (pass 1), which are
  // then limited to ports on the map. A port may give again in a later round.
  for (int round = 0; round < 6; ++round) {
    const bool infantry = round >= 3;
    for (int i = ports.count - 1; i >= 0; --i) {
      const int px = ports.x[i], py = ports.y[i];
      if (!port_serves_landing(px, py, tx, ty, infantry)) continue;
      const int given =
          assign_naval_orders(px, py, tx, ty, EXPLOITATION_NEED, objective, 1, total, infantry ? 1 : 0);
      if (given <= 0) continue;
      total += given;
      // There is no break here, so several ports may embark within one round until the third
      // embarkation ends the planning.
      if (++embarkations >= MOST_EXPLOITATION_EMBARKATIONS) return;
    }
  }
}

void settle_landing_orders(int tx, int ty, int need) {
  int attack = 0, carriers = 0, embarked = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        ai_order_rec* o = u->orders;
        if (!o) continue;
        // An air unit's target is its order's second point; every other unit's is its first.
        const int point = u->kind == KIND_AIR ? 1 : 0;
        if (o->points[point].x != tx || o->points[point].y != ty) continue;
        const int f = unit_factors(u);
        if (o->kind == AI_ORDER_ATTACK) attack += f;
        if (o->kind == AI_ORDER_NAVAL_INVASION) carriers += f;
        if (o->kind == AI_ORDER_EMBARK) {
          embarked += f;
          o->kind = AI_ORDER_EXPLOIT;
        }
        // A ground unit's sea move counts both as embarked and as attack before it becomes an
        // attack order.
        if (o->kind == AI_ORDER_SEA_MOVE && u->kind == KIND_GROUND) {
          embarked += f;
          attack += f;
          o->kind = AI_ORDER_ATTACK;
        }
      }
  // Example: need 6, attack 4 (2 of it from sea moves), carriers 9 (3) and embarked 2 give wanted
  // = 6 - (4 + 3 - 2) = 1.
  const int wanted = need - (attack + carriers / INVASION_CAPACITY - embarked);
  int sum = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        if (u->kind != KIND_NAVAL || !order_aims_at(u, AI_ORDER_SEA_MOVE, 0, tx, ty)) continue;
        // Each fleet adds its factors / 3, so a 2-factor fleet adds 0 and the next fleet is
        // converted as well. Fleets beyond the wanted amount lose their orders.
        if (sum < wanted) {
          u->orders->kind = AI_ORDER_NAVAL_INVASION;
          sum += unit_factors(u) / INVASION_CAPACITY;
        } else {
          free_unit_orders(u);
        }
      }
}
