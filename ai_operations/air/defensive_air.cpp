/*
 * Plans defensive air support for the side not moving. Its objectives are taken in precedence
 * order, and each hex of an objective that the side controls is weighed. hex_threat_strength sums
 * the attack that could reach the hex. hex_defence_need turns that sum into air factors for each
 * of odds classes 1 to 3. ai_assign_defensive_air gives attack orders to free air in reach and may
 * cancel them. ai_fly_air_orders flies what is left after each class, so an earlier class's orders
 * are flown before the next class is weighed.
 */
#include "ai_operations/air/defensive_air.h"

#include "ai_operations/air/air_operations.h"
#include "ai_operations/combat/attack_orders.h"
#include "ai_operations/combat/attack_planning.h"
#include "ai_operations/combat/attack_reach.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_planner/assignment/candidate_list.h"
#include "model/map/hex_geometry.h"
#include "model/rules/combat_odds.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/side_tests.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "strategy/conquest/conquest.h"

namespace {

constexpr int AIR_REACH = 4;
constexpr int AIRBORNE_REACH = 6;

// Integer division: 5 naval factors give 1, and 2 give 0.
int attacker_fleet_share(int x, int y) {
  int factors = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && nation_side(u->controller) == phasing_side) factors += unit_factors(u);
  return factors / 3;
}

// Each of the six neighbours adds its infantry and then its armour that can reach the hex. Bit d-1
// of the mask is set for each side with factors, so directions 1 and 4 give a mask of 9.
int adjacent_attack_factors(int x, int y, unsigned& mask) {
  int total = 0;
  for (int d = 1; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny)) continue;
    int here = 0;
    for (int category : {CATEGORY_INFANTRY, CATEGORY_ARMOR})
      for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
        if (unit_category(u) == category && unit_can_reach_hex(u, x, y, nx, ny, false)) here += unit_factors(u);
    if (here > 0) mask |= 1u << (d - 1);
    total += here;
  }
  return total;
}

int attacker_airborne_near(int x, int y) {
  int factors = 0;
  for (int hx = x - AIRBORNE_REACH; hx <= x + AIRBORNE_REACH; ++hx)
    for (int hy = y - AIRBORNE_REACH; hy <= y + AIRBORNE_REACH; ++hy) {
      if (!hex_on_map(hx, hy)) continue;
      for (const stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
        if (unit_category(u) == CATEGORY_AIRBORNE && airborne_may_take_off(u, hx, hy, x, y)) factors += unit_factors(u);
    }
  return factors;
}

int ground_factors(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  return stack_ground_factors(hex_controller(h), h.units);
}

// Ground factors are tripled when the attacker has a fleet share in the hex; otherwise they are
// scaled by the terrain multiplier for the sides in the mask. Example: 4 ground factors at ×2 plus
// 3 air factors give 11.
int defence_strength(int x, int y, unsigned mask) {
  const hex_rec& h = hex_at(x, y);
  const int g = ground_factors(x, y);
  const int ground = attacker_fleet_share(x, y) > 0 ? 3 * g : defence_multiplier(x, y, mask).multiplier * g;
  return ground + friendly_air_support_factors(hex_controller(h), h.units);
}

// Returns the class number plus one when the class applies, and 4 otherwise. Class 3 therefore
// always applies, while class 1 needs France's capital with France not conquered.
int odds_class_of_hex(int x, int y, int odds_class) {
  const hex_rec& h = hex_at(x, y);
  const bool capital = (h.terrain_word & HEX_CAPITAL) != 0;
  if (odds_class == 1 && capital && hex_owner(h) == NATION_FRANCE && !nation_conquered(NATION_FRANCE)) return 2;
  if (odds_class == 2 && ((capital && !nation_conquered(hex_owner(h))) || attacker_fleet_share(x, y) > 0 ||
                          enemy_air_support_factors(hex_controller(h), h.units) > 0))
    return 3;
  return 4;
}

bool is_capital_of(int nation, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  return (h.terrain_word & HEX_CAPITAL) && hex_owner(h) == nation;
}

// The given factors may pass `need` with the last unit ordered. Air of a nation above LAST_MAJOR
// is used only over its own capital.
int give_air_support_orders(int x, int y, int need) {
  int given = 0;
  for (int hx = x - AIR_REACH; hx <= x + AIR_REACH && given < need; ++hx)
    for (int hy = y - AIR_REACH; hy <= y + AIR_REACH && given < need; ++hy) {
      if (!hex_on_map(hx, hy)) continue;
      for (stack_rec* u = hex_at(hx, hy).units; u && given < need; u = u->next) {
        if (u->kind != KIND_AIR || u->orders || !air_unit_may_reach(u, x, y, hx, hy)) continue;
        if (u->controller > LAST_MAJOR && !is_capital_of(u->controller, x, y)) continue;
        new_single_order(u, AI_ORDER_ATTACK, hx, hy, x, y);
        given += unit_factors(u);
      }
    }
  return given;
}

int attacker_air_in_reach(int x, int y) {
  int factors = 0;
  for (int hx = x - AIR_REACH; hx <= x + AIR_REACH; ++hx)
    for (int hy = y - AIR_REACH; hy <= y + AIR_REACH; ++hy) {
      if (!hex_on_map(hx, hy)) continue;
      for (const stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
        if (u->kind == KIND_AIR && nation_side(u->controller) == phasing_side && air_unit_may_reach(u, x, y, hx, hy))
          factors += unit_factors(u);
    }
  return factors;
}

// The cover marks over the hex stay where the hex is a capital that must
// hold, or where the support given may not be enough.
void ai_assign_defensive_air(int x, int y, int need) {
  const int given = give_air_support_orders(x, y, need);
  const hex_rec& h = hex_at(x, y);
  const int owner = hex_owner(h);
  const bool held_capital = (h.terrain_word & HEX_CAPITAL) &&
                            (owner == NATION_FRANCE || owner > LAST_MAJOR) && !nation_conquered(owner);
  const bool enough = given >= need && (given >= attacker_air_in_reach(x, y) || !plan_releases_cover(enemy_side(phasing_side)));
  // The orders are cancelled only when the hex is neither a held capital of France or a minor
  // nation nor enough covered. "Enough" means the need is met and the support matches the
  // attacker's air in reach, unless the attacker's plan does not release cover.
  if (!held_capital && !enough) cancel_air_orders_at(x, y);
}

void ai_defend_hex_by_air(int x, int y) {
  unsigned mask = 0;
  const int threat = hex_threat_strength(x, y, mask);
  if (threat == 0) return;
  // The mask is filled once by the threat and reused for every class; a threat of 0 ends the work
  // before any class is weighed.
  for (int odds_class = 1; odds_class <= 3; ++odds_class) {
    const int need = hex_defence_need(x, y, threat, mask, odds_class);
    if (need <= 0) continue;
    ai_assign_defensive_air(x, y, need);
    ai_fly_air_orders();
  }
}

void ai_defend_objective_by_air(int objective) {
  candidate_hex_list list;
  ai_objective_hex_list(list, objective);
  const int defending = enemy_side(phasing_side);
  for (int i = 0; i < list.count; ++i)
    if (hex_on_map(list.x[i], list.y[i]) && nation_side(hex_controller(hex_at(list.x[i], list.y[i]))) == defending)
      ai_defend_hex_by_air(list.x[i], list.y[i]);
}

}  // namespace

int hex_threat_strength(int x, int y, unsigned& mask) {
  const hex_rec& h = hex_at(x, y);
  return adjacent_attack_factors(x, y, mask) + enemy_air_support_factors(hex_controller(h), h.units) +
         attacker_airborne_near(x, y) + attacker_fleet_share(x, y);
}

// Example: class 3 with a threat of 9 and a defence of 3, when 9 reaches the strength for those
// odds, gives a need of 9/2+1-3 = 2. A need above three times the ground factors gives 0.
int hex_defence_need(int x, int y, int threat, unsigned mask, int odds_class) {
  const int e = odds_class_of_hex(x, y, odds_class);
  if (e != odds_class + 1) return 0;
  const int d = defence_strength(x, y, mask);
  if (d == 0 || threat < attack_strength_for_odds(e, d)) return 0;
  int need = 0;
  if (odds_class == 1) need = 2 * threat + 1 - d;
  if (odds_class == 2) need = threat + 1 - d;
  if (odds_class == 3) need = threat / 2 + 1 - d;
  return need > 3 * ground_factors(x, y) ? 0 : need;
}

// The Axis plans never release it.
bool plan_releases_cover(int side) { return side == SIDE_ALLIES && allied_plan == 1; }

void ai_defend_objectives_by_air() {
  const int defending = enemy_side(phasing_side);
  // objectives_by_precedence fills the array from index 1 up to the count it returns, and zero
  // entries are skipped.
  int positions[43];
  const int count = objectives_by_precedence(defending, positions);
  for (int p = 1; p <= count; ++p)
    if (positions[p]) ai_defend_objective_by_air(positions[p]);
}
