/*
 * Decides whether the computer attacks a hex. run builds an evaluation record, and evaluate
 * gathers ground attackers by placing their orders, adds naval factors for a landing, airborne
 * drops and air support, and compares the total with attack_strength_for_odds at columns chosen
 * per evaluator. The four evaluators share that one path and differ in how attackers are gathered,
 * which support steps they may use and which columns they need. Each outcome ends in accept, which
 * plans exploitation, or refuse, which cancels the orders placed around the hex.
 * find_airborne_for_drop and assign_airborne_drop supply the drop step.
 */
#include "ai_operations/combat/attack_evaluation.h"

#include "ai_operations/air/air_operations.h"
#include "ai_operations/combat/attack_orders.h"
#include "ai_operations/combat/attack_planning.h"
#include "ai_operations/combat/attack_reach.h"
#include "ai_operations/naval/landing_planning.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/priorities/priorities.h"
#include "model/map/hex_geometry.h"
#include "model/rules/combat_odds.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/idle.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "model/rules/naval_mission_predicates.h"
#include "strategy/conquest/conquest.h"

namespace {

// All six side bits, 1 through 32: an airborne drop makes the attack count as coming from every
// side.
constexpr unsigned ALL_SIDES = 63;
// Columns and rows within six of the target, clipped to the map, are searched for airborne units.
constexpr int DROP_REACH = 6;

enum class evaluator { first, second, in_combat, france };

// Attack factors needed against a defence at an odds column; every threshold below goes through
// it.
int S(int column, int defence) { return attack_strength_for_odds(column, defence); }

// Only the first entry of the candidate list is the lead hex; an empty list has none.
bool lead_hex(int x, int y, const candidate_hex_list& list) { return list.count > 0 && list.x[0] == x && list.y[0] == y; }

// The steps each evaluator may fly air, drop airborne units or cover.
bool step_allows_support(evaluator e) {
  // The first evaluator keeps support in an exploit attack; the others lose it there too.
  if (e == evaluator::first) return current_sub_mode != SUB_COMBAT_ATTACK;
  return current_sub_mode != SUB_COMBAT_ATTACK && current_sub_mode != SUB_COMBAT_EXPLOIT_ATTACK;
}

// The middle and minimum columns of the general evaluator: 1-1 and 1-2
// where the attack cannot wait for better odds, else 2-1 and 1-1.
void second_columns(int x, int y, int objective, const candidate_hex_list& list, int& middle, int& minimum) {
  const unsigned land = hex_landform(hex_at(x, y));
  // Objective 30 counts as urgent only on the Axis turn, and ai_key_hex_pass turns every urgency
  // off.
  const bool urgent = !ai_key_hex_pass &&
                      ((lead_hex(x, y, list) && objective <= LAST_MAJOR) ||
                       (phasing_side == SIDE_ALLIES && nation_conquered(NATION_FRANCE) &&
                        nation_conquered(NATION_BRITAIN) && !western_allied_port_exists()) ||
                       (objective == 30 && phasing_side == SIDE_AXIS) || land == LAND_FORTRESS ||
                       land == LAND_ISLAND_FORT);
  middle = urgent ? 3 : 4;
  minimum = urgent ? 2 : 3;
}

// State of one weighing, built by run and threaded through evaluate: a is the running attack
// total, mask the bits of the sides attacked from, air marks that air or airborne orders were
// placed so refuse clears them too, and ground holds the defending ground factors.
struct evaluation {
  evaluator e;
  int x, y, objective;
  // list is held by reference, so the caller's candidate list must outlive the call.
  const candidate_hex_list& list;
  bool minor;
  int a = 0;
  unsigned mask = 0;
  bool air = false;
  int ground = 0;
  int controller = 0;
  // A landing weighed by the general evaluator, and the attack factors its
  // fleets gave when the troops embarked.
  bool landing = false;
  int naval = 0;
};

// Returns false so a refusal ends evaluate in one return; air and airborne orders are searched
// only when v.air is set.
bool refuse(evaluation& v) {
  cancel_orders_around_hex(v.x, v.y, v.air, v.objective);
  return false;
}

// Accepting leaves the attack orders standing and adds exploitation orders, and landing fleets
// while landings are planned.
bool accept(const evaluation& v) {
  plan_exploitation(v.x, v.y, v.objective);
  return true;
}

// A landing accepted: its orders settle to what the accepted odds need.
bool accept_landing(const evaluation& v, int need) {
  accept(v);
  settle_landing_orders(v.x, v.y, need);
  return true;
}

// The multiplier depends on the mask, so it is read after an airborne drop may have widened it to
// all sides.
int multiplied_defence(const evaluation& v) { return defence_multiplier(v.x, v.y, v.mask).multiplier * v.ground; }

bool gather_attackers(evaluation& v) {
  if (v.e == evaluator::first) {
    idle_tick();
    bool infantry = false, armour = false;
    v.a = assign_combined_arms_attackers(v.x, v.y, v.objective, v.mask, infantry, armour);
    // Only an attack with both infantry and armour passes; the attackers already ordered keep
    // their orders until refuse clears them.
    return infantry && armour;
  }
  // Troops landing from the sea meet the defence tripled.
  const int defence = (v.landing ? 3 : defence_multiplier(v.x, v.y, 0).multiplier) * v.ground;
  // gather_ground_attackers stops once the total reaches four times this defence.
  v.a = gather_ground_attackers(v.x, v.y, v.objective, v.mask, defence);
  return true;
}

void add_airborne(evaluation& v) {
  if (v.e == evaluator::in_combat || !step_allows_support(v.e)) return;
  // A drop is tried only when every attack side is water, at the lead hex, or for a landing.
  if (!attack_sides_all_water(v.x, v.y, v.mask) && !lead_hex(v.x, v.y, v.list) && !v.landing) return;
  const int dropped = assign_airborne_drop(v.x, v.y, v.list, v.objective);
  if (dropped <= 0) return;
  v.a += dropped;
  // A landing keeps its sides; otherwise the drop makes the attack count from all sides.
  if (!v.landing) v.mask = ALL_SIDES;
  v.air = true;
}

// The odds a landing settles for: the target column when reached, else 2-1
// when reached, else the middle column.
int landing_need(const evaluation& v, int target, int middle, int d) {
  // settle_landing_orders gets the first threshold a reaches, the target column then column 4;
  // failing both, the middle column, even when a is below it.
  if (v.a >= S(target, d)) return S(target, d);
  if (v.a >= S(4, d)) return S(4, d);
  return S(middle, d);
}

// A landing short of its odds: false below the minimum column, else more
// fleets sail in support where troops embarked.
bool landing_supported(evaluation& v, int target, int minimum, int d) {
  if (v.a < S(minimum, d)) return false;
  // More fleets are asked for only when fleets already gave factors at embarkation, and only for
  // the gap to the target column.
  if (v.naval > 0) v.a += plan_naval_support(v.x, v.y, v.objective, S(target, d) - v.a, 0);
  return true;
}

bool evaluate(evaluation& v) {
  // A hex already marked attacked is rejected without refuse, so orders around it are left alone.
  if (hex_at(v.x, v.y).owner_word & HEX_ATTACKED) return false;
  const hex_rec& h = hex_at(v.x, v.y);
  v.controller = hex_controller(h);
  v.ground = stack_ground_factors(v.controller, h.units);
  if (!gather_attackers(v)) return refuse(v);
  if (v.minor && v.e != evaluator::france && !hex_borders_enemy_major(phasing_side, v.x, v.y)) return refuse(v);
  if (v.landing) {
    // Fleets are asked for enough to reach column 5 against zero defence, and their factors count
    // before the zero-total test.
    v.naval = plan_naval_support(v.x, v.y, v.objective, S(5, 0) - v.a, 1);
    v.a += v.naval;
  }
  // Airborne factors already dropped on the hex count and make every side an attack side.
  if (const int dropped = dropped_airborne_factors(v.x, v.y); dropped > 0) {
    v.a += dropped;
    v.mask = ALL_SIDES;
  }
  // The in-combat evaluator needs five factors before any odds are looked at; the others need just
  // one.
  if (v.e == evaluator::in_combat ? v.a < 5 : v.a == 0) return refuse(v);
  add_airborne(v);
  // A landing meets triple the ground factors whatever the terrain; elsewhere the multiplier uses
  // the final mask.
  const int d0 = v.landing ? 3 * v.ground : multiplied_defence(v);
  int middle = 4, minimum = 3;
  if (v.e == evaluator::second) second_columns(v.x, v.y, v.objective, v.list, middle, minimum);
  if (v.e == evaluator::in_combat) {
    const int d = d0 + friendly_air_support_factors(v.controller, h.units);
    // d must be positive, so a hex without defending factors is refused here.
    return v.a >= S(3, d) && d > 0 ? accept(v) : refuse(v);
  }
  if (v.e == evaluator::first && v.a < S(3, d0)) return refuse(v);
  // A landing skips this early test and is judged after naval and air support below.
  if (v.e == evaluator::second && !v.landing && (v.a < S(minimum, d0) || d0 == 0)) return refuse(v);
  if (step_allows_support(v.e)) ai_plan_air_cover(v.x, v.y, v.objective, v.air);
  v.a += enemy_air_support_factors(v.controller, h.units);
  int d = d0 + friendly_air_support_factors(v.controller, h.units);
  // Air cover orders returned by drop_air_cover_orders add to the defence only when air was used.
  if (v.air) d += drop_air_cover_orders(v.x, v.y);
  if (v.e == evaluator::france) {
    // Support given is withdrawn with the rest when the attack is refused.
    if (const int s = step_allows_support(v.e) ? assign_air_support(v.x, v.y, S(5, d) - v.a, v.objective) : 0; s > 0) {
      v.a += s;
      v.air = true;
    }
    return v.a >= S(2, d) ? accept(v) : refuse(v);
  }
  const int target =
      lead_hex(v.x, v.y, v.list) || v.a - d < 4 || current_sub_mode > SUB_COMBAT_ATTACK || v.landing ? 5 : 4;
  if (v.a >= S(target, d)) return v.landing ? accept_landing(v, S(target, d)) : accept(v);
  if (step_allows_support(v.e)) {
    // Air support is asked only for the gap to the target column, and may overshoot it by a unit's
    // factors.
    const int s = assign_air_support(v.x, v.y, S(target, d) - v.a, v.objective);
    if (s > 0) {
      v.a += s;
      v.air = true;
      if (v.landing && !landing_supported(v, target, minimum, d)) return refuse(v);
      if (v.a >= S(middle, d)) {
        if (v.a < S(target, d)) {
          // Short of the target but past the middle, air beyond the column 4 need is released;
          // only the second evaluator takes the freed factors off its total.
          const int freed = cancel_air_support_at(v.x, v.y, v.a - S(4, d));
          if (v.e == evaluator::second) v.a -= freed;
        }
        return v.landing ? accept_landing(v, landing_need(v, target, middle, d)) : accept(v);
      }
    }
  }
  // Falling through, the middle column is the last chance, after a landing's naval top-up.
  if (v.landing && !landing_supported(v, target, minimum, d)) return refuse(v);
  if (v.a < S(middle, d)) return refuse(v);
  return v.landing ? accept_landing(v, landing_need(v, target, middle, d)) : accept(v);
}

bool run(evaluator e, int x, int y, int objective, const candidate_hex_list& list, bool minor) {
  if (!hex_on_map(x, y)) return false;
  evaluation v{e, x, y, objective, list, minor};
  // Landings are weighed only by the second evaluator, and only while ai_planning_landings is set.
  v.landing = e == evaluator::second && ai_planning_landings;
  return evaluate(v);
}

}  // namespace

bool evaluate_attack_first(int x, int y, int o, const candidate_hex_list& list, bool minor) {
  return run(evaluator::first, x, y, o, list, minor);
}
bool evaluate_attack_second(int x, int y, int o, const candidate_hex_list& list, bool minor) {
  return run(evaluator::second, x, y, o, list, minor);
}
bool evaluate_attack_in_combat(int x, int y, int o, const candidate_hex_list& list, bool minor) {
  return run(evaluator::in_combat, x, y, o, list, minor);
}
bool evaluate_attack_france(int x, int y, int o, const candidate_hex_list& list) {
  return run(evaluator::france, x, y, o, list, false);
}

bool airborne_assigned_to_objective(int objective, int side) {
  // Objectives outside 0 to PRIORITY_ENTRIES - 1 have no airborne.
  return objective >= 0 && objective < PRIORITY_ENTRIES && priority_table(side)[objective].airborne_factors > 0;
}

stack_rec* find_airborne_for_drop(int x, int y, int objective, int& ux, int& uy) {
  for (int hx = x - DROP_REACH; hx <= x + DROP_REACH; ++hx)
    for (int hy = y - DROP_REACH; hy <= y + DROP_REACH; ++hy) {
      if (!hex_on_map(hx, hy)) continue;
      for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next) {
        if (u->kind != KIND_GROUND || !u->type || u->type->category != CATEGORY_AIRBORNE) continue;
        // The target must hold ground units hostile to this airborne unit's controller.
        if (!goals_match(u, objective) || !hex_has_enemy_ground(u->controller, x, y)) continue;
        // A unit ordered elsewhere is passed over; one already ordered to this target may be taken
        // again.
        if (u->orders && !(u->orders->points[0].x == x && u->orders->points[0].y == y)) continue;
        if (!airborne_may_take_off(u, hx, hy, x, y)) continue;
        ux = hx;
        uy = hy;
        return u;
      }
    }
  return nullptr;
}

int assign_airborne_drop(int x, int y, const candidate_hex_list&, int objective) {
  // No drop is made on a fortress, nor for an objective the priority table gives no airborne.
  if (hex_landform(hex_at(x, y)) == LAND_FORTRESS || !airborne_assigned_to_objective(objective, phasing_side)) return 0;
  int ux = 0, uy = 0;
  stack_rec* u = find_airborne_for_drop(x, y, objective, ux, uy);
  if (!u) return 0;
  // The unit's factors come back, and evaluate adds them to the attack.
  new_single_order(u, AI_ORDER_ATTACK, x, y);
  return unit_factors(u);
}
