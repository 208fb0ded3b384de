/*
 * Places and withdraws the computer's orders for one attack: ground attackers from the six
 * neighbours of a target, at most two per hex, armour chosen by the exploitation it would open,
 * air support from a square around the target, and exploit orders for units that follow an
 * accepted attack. In this file a unit that already has orders is not given another, and
 * cancelling means free_unit_orders. choose_armour_attack_hex weighs each armour hex by placing
 * orders tentatively and taking them back. The cancel_ and clear_ functions remove orders by their
 * target points when an attack is refused or replanned.
 */
#include "ai_operations/combat/attack_orders.h"

#include "ai_operations/combat/attack_planning.h"
#include "ai_operations/combat/attack_reach.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/naval/landing_planning.h"
#include "model/map/hex_geometry.h"
#include "model/map/hex_neighbours.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/idle.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "operations/combat/attrition_fronts.h"
#include "operations/combat/breakthrough_armor.h"

namespace {

// Pseudo-category for assign_attack_orders_from_hex: out-of-supply units of any category except
// replacements.
constexpr int CATEGORY_UNSUPPLIED = 11;
// Cap on ground units attacking the target from one neighbour, checked after each order placed.
constexpr int MOST_ATTACKERS_FROM_A_HEX = 2;
// Counted in units, not factors, and shared across every hex plan_exploitation visits.
constexpr int EXPLOIT_BUDGET = 5;
constexpr int AIR_SUPPORT_REACH = 4;
constexpr int CLEAN_UP_REACH = 6;

// Visits every unit in the coordinate square of half-width reach, clipped to the map; reach 6
// covers up to 169 hexes.
template <typename Visit>
void each_unit_near(int x, int y, int reach, Visit visit) {
  for (int hx = x - reach; hx <= x + reach; ++hx)
    for (int hy = y - reach; hy <= y + reach; ++hy) {
      if (!hex_on_map(hx, hy)) continue;
      for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next) visit(u);
    }
}

bool may_exploit(const stack_rec* u, int tx, int ty) { return armor_may_advance(0, 0, tx, ty, u, false); }

// Armour beside k's land or crossing sides told to exploit toward the
// target, tentatively.
int give_exploit_orders_near_hex(int kx, int ky, int tx, int ty, int objective) {
  int factors = 0;
  for (int d = 1; d <= 6; ++d) {
    int nx, ny;
    if (!hexside_passable(kx, ky, d, true) || !neighbour_on_map(kx, ky, d, nx, ny)) continue;
    for (stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (!u->orders && may_exploit(u, tx, ty) && either_goal_covers(u, objective)) {
        // These orders are tentative: armour_attack_exploit_value clears them again after adding
        // up their factors.
        new_single_order(u, AI_ORDER_EXPLOIT, tx, ty);
        factors += unit_factors(u);
      }
  }
  return factors;
}

int exploit_value_behind_hex(int mx, int my, int objective, int tx, int ty) {
  bool ordered = false;
  // Only a hex already holding a unit ordered toward the target, of any order kind, leads on to
  // exploitation.
  for (const stack_rec* u = hex_at(mx, my).units; u; u = u->next)
    if (u->orders && u->orders->points[0].x == tx && u->orders->points[0].y == ty) ordered = true;
  if (!ordered) return 0;
  int factors = 0;
  for (int d = 1; d <= 6; ++d) {
    int kx, ky;
    // The armour looked for thus lies up to two hexes beyond m; units ordered on an earlier pass
    // are skipped, so none counts twice.
    if (neighbour_on_map(mx, my, d, kx, ky)) factors += give_exploit_orders_near_hex(kx, ky, tx, ty, objective);
  }
  return factors;
}

int armour_attack_exploit_value(int tx, int ty, int ax, int ay, int objective, bool infantry_required) {
  if (infantry_required && !hex_has_infantry(ax, ay)) return 0;
  // One armour unit (armour_stop) is ordered from a tentatively; when none can go, the hex is
  // worth nothing.
  if (assign_attack_orders_from_hex(tx, ty, ax, ay, CATEGORY_ARMOR, objective, true, false) == 0) return 0;
  int value = 0;
  for (int d = 1; d <= 6; ++d) {
    int mx, my;
    if (neighbour_on_map(tx, ty, d, mx, my)) value += exploit_value_behind_hex(mx, my, objective, tx, ty);
  }
  // Both tentative kinds are taken back: exploit orders near the target, and the armour attack
  // through the withdraw call with target (0, 0).
  clear_exploit_orders_near(tx, ty);
  assign_attack_orders_from_hex(0, 0, ax, ay, CATEGORY_ARMOR, objective, true, false);
  return value;
}

bool armour_ready_in_hex(int hx, int hy, int tx, int ty, int objective) {
  for (const stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
    if (unit_category(u) == CATEGORY_ARMOR && !u->orders && unit_can_reach_hex(u, tx, ty, hx, hy, false) &&
        either_goal_covers(u, objective))
      return true;
  return false;
}

bool choose_armour_attack_hex(int tx, int ty, int& ax, int& ay, int objective) {
  int best = 0, best_d = 0;
  // Hexes holding infantry are weighed first, then all; only a strictly higher value wins, so ties
  // keep the earlier pass and direction.
  for (bool infantry_required : {true, false})
    for (int d = 1; d <= 6; ++d) {
      int nx, ny;
      // Only neighbours whose controller belongs to the phasing side are weighed.
      if (!neighbour_on_map(tx, ty, d, nx, ny) || nation_side(hex_controller(hex_at(nx, ny))) != phasing_side) continue;
      if (!armour_ready_in_hex(nx, ny, tx, ty, objective)) continue;
      const int v = armour_attack_exploit_value(tx, ty, nx, ny, objective, infantry_required);
      if (v > best) {
        best = v;
        best_d = d;
      }
    }
  // Armour is sent only when it would open exploitation worth more than zero factors.
  if (best <= 0) return false;
  neighbour_on_map(tx, ty, best_d, ax, ay);
  return true;
}

bool ground_attack_order_toward(const stack_rec* u, int tx, int ty) {
  return u->kind == KIND_GROUND && order_aims_at(u, AI_ORDER_ATTACK, 0, tx, ty);
}

void give_exploit_orders_in_hex(int x, int y, int tx, int ty, int objective, int& budget) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (budget > 0 && !u->orders && may_exploit(u, tx, ty) && goals_match(u, objective)) {
      new_single_order(u, AI_ORDER_EXPLOIT, tx, ty);
      --budget;
    }
}

void give_exploit_orders_around_attacker(int hx, int hy, int objective, int tx, int ty, int& budget) {
  bool attacker = false;
  for (const stack_rec* u = hex_at(hx, hy).units; u; u = u->next) attacker = attacker || ground_attack_order_toward(u, tx, ty);
  // Only hexes holding a ground unit attacking the target send exploiters, from the hex itself and
  // its six neighbours.
  if (!attacker) return;
  give_exploit_orders_in_hex(hx, hy, tx, ty, objective, budget);
  for (int d = 1; d <= 6; ++d) {
    int nx, ny;
    if (neighbour_on_map(hx, hy, d, nx, ny)) give_exploit_orders_in_hex(nx, ny, tx, ty, objective, budget);
  }
}

}  // namespace

bool order_aims_at(const stack_rec* u, int kind, int point, int x, int y) {
  // A null unit or one without orders never matches; point picks which point of the order is
  // compared.
  const ai_order_rec* o = u ? u->orders : nullptr;
  return o && o->kind == kind && o->points[point].x == x && o->points[point].y == y;
}

int count_attackers_from_hex(int tx, int ty, int hx, int hy) {
  if (!hex_on_map(tx, ty) || !hex_on_map(hx, hy)) return 0;
  // In the exploit sub-modes this returns 0, so the two-per-hex cap never stops orders there.
  if (current_sub_mode == SUB_COMBAT_EXPLOIT_MISSIONS || current_sub_mode == SUB_COMBAT_EXPLOIT_ATTACK) return 0;
  int n = 0;
  for (const stack_rec* u = hex_at(hx, hy).units; u; u = u->next) n += ground_attack_order_toward(u, tx, ty);
  return n;
}

void raise_strongest_ground_units(int x, int y) {
  // Two passes put the strongest ground unit first and the next strongest second. For factors 2,
  // 5, 3, 7, pass one moves 5 and then 7 to the front, giving 7, 5, 2, 3; pass two finds nothing
  // above 5.
  for (int place = 0; place < 2; ++place) {
    stack_rec** head = &hex_at(x, y).units;
    for (int i = 0; i < place && *head; ++i) head = &(*head)->next;
    if (!*head) return;
    int best = (*head)->kind == KIND_GROUND ? unit_factors(*head) : 0;
    // A stronger ground unit is unlinked and pushed to the head while link stays put, so the unit
    // after it is tested next.
    for (stack_rec** link = &(*head)->next; *link;) {
      stack_rec* u = *link;
      if (u->kind == KIND_GROUND && unit_factors(u) > best) {
        best = unit_factors(u);
        *link = u->next;
        u->next = *head;
        *head = u;
        continue;
      }
      link = &u->next;
    }
  }
}

int assign_ground_attackers(int tx, int ty, int hx, int hy, int objective) {
  if (count_attackers_from_hex(tx, ty, hx, hy) >= MOST_ATTACKERS_FROM_A_HEX) return 0;
  // With a bridgehead the strongest two units are tried first against the two-attacker cap.
  if (hex_has_bridgehead(hx, hy)) raise_strongest_ground_units(hx, hy);
  int factors = 0;
  for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next) {
    idle_tick();
    // Airborne and already-ordered units are skipped; idle_tick runs for each unit visited.
    if (u->kind != KIND_GROUND || unit_category(u) == CATEGORY_AIRBORNE || u->orders) continue;
    if (!unit_can_reach_hex(u, tx, ty, hx, hy, false) || !goals_match(u, objective)) continue;
    new_single_order(u, AI_ORDER_ATTACK, tx, ty);
    factors += unit_factors(u);
    // The cap counts every ground attacker toward the target from this hex, so orders given
    // earlier use it up too.
    if (count_attackers_from_hex(tx, ty, hx, hy) >= MOST_ATTACKERS_FROM_A_HEX) break;
  }
  return factors;
}

int gather_ground_attackers(int tx, int ty, int objective, unsigned& sides, int defence) {
  int total = 0;
  for (int d = 1; d <= 6; ++d) {
    int nx, ny;
    if (!neighbour_on_map(tx, ty, d, nx, ny)) continue;
    const int f = assign_ground_attackers(tx, ty, nx, ny, objective);
    if (f <= 0) continue;
    total += f;
    sides |= 1u << (d - 1);
    // The loop stops after the side that brings the total to four times the defence, 24 for a
    // defence of 6; sides already in the mask stay set.
    if (total >= 4 * defence) break;
  }
  return total;
}

int assign_attack_orders_from_hex(int tx, int ty, int hx, int hy, int category, int objective, bool armour_stop,
                                  bool infantry_stop) {
  // Target (0, 0) means withdraw: the first ground unit of the category holding orders with
  // matching goals loses them, and 0 comes back.
  const bool withdraw = tx == 0 && ty == 0;
  if (!withdraw && (!hex_on_map(tx, ty) || !hex_on_map(hx, hy) ||
                    count_attackers_from_hex(tx, ty, hx, hy) >= MOST_ATTACKERS_FROM_A_HEX))
    return 0;
  if (withdraw) {
    if (!hex_on_map(hx, hy)) return 0;
    for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
      if (u->kind == KIND_GROUND && unit_category(u) == category && u->orders && goals_match(u, objective)) {
        free_unit_orders(u);
        break;
      }
    return 0;
  }
  int factors = 0;
  for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next) {
    if (u->kind != KIND_GROUND || u->orders || !unit_can_reach_hex(u, tx, ty, hx, hy, false)) continue;
    if (!either_goal_covers(u, objective)) continue;
    if (category == CATEGORY_UNSUPPLIED) {
      if (unit_category(u) == CATEGORY_REPLACEMENT || u->supply != SUPPLY_OUT) continue;
    } else if (unit_category(u) != category) {
      continue;
    }
    new_single_order(u, AI_ORDER_ATTACK, tx, ty);
    factors += unit_factors(u);
    if (count_attackers_from_hex(tx, ty, hx, hy) >= MOST_ATTACKERS_FROM_A_HEX) break;
    // A stop flag lets only one unit of that category attack from the hex.
    if ((category == CATEGORY_INFANTRY && infantry_stop) || (category == CATEGORY_ARMOR && armour_stop)) break;
  }
  return factors;
}

int assign_combined_arms_attackers(int tx, int ty, int objective, unsigned& sides, bool& infantry, bool& armour) {
  int total = 0;
  auto infantry_from_every_side = [&](bool stop) {
    for (int d = 1; d <= 6; ++d) {
      int nx, ny;
      if (!neighbour_on_map(tx, ty, d, nx, ny)) continue;
      const int f = assign_attack_orders_from_hex(tx, ty, nx, ny, CATEGORY_INFANTRY, objective, false, stop);
      if (f <= 0) continue;
      total += f;
      infantry = true;
      sides |= 1u << (d - 1);
    }
  };
  // The first pass gives one infantry per neighbour, leaving room under the cap of two for the
  // armour chosen next.
  infantry_from_every_side(true);
  int ax = 0, ay = 0;
  // Armour is sought only once some infantry attacks; an armour flag passed in as true skips this
  // step.
  if (!armour && infantry && choose_armour_attack_hex(tx, ty, ax, ay, objective)) {
    const int f = assign_attack_orders_from_hex(tx, ty, ax, ay, CATEGORY_ARMOR, objective, true, false);
    if (f > 0) {
      total += f;
      armour = true;
      // A hex_direction result of 0 adds no side bit.
      if (int d = hex_direction(tx, ty, ax, ay)) sides |= 1u << (d - 1);
    }
  }
  // The second pass fills the remaining room, up to two per hex, with more infantry.
  infantry_from_every_side(false);
  return total;
}

int cancel_air_orders_by_nationality(int tx, int ty, int count, int nationality) {
  int freed = 0;
  // Stops as soon as count orders are freed; only air units whose order's second point is the
  // target match.
  for (int x = 0; x < MAP_COLUMNS && freed < count; ++x)
    for (int y = 0; y < MAP_ROWS && freed < count; ++y)
      for (stack_rec* u = hex_at(x, y).units; u && freed < count; u = u->next)
        if (u->kind == KIND_AIR && u->nationality == nationality && order_aims_at(u, AI_ORDER_ATTACK, 1, tx, ty)) {
          free_unit_orders(u);
          ++freed;
        }
  return freed;
}

int assign_air_support(int tx, int ty, int need, int objective) {
  int sum = 0;
  bool french = false, british = false;
  // The scan stops once sum reaches need, so a need of 0 or less assigns nothing.
  for (int x = tx - AIR_SUPPORT_REACH; x <= tx + AIR_SUPPORT_REACH && sum < need; ++x)
    for (int y = ty - AIR_SUPPORT_REACH; y <= ty + AIR_SUPPORT_REACH && sum < need; ++y) {
      if (!hex_on_map(x, y)) continue;
      for (stack_rec* u = hex_at(x, y).units; u && sum < need; u = u->next) {
        if (u->kind != KIND_AIR || u->orders || !air_unit_may_reach(u, tx, ty, x, y)) continue;
        if (!anglo_french_cooperation_ok(tx, ty, u->controller) || !goals_match(u, objective)) continue;
        // The order runs from the air unit's own hex (point 0) to the target (point 1).
        new_single_order(u, AI_ORDER_ATTACK, x, y, tx, ty);
        sum += unit_factors(u);
        french = french || u->nationality == NATION_FRANCE;
        british = british || u->nationality == NATION_BRITAIN;
      }
    }
  // Before turn 12, French and British air together on one attack loses one British order, and sum
  // drops by 1, not by that unit's factors.
  if (turn_number < 12 && french && british) {
    cancel_air_orders_by_nationality(tx, ty, 1, NATION_BRITAIN);
    --sum;
  }
  return sum;
}

void plan_exploitation(int tx, int ty, int objective) {
  int budget = EXPLOIT_BUDGET;
  bool armour = false;
  // Exploitation is planned only when some armour on a neighbour holds an order toward the target.
  for (int d = 1; d <= 6; ++d) {
    int nx, ny;
    if (!neighbour_on_map(tx, ty, d, nx, ny)) continue;
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (unit_category(u) == CATEGORY_ARMOR && u->orders && u->orders->points[0].x == tx && u->orders->points[0].y == ty)
        armour = true;
  }
  // A landing takes armour (then infantry) aboard to exploit from the beach.
  if (ai_planning_landings) plan_landing_fleets(tx, ty, objective);
  if (!armour) return;
  for (int d = 1; d <= 6; ++d) {
    int nx, ny;
    // Exploiters gather around every neighbour holding an attacker, sharing the five-unit budget
    // in direction order.
    if (neighbour_on_map(tx, ty, d, nx, ny)) give_exploit_orders_around_attacker(nx, ny, objective, tx, ty, budget);
  }
}

void cancel_orders_around_hex(int x, int y, bool air, int objective) {
  if (ai_planning_landings) clear_orders_aimed_at(x, y);
  if (air)
    each_unit_near(x, y, CLEAN_UP_REACH, [x, y](stack_rec* u) {
      idle_tick();
      const ai_order_rec* o = u->orders;
      if (!o) return;
      if (u->kind == KIND_GROUND && unit_category(u) == CATEGORY_AIRBORNE) {
        // Airborne units are freed only when their order's first point is this hex.
        if (o->points[0].x == x && o->points[0].y == y) free_unit_orders(u);
        return;
      }
      if (u->kind != KIND_AIR) return;
      // Intercept orders are freed only when issued from this hex; counter-air and air cover
      // orders anywhere within reach are freed, as are other air orders whose second point is this
      // hex.
      const bool aimed = (o->points[1].x == x && o->points[1].y == y) || o->kind == AI_ORDER_INTERCEPT ||
                         o->kind == AI_ORDER_COUNTER_AIR || o->kind == AI_ORDER_AIR_COVER;
      const bool from_here = (o->points[0].x == x && o->points[0].y == y) || o->kind != AI_ORDER_INTERCEPT;
      if (aimed && from_here) free_unit_orders(u);
    });
  for (int d = 1; d <= 6; ++d) {
    int nx, ny;
    if (!neighbour_on_map(x, y, d, nx, ny)) continue;
    // Last, ground attackers on the six neighbours aimed at the hex lose their orders when either
    // goal covers the objective, airborne excepted.
    for (stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (unit_category(u) != CATEGORY_AIRBORNE && ground_attack_order_toward(u, x, y) && either_goal_covers(u, objective))
        free_unit_orders(u);
  }
}

void clear_orders_aimed_at(int x, int y) {
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy)
      for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next) {
        const ai_order_rec* o = u->orders;
        // Only the first point is compared, and only attack, invasion, sea move and embark orders
        // are freed.
        if (!o || o->points[0].x != x || o->points[0].y != y) continue;
        if (o->kind == AI_ORDER_ATTACK || o->kind == AI_ORDER_NAVAL_INVASION || o->kind == AI_ORDER_SEA_MOVE ||
            o->kind == AI_ORDER_EMBARK)
          free_unit_orders(u);
      }
}

void clear_exploit_orders_near(int x, int y) {
  each_unit_near(x, y, CLEAN_UP_REACH, [x, y](stack_rec* u) {
    // Every exploit order toward the hex within six is freed, whatever the unit's goal.
    if (order_aims_at(u, AI_ORDER_EXPLOIT, 0, x, y)) free_unit_orders(u);
  });
}

void cancel_air_orders_at(int x, int y) {
  each_unit_near(x, y, CLEAN_UP_REACH, [x, y](stack_rec* u) {
    // Only air cover orders whose first point is this hex are freed.
    if (u->kind == KIND_AIR && order_aims_at(u, AI_ORDER_AIR_COVER, 0, x, y)) free_unit_orders(u);
  });
}
