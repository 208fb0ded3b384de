/*
 * Plans a computer side's front options and declarations of war for its player turn. A
 * strategy_run starts with each major's spendable BRPs and the default options. Opening rules then
 * take offensives and plan declarations before the first sweep and force assignment run on the
 * budget that remains. Every payment lowers both the run's budget and the major's
 * ai_spending_limit. Front options sit in front_option_plan, one table per side, and declarations
 * fill the side's ten-entry war plan in order.
 */
#include "ai_planner/plans/turn_strategy.h"

#include "ai_planner/assignment/turn_assignment.h"
#include "ai_planner/assignment/unit_assignment.h"
#include "ai_planner/objectives/force_levels.h"
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/plans/spending_limits.h"
#include "ai_planner/priorities/priorities.h"
#include "model/rules/map_tallies.h"
#include "model/rules/rule_predicates.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"

// Zero means leave the option as shown, so a cleared table changes nothing.
std::int32_t front_option_plan[2][NATION_COUNT][3] = {};
war_plan_rec allied_war_plan[WAR_PLAN_ENTRIES];
war_plan_rec axis_war_plan[WAR_PLAN_ENTRIES];

// The Allies use table 0; any other side value uses table 1.
std::int32_t (&side_front_options(int side))[NATION_COUNT][3] {
  return front_option_plan[side == SIDE_ALLIES ? 0 : 1];
}

namespace {

// Both the budget a declaration here requires and the amount it pays.
constexpr int BIG_DECLARATION = 35;

bool war(int a, int b) { return at_war_both_ways(a, b); }
int controller_at(int x, int y) { return hex_controller(hex_at(x, y)); }
war_plan_rec* war_plan(int side) { return side == SIDE_ALLIES ? allied_war_plan : axis_war_plan; }

std::int32_t& option(const strategy_run& run, int nation, int front) {
  return side_front_options(run.side)[nation][front];
}

// The run's budget is what later rules test. The spending limit is lowered too, so the two stay in
// step.
void pay(strategy_run& run, int major, int amount) {
  run.budget[major] -= amount;
  ai_spending_limit[major] -= amount;
}

// An offensive already taken is not paid for twice.
void take_offensive(strategy_run& run, int major, int front) {
  if (option(run, major, front) == OPTION_OFFENSIVE) return;
  option(run, major, front) = OPTION_OFFENSIVE;
  pay(run, major, OFFENSIVE_COST);
}

// Sets Pass without paying, but never overrides an offensive already taken.
void pass_unless_offensive(strategy_run& run, int major, int front) {
  if (option(run, major, front) != OPTION_OFFENSIVE) option(run, major, front) = OPTION_PASS;
}

// Offensive when the budget allows, else Pass; an offensive stands.
void offensive_or_pass(strategy_run& run, int major, int front) {
  if (option(run, major, front) == OPTION_OFFENSIVE) return;
  if (run.budget[major] >= OFFENSIVE_COST)
    take_offensive(run, major, front);
  else
    option(run, major, front) = OPTION_PASS;
}

// The war plan holds ten declarations; any more are not planned.
void plan_declaration(strategy_run& run, int declarer, int target, int cost) {
  // When all ten entries are used, the declaration is dropped and nothing is paid.
  if (run.next_war_entry >= WAR_PLAN_ENTRIES) return;
  war_plan(run.side)[run.next_war_entry++] = {declarer, target};
  pay(run, declarer, cost);
}

int ground_on_front(unsigned front, int side) { return side_ground_factors_on_front(front, side); }

// Rule order matters: later rules see earlier offensives and lowered budgets. take_offensive on a
// front already on Offensive pays nothing, as when Britain's Western offensive from the first rule
// meets the turn-12 rule.
void allied_opening_rules(strategy_run& r) {
  const int W = PLAN_FRONT_WEST, M = PLAN_FRONT_MED, E = PLAN_FRONT_EAST;
  const int turn = turn_number;
  if (allied_priorities[NATION_FRANCE].kind == PRIORITY_CONQUER && nation_side(controller_at(13, 14)) == SIDE_AXIS) {
    if (r.budget[NATION_FRANCE] >= OFFENSIVE_COST) {
      take_offensive(r, NATION_FRANCE, W);
      option(r, NATION_FRANCE, M) = OPTION_PASS;
      // Britain joins only if it can pay and has more than 3 ground factors in France.
      if (r.budget[NATION_BRITAIN] >= OFFENSIVE_COST && nation_ground_factors_in_country(NATION_FRANCE, NATION_BRITAIN) > 3)
        take_offensive(r, NATION_BRITAIN, W);
      else
        option(r, NATION_BRITAIN, W) = OPTION_PASS;
      option(r, NATION_USA, W) = option(r, NATION_USSR, W) = OPTION_PASS;
    } else {
      option(r, NATION_FRANCE, W) = option(r, NATION_FRANCE, M) = OPTION_PASS;
    }
  }
  if (allied_priorities[NATION_BRITAIN].kind == PRIORITY_CONQUER && r.budget[NATION_BRITAIN] >= OFFENSIVE_COST) {
    take_offensive(r, NATION_BRITAIN, W);
    pass_unless_offensive(r, NATION_FRANCE, W);
    option(r, NATION_USA, W) = option(r, NATION_USSR, W) = OPTION_PASS;
  }
  // From turn 12, Allied Med ground factors must exceed half the Axis ones. For example, 10
  // against 18 passes because 20 > 18.
  if (turn > 11 && r.budget[NATION_BRITAIN] >= OFFENSIVE_COST &&
      2 * ground_on_front(FRONT_MED, SIDE_ALLIES) > ground_on_front(FRONT_MED, SIDE_AXIS)) {
    take_offensive(r, NATION_BRITAIN, M);
    offensive_or_pass(r, NATION_FRANCE, M);
    option(r, NATION_USA, M) = option(r, NATION_USSR, M) = OPTION_PASS;
  }
  // In 1939 Britain still attacks in the Med without the force test, if nothing above did.
  if (option(r, NATION_BRITAIN, M) != OPTION_OFFENSIVE && scenario == SCENARIO_1939 && turn > 11 &&
      r.budget[NATION_BRITAIN] >= OFFENSIVE_COST) {
    take_offensive(r, NATION_BRITAIN, M);
    pass_unless_offensive(r, NATION_FRANCE, M);
    option(r, NATION_USA, M) = option(r, NATION_USSR, M) = OPTION_PASS;
  }
  const int axis_east = ground_on_front(FRONT_EAST, SIDE_AXIS);
  // Needs more Allied than Axis ground factors in the East, and at least one Axis factor there.
  if (r.budget[NATION_USSR] >= OFFENSIVE_COST && turn > 11 && ground_on_front(FRONT_EAST, SIDE_ALLIES) > axis_east &&
      axis_east > 0)
    take_offensive(r, NATION_USSR, E);
  if (nation_conquered(NATION_BRITAIN) && nation_conquered(NATION_FRANCE) && r.budget[NATION_USA] >= OFFENSIVE_COST) {
    take_offensive(r, NATION_USA, W);
    option(r, NATION_USSR, W) = OPTION_PASS;
  }
  if (scenario == SCENARIO_1939 && turn == 12 && r.budget[NATION_BRITAIN] >= OFFENSIVE_COST) {
    option(r, NATION_USA, W) = OPTION_PASS;
    pass_unless_offensive(r, NATION_FRANCE, W);
    option(r, NATION_USSR, W) = OPTION_PASS;
    take_offensive(r, NATION_BRITAIN, W);
  }
  if (option(r, NATION_USA, W) != OPTION_OFFENSIVE && scenario == SCENARIO_1939 && turn > 12 &&
      r.budget[NATION_USA] >= OFFENSIVE_COST) {
    take_offensive(r, NATION_USA, W);
    pass_unless_offensive(r, NATION_FRANCE, W);
    option(r, NATION_USSR, W) = OPTION_PASS;
    offensive_or_pass(r, NATION_BRITAIN, W);
  }
  // The USA's later Western offensive waits for a partner: France or Britain able to pay, or
  // Britain already attacking in the Med.
  const bool partner_ready = r.budget[NATION_FRANCE] >= OFFENSIVE_COST || r.budget[NATION_BRITAIN] >= OFFENSIVE_COST ||
                             option(r, NATION_BRITAIN, M) == OPTION_OFFENSIVE;
  if (option(r, NATION_USA, W) != OPTION_OFFENSIVE && turn > 13 && r.budget[NATION_USA] >= OFFENSIVE_COST &&
      partner_ready && 2 * ground_on_front(FRONT_WEST, SIDE_ALLIES) > ground_on_front(FRONT_WEST, SIDE_AXIS)) {
    take_offensive(r, NATION_USA, W);
    offensive_or_pass(r, NATION_FRANCE, W);
    option(r, NATION_USSR, W) = OPTION_PASS;
    if (option(r, NATION_BRITAIN, W) != OPTION_OFFENSIVE) {
      // Britain counts as strong under allied_plan 4, or when triple its BRPs beat Germany's. For
      // example, 50 against 140 passes because 150 > 140.
      const bool britain_strong = allied_plan == 4 || 3 * nation_table[NATION_BRITAIN].brps > nation_table[NATION_GERMANY].brps;
      if (britain_strong && r.budget[NATION_BRITAIN] >= OFFENSIVE_COST)
        take_offensive(r, NATION_BRITAIN, W);
      else
        option(r, NATION_BRITAIN, W) = OPTION_PASS;
    }
  }
  // Both declaration paths need the USSR not at war with Germany and 35 BRPs left.
  const bool ussr_at_peace = !war(NATION_USSR, NATION_GERMANY) && r.budget[NATION_USSR] >= BIG_DECLARATION;
  if (ussr_at_peace && !nation_conquered(NATION_FRANCE) && ussr_may_dow_germany &&
      nation_table[NATION_EAST_EUROPE].occupier == NATION_USSR)
    plan_declaration(r, NATION_USSR, NATION_GERMANY, BIG_DECLARATION);
  else if (ussr_at_peace && nation_conquered(NATION_FRANCE) && turn >= 13)
    plan_declaration(r, NATION_USSR, NATION_GERMANY, BIG_DECLARATION);
}

void axis_opening_rules(strategy_run& r, const force_level_rec levels[]) {
  int g40 = 0, a40 = 0;
  // Fills g40 and a40 for the objective NATION_VICHY; only g40 is tested below.
  axis_tally_enemy_at_objective(NATION_VICHY, g40, a40);
  // Italy declares on France when the hex at (15, 12) is British or g40 is under 21, if Italy can
  // pay 35, France is unconquered and the two are not yet at war.
  if ((controller_at(15, 12) == NATION_BRITAIN || g40 < 21) && r.budget[NATION_ITALY] >= BIG_DECLARATION &&
      !nation_conquered(NATION_FRANCE) && !war(NATION_ITALY, NATION_FRANCE))
    plan_declaration(r, NATION_ITALY, NATION_FRANCE, BIG_DECLARATION);
  if (axis_priorities[NATION_GERMANY].kind == PRIORITY_CONQUER && r.budget[NATION_GERMANY] >= OFFENSIVE_COST) {
    take_offensive(r, NATION_GERMANY, PLAN_FRONT_WEST);
    option(r, NATION_ITALY, PLAN_FRONT_WEST) = OPTION_PASS;
  }
  if (axis_priorities[NATION_ITALY].kind == PRIORITY_CONQUER && nation_side(controller_at(18, 24)) == SIDE_ALLIES &&
      r.budget[NATION_ITALY] >= OFFENSIVE_COST) {
    take_offensive(r, NATION_ITALY, PLAN_FRONT_MED);
    offensive_or_pass(r, NATION_GERMANY, PLAN_FRONT_MED);
  }
  if (scenario == SCENARIO_1944) {
    // Germany's armor and airborne are assigned on its mops up to its level count at LEVEL_MD and
    // LEVEL_INFANTRY.
    const int limit = levels[NATION_GERMANY].counts[LEVEL_MD][LEVEL_INFANTRY];
    assign_units_on_mops(SIDE_AXIS, NATION_GERMANY, limit, NATION_GERMANY, CATEGORY_ARMOR);
    assign_units_on_mops(SIDE_AXIS, NATION_GERMANY, limit, NATION_GERMANY, CATEGORY_AIRBORNE);
  }
  // Adds to East Europe's factors on turn 9 when nations 12 and 16 are both neutral. Nothing is
  // paid.
  if (turn_number == 9 && nation_table[12].setup_order == ORDER_NEUTRAL && nation_table[16].setup_order == ORDER_NEUTRAL) {
    axis_priorities[NATION_EAST_EUROPE].infantry_factors += 13;
    axis_priorities[NATION_EAST_EUROPE].air_factors += 2;
  }
}

void start_strategy(strategy_run& run, int side) {
  // Value-resetting the run zeroes the budgets of every nation outside the side's majors and
  // empties took_part and cost.
  run = strategy_run{};
  run.side = side;
  reset_front_options(side);
  const int first = side == SIDE_ALLIES ? NATION_FRANCE : NATION_GERMANY;
  const int last = side == SIDE_ALLIES ? NATION_USSR : NATION_ITALY;
  // The condition parses as (conquered and not the USA), so a conquered USA keeps its spendable
  // BRPs.
  for (int m = first; m <= last; ++m) run.budget[m] = nation_conquered(m) && m != NATION_USA ? 0 : spendable_brps(m);
}

}  // namespace

void reset_front_options(int side) {
  auto& plan = side_front_options(side);
  // Nations 1..NATION_VICHY get Attrition on all three fronts; entry 0 is left untouched.
  for (int n = 1; n <= NATION_VICHY; ++n)
    for (int f = 0; f < 3; ++f) plan[n][f] = OPTION_ATTRITION;
  for (int n : {NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_ITALY}) plan[n][PLAN_FRONT_EAST] = OPTION_PASS;
  plan[NATION_USA][PLAN_FRONT_MED] = OPTION_PASS;
}

void clear_front_and_war_plans(int side) {
  auto& plan = side_front_options(side);
  for (auto& nation : plan)
    for (std::int32_t& f : nation) f = 0;
  // Zeroed entries have declarer 0, so a fresh plan ends at its first unused entry.
  for (int i = 0; i < WAR_PLAN_ENTRIES; ++i) war_plan(side)[i] = war_plan_rec{};
}

void allied_plan_strategy(const enemy_force_rec enemy[], const force_level_rec levels[]) {
  strategy_run run;
  start_strategy(run, SIDE_ALLIES);
  // The opening rules run before the sweep so the sweep sees only the budget they left.
  allied_opening_rules(run);
  run_first_sweep(run, enemy, levels);
  allied_assign_forces(run, enemy, levels);
}

void axis_plan_strategy(const enemy_force_rec enemy[], const force_level_rec levels[]) {
  strategy_run run;
  start_strategy(run, SIDE_AXIS);
  // The Axis rules also take levels for the 1944 assignment of German units.
  axis_opening_rules(run, levels);
  run_first_sweep(run, enemy, levels);
  axis_assign_forces(run, enemy, levels);
}

void allied_closing_front_rule() {
  // Uses the same test as the first Allied opening rule. Running after assignment, it overwrites
  // whatever Med option France was given.
  if (allied_priorities[NATION_FRANCE].kind == PRIORITY_CONQUER && nation_side(controller_at(13, 14)) == SIDE_AXIS)
    side_front_options(SIDE_ALLIES)[NATION_FRANCE][PLAN_FRONT_MED] = OPTION_PASS;
}
