// What an attacked objective commits: the declaration of war and the
// offensives its attack needs, paid from the majors' budgets.
#include <initializer_list>
#include <vector>

#include "ai_planner/objectives/force_levels.h"
#include "ai_planner/objectives/objective_threats.h"
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/objectives/offensive_tests.h"
#include "ai_planner/plans/spending_limits.h"
#include "ai_planner/plans/turn_strategy.h"
#include "ai_planner/priorities/priorities.h"
#include "model/rules/rule_predicates.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"

namespace {

bool war(int a, int b) { return at_war_both_ways(a, b); }

// Returns a reference into the side's per-nation, per-front option table, so writes through it
// change the plan itself.
std::int32_t& option(const strategy_run& run, int nation, int front) {
  return side_front_options(run.side)[nation][front];
}

// Only objectives whose front bits name exactly one front map to a plan front. None or combined
// bits give -1, and callers then plan no offensive.
int front_of(int objective) {
  switch (objective_front_bits(objective)) {
    case FRONT_WEST: return PLAN_FRONT_WEST;
    case FRONT_EAST: return PLAN_FRONT_EAST;
    case FRONT_MED: return PLAN_FRONT_MED;
    default: return -1;
  }
}

// Only the low seven bits are compared, so the top bit of russian_winter does not affect the test.
bool winter_now() { return (russian_winter & 0x7f) == 1; }

// The majors that may take an offensive on the front in this pass.
std::vector<int> front_majors(const strategy_run& run, int front) {
  if (run.side == SIDE_AXIS) {
    if (front == PLAN_FRONT_EAST) return {NATION_GERMANY};
    return {NATION_GERMANY, NATION_ITALY};
  }
  if (front == PLAN_FRONT_EAST) return {NATION_USSR};
  // Area passes leave the USSR out of the West and the USA out of the other fronts.
  if (run.area_pass && front == PLAN_FRONT_WEST) return {NATION_BRITAIN, NATION_USA, NATION_FRANCE};
  if (run.area_pass) return {NATION_USSR, NATION_BRITAIN, NATION_FRANCE};
  return {NATION_USSR, NATION_BRITAIN, NATION_USA, NATION_FRANCE};
}

// The Allies ask whether the objective is open to a major, the Axis
// whether its defender is.
bool open_to(const strategy_run& run, int major, int objective, int defender) {
  return objective_open_to_nation(major, run.side == SIDE_ALLIES ? objective : defender);
}

// A major must have taken part in this run and not yet hold an offensive on the front, so it is
// never charged twice for one front. Germany is refused on the East in winter. An OPTION_PASS mark
// does not block this test.
bool may_take(const strategy_run& run, int major, int front, int objective, int defender) {
  if (!run.took_part[major] || option(run, major, front) == OPTION_OFFENSIVE) return false;
  if (major == NATION_GERMANY && front == PLAN_FRONT_EAST && winter_now()) return false;
  return open_to(run, major, objective, defender);
}

// Charges both the run's budget and the major's global spending limit. estimate_commitment_costs
// assumes this same per-offensive cost.
void take(strategy_run& run, int major, int front) {
  option(run, major, front) = OPTION_OFFENSIVE;
  run.budget[major] -= OFFENSIVE_COST;
  ai_spending_limit[major] -= OFFENSIVE_COST;
}

// The first major to declare, in the side's order; 0 when none need to.
int declarer_for(const strategy_run& run, int defender) {
  const std::initializer_list<int> allied = {NATION_USSR, NATION_BRITAIN, NATION_USA, NATION_FRANCE};
  const std::initializer_list<int> axis = {NATION_GERMANY, NATION_ITALY};
  for (int m : run.side == SIDE_ALLIES ? allied : axis)
    if (run.took_part[m] && !war(m, defender) && nation_side(m) != nation_side(defender)) return m;
  return 0;
}

// A declaration costs 35 for Germany on the USSR, for Italy on France, Britain or the USSR, and
// for Britain on Italy in the first sweep. Any other declaration costs 10.
int declaration_cost(const strategy_run& run, int major, int d) {
  if (major == NATION_GERMANY) return d == NATION_USSR ? 35 : 10;
  if (major == NATION_ITALY) return d == NATION_FRANCE || d == NATION_BRITAIN || d == NATION_USSR ? 35 : 10;
  return run.first_sweep && major == NATION_BRITAIN && d == NATION_ITALY ? 35 : 10;
}

// Italy joins a western offensive only when all of these hold: France is not conquered, Italy can
// afford an offensive and is at war with France, the Vichy posture is above minimum defence, and
// both named hexes belong to an Axis major. A normal attack on Italy in the first sweep is refused
// outright.
bool italian_condition(const strategy_run& run, int defender, bool normal_attack) {
  if (normal_attack && run.first_sweep && defender == NATION_ITALY) return false;
  auto axis_major_holds = [](int x, int y) {
    const int c = hex_controller(hex_at(x, y));
    // The range check comes before the table lookup, so an out-of-range controller code counts as
    // not held.
    return c < NATION_COUNT && nation_table[c].setup_order == ORDER_AXIS_MAJOR;
  };
  return !nation_conquered(NATION_FRANCE) && run.budget[NATION_ITALY] >= OFFENSIVE_COST &&
         war(NATION_ITALY, NATION_FRANCE) && axis_priorities[NATION_VICHY].posture > POSTURE_MINIMUM_DEFENSE &&
         axis_major_holds(15, 19) && axis_major_holds(15, 20);
}

// On the East only Germany acts. On the Med each major is tried on its own, and after one takes,
// the other is marked pass unless already attacking; the pass mark does not stop the second try.
// Elsewhere, Germany leads and Italy joins under italian_condition. Failing that, Italy may lead
// under the same condition, and Germany joins on budget alone.
void axis_offensives(strategy_run& run, int objective, int front, int d, bool normal_attack) {
  const int G = NATION_GERMANY, I = NATION_ITALY;
  auto pass_unless = [&](int m) {
    if (option(run, m, front) != OPTION_OFFENSIVE) option(run, m, front) = OPTION_PASS;
  };
  if (front == PLAN_FRONT_EAST) {
    if (may_take(run, G, front, objective, d)) take(run, G, front);
    return;
  }
  if (front == PLAN_FRONT_MED) {
    if (may_take(run, G, front, objective, d)) {
      take(run, G, front);
      pass_unless(I);
    }
    if (may_take(run, I, front, objective, d)) {
      take(run, I, front);
      pass_unless(G);
    }
    return;
  }
  if (may_take(run, G, front, objective, d)) {
    take(run, G, front);
    if (option(run, I, front) != OPTION_OFFENSIVE) {
      if (italian_condition(run, d, normal_attack))
        take(run, I, front);
      else
        option(run, I, front) = OPTION_PASS;
    }
    return;
  }
  if (may_take(run, I, front, objective, d) && italian_condition(run, d, normal_attack)) {
    take(run, I, front);
    if (option(run, G, front) != OPTION_OFFENSIVE) {
      if (run.budget[G] >= OFFENSIVE_COST)
        take(run, G, front);
      else
        option(run, G, front) = OPTION_PASS;
    }
  }
}

void allied_offensives(strategy_run& run, int objective, int front) {
  if (front == PLAN_FRONT_EAST) {
    // Allied tests ask whether the objective itself is open, so the defender argument is unused
    // and 0 is passed.
    if (may_take(run, NATION_USSR, front, objective, 0)) take(run, NATION_USSR, front);
    return;
  }
  std::vector<int> order = {NATION_USSR, NATION_USA, NATION_BRITAIN, NATION_FRANCE};
  if (run.area_pass && front == PLAN_FRONT_MED) order = {NATION_USSR, NATION_BRITAIN, NATION_FRANCE};
  // Each major in order that passes may_take starts an offensive. The others are then marked pass
  // unless already attacking, but later majors in the list can still take theirs.
  for (int m : order) {
    if (!may_take(run, m, front, objective, 0)) continue;
    take(run, m, front);
    for (int other : order)
      if (other != m && option(run, other, front) != OPTION_OFFENSIVE) option(run, other, front) = OPTION_PASS;
  }
}

void take_offensives(strategy_run& run, int objective, bool normal_attack) {
  const int front = front_of(objective);
  if (front < 0) return;
  if (run.side == SIDE_AXIS)
    axis_offensives(run, objective, front, objective_defender(objective), normal_attack);
  else
    allied_offensives(run, objective, front);
}

}  // namespace

// Fills run.cost with what commit_attack would charge, without changing any state. That is the
// declaration by the first declarer (never on area passes) plus one offensive cost for each front
// major that may_take allows. The costs are zeroed first so that figures from an earlier objective
// do not carry over.
void estimate_commitment_costs(strategy_run& run, int objective) {
  for (int& c : run.cost) c = 0;
  const int d = objective_defender(objective);
  if (!run.area_pass)
    if (const int m = declarer_for(run, d)) run.cost[m] += declaration_cost(run, m, d);
  const int front = front_of(objective);
  if (front < 0) return;
  for (int m : front_majors(run, front))
    if (may_take(run, m, front, objective, d)) run.cost[m] += OFFENSIVE_COST;
}

namespace {

// Sums the infantry, armour and air counts of the BA or the NA block.
int level_total(const force_level_rec& levels, bool best) {
  const auto& block = levels.counts[best ? LEVEL_BA : LEVEL_NA];
  return block[LEVEL_INFANTRY] + block[LEVEL_ARMOR] + block[LEVEL_AIR];
}

int assigned_factors(const priority_rec& p) {
  return p.infantry_factors + p.armor_factors + p.airborne_factors + p.air_factors;
}

// The tests run in a fixed order and the first failure gives the verdict. For the air margin, with
// 10 assigned air factors against enemy air 4, the margin is (10-4)/3 = 2, so at least 3 ground
// factors are needed.
offensive_verdict attack_verdict(const strategy_run& run, int objective, bool best, const enemy_force_rec& enemy,
                                 const force_level_rec& levels) {
  const priority_rec& p = priority_table(run.side)[objective];
  const auto& block = levels.counts[best ? LEVEL_BA : LEVEL_NA];
  const int nd = levels.counts[LEVEL_ND][LEVEL_INFANTRY], md = levels.counts[LEVEL_MD][LEVEL_INFANTRY];
  const int assigned = assigned_factors(p);
  const int ground = assigned - p.air_factors;
  const int air_margin = (p.air_factors - enemy.air) / 3;
  const bool allied = run.side == SIDE_ALLIES;
  // Assigned factors include airborne and air, and are compared with the infantry+armour+air level
  // total.
  if (assigned < level_total(levels, best)) return REFUSED_LEVEL;
  if (run.area_pass) {
    if (block[LEVEL_INFANTRY] <= 0 || enemy.ground <= 6) return REFUSED_AREA_FORCE;
  } else {
    // levels_of_objective sets ND infantry to enemy ground plus MD infantry. Equal, positive
    // values therefore mean no enemy ground was found at a defended objective. Fixed-level
    // objectives set both to 0 and never reach this refusal.
    if (nd == md && nd > 0) return REFUSED_STALEMATE;
    if (!best && allied) {
      if (block[LEVEL_INFANTRY] <= 0) return REFUSED_WEAK_ENEMY;
      // Objective 30 and Italy are exempt from the requirement of more than 3 enemy ground
      // factors.
      if (!(enemy.ground > 3 || nd == 0 || objective == 30 || objective == NATION_ITALY)) return REFUSED_WEAK_ENEMY;
    }
  }
  if (ground <= air_margin) return REFUSED_AIR_MARGIN;
  const int d = objective_defender(objective);
  if (allied && run.took_part[NATION_USSR] && !objective_open_to_side(d)) return REFUSED_CLOSED;
  // Any nation coded 1..6 that the attack would charge, and whose global spending limit is used
  // up, stops the attack.
  for (int m = 1; m <= 6; ++m)
    if (run.cost[m] != 0 && ai_spending_limit[m] <= 0) return REFUSED_SPENDING;
  // An objective already at best attack is refused on area passes and on normal tests. One already
  // at normal attack is refused on a normal test during an area pass.
  if (p.posture == POSTURE_BEST_ATTACK && (run.area_pass || !best)) return REFUSED_POSTURE;
  if (!best && run.area_pass && p.posture == POSTURE_NORMAL_ATTACK) return REFUSED_POSTURE;
  if (allied) {
    // Each participating Allied major coded from France to USSR must afford its own estimated
    // cost.
    for (int m = NATION_FRANCE; m <= NATION_USSR; ++m)
      if (run.took_part[m] && run.cost[m] > run.budget[m]) return REFUSED_BUDGET;
  } else if (run.cost[NATION_GERMANY] > run.budget[NATION_GERMANY] || run.cost[NATION_ITALY] > run.budget[NATION_ITALY]) {
    return REFUSED_BUDGET;
  }
  return OFFENSIVE_TAKEN;
}

}  // namespace

// Every test is recorded through note_offensive_test, whether accepted or refused, with the enemy
// ground, the level total and the assigned factors.
bool attack_accepted(const strategy_run& run, int objective, int posture, const enemy_force_rec& enemy,
                     const force_level_rec& levels) {
  const bool best = posture == POSTURE_BEST_ATTACK;
  const offensive_verdict v = attack_verdict(run, objective, best, enemy, levels);
  note_offensive_test(run.side, objective, best, v, enemy.ground, level_total(levels, best),
                      assigned_factors(priority_table(run.side)[objective]));
  return v == OFFENSIVE_TAKEN;
}

// Sets the objective's posture, then plans and charges the declaration of war, then the
// offensives. estimate_commitment_costs should have been run for this objective so that the budget
// checks matched these charges.
void commit_attack(strategy_run& run, int objective, bool normal_attack) {
  priority_table(run.side)[objective].posture = normal_attack ? POSTURE_NORMAL_ATTACK : POSTURE_BEST_ATTACK;
  const int d = objective_defender(objective);
  if (!run.area_pass)
    if (const int m = declarer_for(run, d)) {
      // The war plan holds ten declarations; any more are not planned.
      if (run.next_war_entry < WAR_PLAN_ENTRIES) {
        (run.side == SIDE_ALLIES ? allied_war_plan : axis_war_plan)[run.next_war_entry++] = {m, d};
        const int cost = declaration_cost(run, m, d);
        run.budget[m] -= cost;
        ai_spending_limit[m] -= cost;
      }
    }
  take_offensives(run, objective, normal_attack);
}

// Acts only for objectives at normal defence. Every participating Axis major must already be at
// war with the defender and able to pay an offensive. The key hex must then be on the grid and
// threatened from a neighbour. The offensives are then taken as a best attack, so
// italian_condition's first-sweep refusal cannot apply.
void axis_counter_offensive(strategy_run& run, int objective) {
  const int d = objective_defender(objective);
  const priority_rec& p = axis_priorities[objective];
  if (p.posture != POSTURE_NORMAL_DEFENSE) return;
  for (int m : {NATION_GERMANY, NATION_ITALY}) {
    if (run.took_part[m] && !war(m, d)) return;
    if (run.took_part[m] && (ai_spending_limit[m] <= 0 || run.budget[m] < OFFENSIVE_COST)) return;
  }
  int x, y;
  objective_key_hex(objective, x, y);
  if (!hex_in_grid(x, y) || !neighbour_threatens_objective(hex_controller(hex_at(x, y)), x, y, 1, objective)) return;
  take_offensives(run, objective, false);
}
