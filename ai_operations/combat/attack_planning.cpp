/*
 * Plans and carries out the computer's attacks in two phases. In the mission steps,
 * ai_plan_attacks walks the objectives by precedence and plans each one: the lead hex or a
 * preparatory neighbour, then landings, then the other listed hexes. Each accepted hex flies the
 * air orders planned so far and is flagged HEX_ATTACKED, so later passes skip it. In the attack
 * steps, ai_pick_next_attack resumes at ai_attack_resume_position and declares at most one target
 * per call. ai_click_attack then replays clicks on the target, on each unit ordered against it,
 * and on Done. declared_targets keeps a target that has been clicked from being clicked again in
 * the same step.
 */
#include "ai_operations/combat/attack_planning.h"

#include <utility>
#include <vector>

#include "ai_operations/combat/attack_evaluation.h"
#include "ai_operations/combat/attack_orders.h"
#include "ai_operations/combat/attack_reach.h"
#include "model/rules/landing_exposure.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_planner/objectives/objective_seas.h"
#include "ai_operations/turn/replay.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/priorities/priorities.h"
#include "model/map/hex_geometry.h"
#include "model/map/stacking.h"
#include "model/rules/combat_odds.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/side_tests.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "operations/air/air_missions.h"
#include "strategy/conquest/conquest.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"

std::int32_t ai_key_hex_pass = 0;
std::int32_t ai_planning_landings = 0;
// Starts at 1 and goes back to 1 whenever no objective yields an attack, so the next attack step
// searches from the highest precedence again.
std::int32_t ai_attack_resume_position = 1;
// Counted only in drop_airborne_order, and only when the unit's movement_used is nonzero after the
// replay.
int airborne_drops_made = 0;

namespace {

constexpr int PARIS_X = 13, PARIS_Y = 14;
// In weakest_neighbour_attack, a neighbour whose defence value is 100 or more is never chosen.
constexpr int NOT_ATTACKABLE = 100;

// The bit is set only by accept_hex. Every planning and landing loop skips a flagged hex, and
// air_unit_may_reach refuses it as a target.
bool flagged(int x, int y) { return (hex_at(x, y).owner_word & HEX_ATTACKED) != 0; }

// Objective numbers out of range and conquered nations are never minor. Poland counts whatever its
// setup order is.
bool minor_objective(int o) {
  if (o < 1 || o >= NATION_COUNT || nation_conquered(o)) return false;
  const int order = nation_table[o].setup_order;
  return order == ORDER_ALLIED_MINOR || order == ORDER_AXIS_MINOR || o == NATION_POLAND;
}

// The list is ordered by threat before it is widened. Widening happens only up to the attack
// sub-mode and not in the exploitation steps.
void build_list(candidate_hex_list& list, int o) {
  ai_objective_hex_list(list, o);
  ai_order_hexes_by_threat(list, phasing_side);
  if (current_sub_mode <= SUB_COMBAT_ATTACK) ai_widen_hex_list(list, phasing_side);
}

// The air orders planned for this target fly here, before the next target is weighed, so that
// support is spent on this hex.
void accept_hex(int x, int y) {
  ai_fly_air_orders();
  hex_at(x, y).owner_word |= HEX_ATTACKED;
}

// Beaches and islands of the objective that its fleets and troops could
// take from the sea, where the other side has no 9-factor fleet on guard.
void plan_landings(int o, const candidate_hex_list& list, bool minor) {
  // Hexes are skipped when they are off the map, already flagged, guarded by a nine-factor fleet
  // of the other side, or closed to invasion. Only evaluate_attack_second weighs a landing.
  ai_planning_landings = 1;
  for (int i = 0; i < list.count; ++i) {
    const int x = list.x[i], y = list.y[i];
    if (!hex_on_map(x, y) || flagged(x, y) || hex_has_nine_factor_fleet(enemy_side(phasing_side), x, y) ||
        !hex_open_to_invasion(x, y))
      continue;
    if (evaluate_attack_second(x, y, o, list, minor)) accept_hex(x, y);
  }
  ai_planning_landings = 0;
}

// True while France stands and the Paris hex is held by an Axis nation.
bool paris_axis_held() {
  return !nation_conquered(NATION_FRANCE) && nation_side(hex_controller(hex_at(PARIS_X, PARIS_Y))) == SIDE_AXIS;
}

// ---- The preparatory hex ----

int key_hex_defence(int kx, int ky, int d, int objective) {
  const hex_rec& k = hex_at(kx, ky);
  const unsigned side = 1u << (d - 1);
  int multiplier = defence_multiplier(kx, ky, side).multiplier;
  int ux = 0, uy = 0;
  if (attack_sides_all_water(kx, ky, side) && airborne_assigned_to_objective(objective, phasing_side) &&
      find_airborne_for_drop(kx, ky, objective, ux, uy))
    multiplier = 2;
  return multiplier * stack_ground_factors(hex_controller(k), k.units);
}

// Counts the units of the listed hexes whose first order is an exploit order aimed at (x, y) as
// point 0. These orders are left by the trial evaluation in score_preparatory_attack.
int exploit_factors_toward(int x, int y, const candidate_hex_list& list) {
  int factors = 0;
  for (int i = 0; i < list.count; ++i) {
    if (!hex_on_map(list.x[i], list.y[i])) continue;
    for (const stack_rec* u = hex_at(list.x[i], list.y[i]).units; u; u = u->next)
      if (order_aims_at(u, AI_ORDER_EXPLOIT, 0, x, y)) factors += unit_factors(u);
  }
  return factors;
}

// Only unordered, unused air units are counted. Each must match the objective's goal for the
// phasing side and be able to fly to the lead hex.
int available_air_factors_toward(int x, int y, const candidate_hex_list& list, int objective) {
  int factors = 0;
  for (int i = 0; i < list.count; ++i) {
    const int hx = list.x[i], hy = list.y[i];
    if (!hex_on_map(hx, hy)) continue;
    for (const stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
      if (u->kind == KIND_AIR && !u->orders && !u->used && goals_match(u, objective) &&
          air_unit_may_reach(u, x, y, hx, hy))
        factors += unit_factors(u);
  }
  return factors;
}

// What the capture of neighbour n would open against the lead hex k: the
// armour ready to exploit through n, measured against k's defence from n's
// side.
int score_preparatory_attack(int kx, int ky, int nx, int ny, int d, const candidate_hex_list& list, int objective,
                             bool france) {
  // The trial evaluation of the neighbour places real orders; the exploit orders it creates are
  // read next.
  if (!evaluate_attack_first(nx, ny, objective, list, false)) return 0;
  int s = exploit_factors_toward(nx, ny, list);
  bool refused = false;
  if (s > 0) {
    // Outside France, exploit factors below the defence refuse the neighbour. For example, d = 10
    // with s = 6 refuses it. Otherwise air and airborne factors are added.
    if (!france && s < d) {
      refused = true;
    } else {
      s += available_air_factors_toward(kx, ky, list, objective);
      int ux = 0, uy = 0;
      if (airborne_assigned_to_objective(objective, phasing_side))
        if (stack_rec* u = find_airborne_for_drop(kx, ky, objective, ux, uy)) s += unit_factors(u);
    }
  }
  // The trial orders are always cancelled, whether or not the neighbour scores, so callers must
  // evaluate the chosen hex again to place its orders.
  cancel_orders_around_hex(nx, ny, true, objective);
  clear_exploit_orders_near(nx, ny);
  if (refused) return 0;
  // France needs half the defence rounded up, other objectives need twice it. For example, d = 10
  // with s = 23 scores 23 / 10 = 2 outside France, where 20 is needed. A defence of 0 scores 100.
  const int needed = france ? (d + 1) / 2 : 2 * d;
  if (s < needed) return 0;
  return d == 0 ? 100 : s / d;
}

// A hex that is not in the list ranks after every listed hex.
int list_position(const candidate_hex_list& list, int x, int y) {
  for (int i = 0; i < list.count; ++i)
    if (list.x[i] == x && list.y[i] == y) return i;
  return list.count;
}

// Used only up to the attack sub-mode. The neighbour with the highest positive score wins, and a
// tie goes to the one earlier in the list. bx and by are compared only after a first positive
// score has set them.
bool choose_preparatory_hex(int kx, int ky, int objective, const candidate_hex_list& list, int& px, int& py,
                            bool france) {
  if (current_sub_mode > SUB_COMBAT_ATTACK) return false;
  int best = 0, bx = 0, by = 0;
  for (int d = 1; d <= 6; ++d) {
    int nx = kx, ny = ky;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny)) continue;
    const int score = score_preparatory_attack(kx, ky, nx, ny, key_hex_defence(kx, ky, d, objective), list, objective, france);
    const bool better = score > best || (score > 0 && score == best &&
                                         list_position(list, nx, ny) < list_position(list, bx, by));
    if (better) {
      best = score;
      bx = nx;
      by = ny;
    }
  }
  if (best <= 0) return false;
  px = bx;
  py = by;
  return true;
}

// Reached only when the Allies phase, France stands and the lead hex is Axis-held. Only the lead
// hex is weighed, with France's own evaluation, and otherwise its preparatory neighbour at
// France's lower threshold. No landings or further hexes are planned.
void ai_plan_attacks_france() {
  candidate_hex_list list;
  build_list(list, NATION_FRANCE);
  if (list.count == 0) return;
  const int kx = list.x[0], ky = list.y[0];
  if (!hex_on_map(kx, ky) || flagged(kx, ky)) return;
  if (evaluate_attack_france(kx, ky, NATION_FRANCE, list)) {
    accept_hex(kx, ky);
    return;
  }
  int px = 0, py = 0;
  if (choose_preparatory_hex(kx, ky, NATION_FRANCE, list, px, py, true) && !flagged(px, py) &&
      evaluate_attack_first(px, py, NATION_FRANCE, list, false))
    accept_hex(px, py);
}

// The lead hex, or the neighbour that opens it; false when the planning of
// the objective stops there.
bool plan_lead_hex(int o, const candidate_hex_list& list, bool& minor) {
  const int kx = list.x[0], ky = list.y[0];
  if (!hex_on_map(kx, ky) || flagged(kx, ky)) return true;
  ai_key_hex_pass = 1;
  bool go_on = true;
  if (evaluate_attack_first(kx, ky, o, list, minor) || evaluate_attack_second(kx, ky, o, list, minor)) {
    accept_hex(kx, ky);
    if (minor_objective(o)) minor = true;
  } else if (!nation_conquered(o)) {
    int px = 0, py = 0;
    if (choose_preparatory_hex(kx, ky, o, list, px, py, false) && !flagged(px, py) &&
        evaluate_attack_first(px, py, o, list, false)) {
      accept_hex(px, py);
      // A preparatory hex accepted for a minor objective ends that objective's planning.
      if (minor_objective(o)) go_on = false;
    }
  }
  ai_key_hex_pass = 0;
  return go_on;
}

// ---- The attack steps ----

// The targets the computer declared in this attack step: a target the game
// refused, or an attack it aborted, is not declared again.
struct declared_targets {
  std::vector<std::pair<int, int>> hexes;
  int mode = -1, sub_mode = -1, turn = -1, side = -1;

  bool contains(int x, int y) {
    if (mode != current_mode || sub_mode != current_sub_mode || turn != turn_number || side != phasing_side) {
      hexes.clear();
      mode = current_mode;
      sub_mode = current_sub_mode;
      turn = turn_number;
      side = phasing_side;
    }
    for (auto [hx, hy] : hexes)
      if (hx == x && hy == y) return true;
    return false;
  }
  void add(int x, int y) {
    // Called for its reset, so entries from an earlier step are dropped before the new one is
    // added.
    contains(x, y);
    hexes.emplace_back(x, y);
  }
};
declared_targets declared;

// Directions 0 to 6 are walked, the same range ai_click_attack clicks attackers from.
bool attack_planned_on_hex(int x, int y) {
  for (int d = 0; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny)) continue;
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (order_aims_at(u, AI_ORDER_ATTACK, 0, x, y)) return true;
  }
  return false;
}

// The weakest neighbour of (hx, hy) the category's units could attack; its
// attack ordered for real `calls` times. The factors ordered, 0 for none.
int weakest_neighbour_attack(int hx, int hy, int objective, int category, int calls, int& tx, int& ty) {
  int best = 0, best_d = 0;
  const bool armour = category == CATEGORY_ARMOR;
  for (int d = 1; d <= 6; ++d) {
    int nx = hx, ny = hy;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny) || flagged(nx, ny) || declared.contains(nx, ny)) continue;
    const int f = assign_attack_orders_from_hex(nx, ny, hx, hy, category, objective, armour, false);
    cancel_orders_around_hex(nx, ny, false, objective);
    if (f <= 0) continue;
    const hex_rec& n = hex_at(nx, ny);
    const int facing = opposite_direction(d);
    const int value = defence_multiplier(nx, ny, 1u << (facing - 1)).multiplier * stack_ground_factors(hex_controller(n), n.units) +
                      friendly_air_support_factors(hex_controller(n), n.units);
    if (value > 0 && value < NOT_ATTACKABLE && (best_d == 0 || value < best)) {
      best = value;
      best_d = d;
    }
  }
  if (!best_d) return 0;
  tx = hx;
  ty = hy;
  hex_neighbour(tx, ty, best_d);
  int factors = 0;
  for (int i = 0; i < calls; ++i) factors += assign_attack_orders_from_hex(tx, ty, hx, hy, category, objective, armour, false);
  return factors;
}

// The category that, per assign_attack_orders_from_hex, takes every unsupplied non-replacement
// unit.
constexpr int CATEGORY_UNSUPPLIED = 11;

// Only hexes holding units and held by the phasing side are considered.
int find_unsupplied_attack(int hx, int hy, int objective, int& tx, int& ty) {
  const hex_rec& h = hex_at(hx, hy);
  if (!h.units || nation_side(hex_controller(h)) != phasing_side) return 0;
  return weakest_neighbour_attack(hx, hy, objective, CATEGORY_UNSUPPLIED, 1, tx, ty);
}

int find_overstack_attack(int hx, int hy, int objective, int& tx, int& ty) {
  const hex_rec& h = hex_at(hx, hy);
  if (!h.units || nation_side(hex_controller(h)) != phasing_side) return 0;
  // For example, 5 ground units under a limit of 3 give an excess of 2, so the armour order call
  // is made twice.
  const int excess = ground_unit_count(hx, hy) - ground_stacking_limit(h.units->controller, hx, hy);
  if (excess < 1) return 0;
  return weakest_neighbour_attack(hx, hy, objective, CATEGORY_ARMOR, excess, tx, ty);
}

// The Axis keeps its attacks near Paris while France stands.
bool near_paris_only(int o) {
  return phasing_side == SIDE_AXIS && (o == 1 || o == 40 || o == 5 || o == 7 || o == 21) && paris_axis_held();
}

// When near_paris is set, only hexes within two hexes of Paris are tried.
bool try_hex(int x, int y, bool near_paris) {
  return hex_on_map(x, y) && !declared.contains(x, y) &&
         (!near_paris || hex_distance(x, y, PARIS_X, PARIS_Y) <= 2);
}

// The unit stands at point 0, its base, and point 1 is the target. The unit is brought to the top
// of its base so the click selects it. The mission is chosen from the order kind before the orders
// are freed and the clicks replayed. If the base is off the map or cooperation is refused, nothing
// is clicked.
void fly_air_order(stack_rec* u) {
  const ai_order_rec* o = u->orders;
  const int x0 = o->points[0].x, y0 = o->points[0].y;
  if (!hex_on_map(x0, y0) || !cooperation_hex_allowed(x0, y0, u->nationality)) return;
  bring_unit_to_top(u, x0, y0);
  queue_hex_click(x0, y0);
  queue_hex_click(o->points[1].x, o->points[1].y);
  ai_air_mission = o->kind == AI_ORDER_COUNTER_AIR ? MISSION_COUNTER_AIR : MISSION_GROUND_SUPPORT;
  free_unit_orders(u);
  replay_queued_input_now();
}

}  // namespace

// Each odds column's ratio is rounded up. For example, a defence of 10 needs 3 factors at column
// 0, 5 at column 2, 10 at column 3 and 30 at column 5.
int attack_strength_for_odds(int column, int d) {
  switch (column) {
    case 0: return (d + 3) / 4;
    case 1: return (d + 2) / 3;
    case 2: return (d + 1) / 2;
    case 3: return d;
    case 4: return 2 * d;
    case 5: return 3 * d;
    case 6: return 4 * d;
    case 7: return 5 * d;
    default: return 1000;
  }
}

bool objective_under_offensive(int objective, int side) {
  // Objective numbers outside 1 to PRIORITY_ENTRIES - 1, and objectives with no posture, are never
  // under offensive.
  if (objective < 1 || objective >= PRIORITY_ENTRIES || priority_table(side)[objective].posture == POSTURE_NONE)
    return false;
  // ai_nations_for_objective fills the flags by nation number. Only the majors' entries are read,
  // each checked against the objective's fronts.
  std::int32_t flags[7] = {};
  ai_nations_for_objective(side, flags, objective);
  const int fronts = static_cast<int>(objective_front_bits(objective));
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; ++n)
    if (flags[n] && nation_offensive_on_front(n, fronts)) return true;
  return false;
}

void ai_plan_attacks() {
  // All orders are cleared first, so every planning pass starts from nothing.
  clear_all_orders();
  int positions[43];
  const int count = objectives_by_precedence(phasing_side, positions);
  // Positions are 1-based, and a zero entry is skipped.
  for (int p = 1; p <= count; ++p)
    if (positions[p] && objective_under_offensive(positions[p], phasing_side)) ai_plan_attacks_for_objective(positions[p]);
}

void ai_plan_attacks_for_objective(int o) {
  candidate_hex_list list;
  ai_objective_hex_list(list, o);
  if (list.count == 0 || !hex_on_map(list.x[0], list.y[0])) return;
  // While France stands and the lead hex is Axis-held, the Allies plan France only through
  // ai_plan_attacks_france. Objective 40 is not planned at all then.
  if (phasing_side == SIDE_ALLIES && !nation_conquered(NATION_FRANCE) &&
      nation_side(hex_controller(hex_at(list.x[0], list.y[0]))) == SIDE_AXIS) {
    if (o == NATION_FRANCE) ai_plan_attacks_france();
    if (o == NATION_FRANCE || o == 40) return;
  }
  // An objective counts as minor only while its lead hex is held by someone other than the minor
  // itself.
  bool minor = minor_objective(o) && hex_controller(hex_at(list.x[0], list.y[0])) != o;
  ai_order_hexes_by_threat(list, phasing_side);
  if (current_sub_mode <= SUB_COMBAT_ATTACK) ai_widen_hex_list(list, phasing_side);
  if (!plan_lead_hex(o, list, minor)) return;
  if (current_sub_mode <= SUB_COMBAT_ATTACK && objective_has_sea_approach(o)) plan_landings(o, list, minor);
  const bool exploitation = current_sub_mode == SUB_COMBAT_EXPLOIT_MISSIONS;
  for (int i = 0; i < list.count; ++i) {
    const int x = list.x[i], y = list.y[i];
    if (!hex_on_map(x, y) || flagged(x, y) || !hex_serves_objective(x, y, o)) continue;
    // In the exploitation missions only the second evaluation is used. Otherwise the second is the
    // fallback when the first refuses.
    const bool accepted = exploitation ? evaluate_attack_second(x, y, o, list, minor)
                                       : evaluate_attack_first(x, y, o, list, minor) ||
                                             evaluate_attack_second(x, y, o, list, minor);
    if (accepted) accept_hex(x, y);
  }
}

void ai_pick_next_attack() {
  int positions[43];
  const int count = objectives_by_precedence(phasing_side, positions);
  // The search starts at the saved position, so the objective that gave the last attack is tried
  // first again. The p >= 1 test also stops at a stale position of 0 or less.
  for (int p = ai_attack_resume_position; p >= 1 && p <= count; ++p) {
    const int o = positions[p];
    if (o && objective_under_offensive(o, phasing_side) && ai_try_attacks_for_objective(o)) {
      ai_attack_resume_position = p;
      return;
    }
  }
  queue_ai_done();
  ai_attack_resume_position = 1;
}

// Tries four sources of targets in turn and clicks the first hex found. First come hexes with
// attack orders already planned, then a new second evaluation. In the attack sub-mode these are
// followed by the in-combat evaluation and then the weakest neighbour of an unsupplied unit. In
// later sub-modes they are followed by the weakest neighbour of an overstacked hex. Only listed
// hexes serving the objective and not yet declared are clicked, except for the neighbour targets.
bool ai_try_attacks_for_objective(int o) {
  candidate_hex_list list;
  build_list(list, o);
  const bool minor = minor_objective(o);
  const bool near_paris = near_paris_only(o);
  for (int i = 0; i < list.count; ++i) {
    const int x = list.x[i], y = list.y[i];
    if (try_hex(x, y, near_paris) && hex_serves_objective(x, y, o) && attack_planned_on_hex(x, y)) {
      ai_click_attack(x, y);
      return true;
    }
  }
  // While Paris is Axis-held, the Allies declare only already planned attacks for these
  // objectives.
  if (phasing_side == SIDE_ALLIES && (o == 1 || o == 40 || o == 7 || o == 21) && paris_axis_held()) return false;
  for (int i = 0; i < list.count; ++i) {
    const int x = list.x[i], y = list.y[i];
    if (try_hex(x, y, near_paris) && hex_serves_objective(x, y, o) && evaluate_attack_second(x, y, o, list, minor)) {
      ai_click_attack(x, y);
      return true;
    }
  }
  int tx = 0, ty = 0;
  if (current_sub_mode <= SUB_COMBAT_ATTACK) {
    for (int i = 0; i < list.count; ++i) {
      const int x = list.x[i], y = list.y[i];
      if (try_hex(x, y, near_paris) && hex_serves_objective(x, y, o) && evaluate_attack_in_combat(x, y, o, list, minor)) {
        ai_click_attack(x, y);
        return true;
      }
    }
    for (int i = 0; i < list.count; ++i)
      if (hex_on_map(list.x[i], list.y[i]) && find_unsupplied_attack(list.x[i], list.y[i], o, tx, ty) > 0) {
        ai_click_attack(tx, ty);
        return true;
      }
    return false;
  }
  for (int i = 0; i < list.count; ++i)
    if (hex_on_map(list.x[i], list.y[i]) && find_overstack_attack(list.x[i], list.y[i], o, tx, ty) > 0) {
      ai_click_attack(tx, ty);
      return true;
    }
  return false;
}

void ai_click_attack(int x, int y) {
  // The target is recorded before the click, so a refused target is not clicked again in this
  // step.
  declared.add(x, y);
  queue_hex_click(x, y);
  replay_queued_input_now();
  const combat_rec* c = combat_record();
  if (!c || c->target_x != x || c->target_y != y) {
    // The game refused the target: its orders are dropped and the next
    // attack is looked for.
    clear_orders_aimed_at(x, y);
    ai_dispatch_pending = 1;
    return;
  }
  // For each ordered ground attacker, its orders are freed first so the same unit is never clicked
  // twice. Outlined units are passed over without a click. After each click the walk restarts at
  // the second unit of the stack, because the clicked unit was brought to the top and the stack
  // order may have changed.
  for (int d = 0; d <= 6; ++d) {
    int hx = x, hy = y;
    hex_neighbour(hx, hy, d);
    if (!hex_on_map(hx, hy)) continue;
    for (stack_rec* u = hex_at(hx, hy).units; u;) {
      const bool ordered = u->kind == KIND_GROUND && (order_aims_at(u, AI_ORDER_ATTACK, 0, x, y) ||
                                                      order_aims_at(u, AI_ORDER_NAVAL_INVASION, 0, x, y));
      if (!ordered) {
        u = u->next;
        continue;
      }
      free_unit_orders(u);
      if (u->outline) {
        u = u->next;
        continue;
      }
      bring_unit_to_top(u, hx, hy);
      queue_hex_click(hx, hy);
      replay_queued_input_now();
      u = hex_at(hx, hy).units ? hex_at(hx, hy).units->next : nullptr;
    }
  }
  queue_done_key();
}

// Every air unit with a non-interception order flies once, since its orders are freed afterwards.
// The stack walk restarts at the top after each flight, because the flight changes the hex's unit
// list.
void ai_fly_air_orders() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u;) {
        if (u->kind != KIND_AIR || !u->orders || u->orders->kind == AI_ORDER_INTERCEPT) {
          u = u->next;
          continue;
        }
        fly_air_order(u);
        free_unit_orders(u);
        u = hex_at(x, y).units;
      }
  ai_air_mission = 0;
}

// Each airborne unit is dropped once: a drop the game refuses lets the unit
// go again, and the guard passes it over from then on.
void ai_fly_airborne_orders() {
  // The guard records each unit before its drop and skips units it has already tried, so a refused
  // drop cannot loop. Units that have moved are also skipped.
  progress_guard guard;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u;) {
        const bool airborne = u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_AIRBORNE;
        if (!airborne || !u->orders || u->movement_used != 0 || guard.tried(u)) {
          u = u->next;
          continue;
        }
        guard.before(u, x, y);
        drop_airborne_order(u, x, y);
        guard.replay_made_progress();
        u = hex_at(x, y).units;
      }
}

// The unit's hex is clicked, then the target. If the combat record still names the unit as its
// mission unit, the drop was refused, and a second click on the unit's hex releases it. A drop
// counts only when the unit has used movement.
void drop_airborne_order(stack_rec* u, int x, int y) {
  bring_unit_to_top(u, x, y);
  queue_hex_click(x, y);
  queue_hex_click(u->orders->points[0].x, u->orders->points[0].y);
  replay_queued_input_now();
  const combat_rec* c = combat_record();
  if (c && c->mission_unit == u) {
    // The drop hex was refused: a click on the unit lets it go.
    queue_hex_click(x, y);
    replay_queued_input_now();
  }
  if (u->movement_used != 0) ++airborne_drops_made;
}
