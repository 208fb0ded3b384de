/*
 * Implements each ranking rule as a small edit of one side's priority table, made with the shared
 * priority calls and driven by ground factors, hex control and the nation table. An entry counts
 * as ranked when its precedence is above zero. The local helpers pair each move with setting the
 * entry's kind and first-sweep flag. The rules read the table as earlier rules left it, so their
 * order in the ranking code matters.
 */
#include "ai_planner/priorities/ranking_rules.h"

#include <vector>

#include "ai_planner/objectives/objectives.h"
#include "ai_planner/plans/plan_choice.h"
#include "ai_planner/priorities/priorities.h"
#include "model/rules/capitals.h"
#include "model/rules/map_tallies.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/russia_counts.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/rules/nation_presence.h"

namespace {

constexpr int FINLAND = 10, POLAND = 15, EAST_EUROPE = 39, VICHY = 40;

bool ranked(int side, int o) { return priority_table(side)[o].precedence > 0; }
int strength(int country, int side) { return side_ground_factors_in_country(country, side); }
int other(int side) { return side == SIDE_ALLIES ? SIDE_AXIS : SIDE_ALLIES; }

// The side an objective belongs to: 1, 2, or 0 for anything else.
int side_of(int o) {
  int s = objective_side(o);
  return s == SIDE_ALLIES || s == SIDE_AXIS ? s : 0;
}

int controller_of(int x, int y) { return hex_controller(hex_at(x, y)); }
int controller_side(int x, int y) { return nation_side(controller_of(x, y)); }
// These six objectives never qualify for the Allied case in secured that turns a conquered Defend
// objective into a converted one.
bool place_objective(int o) { return o == 3 || o == 23 || o == 25 || o == 36 || o == 41 || o == 42; }

// Searches entries 1 and up for the one holding a precedence. A result of 0 means none holds it,
// since entry 0 is never searched.
int objective_at(int side, int precedence) {
  for (int k = 1; k < PRIORITY_ENTRIES; ++k)
    if (priority_table(side)[k].precedence == precedence) return k;
  return 0;
}

void set_entry(int side, int o, int kind, int first_sweep) {
  priority_table(side)[o].kind = kind;
  priority_table(side)[o].first_sweep = first_sweep;
}

// Moves the entry if it is ranked and inserts it otherwise. In both cases kind and flag are then
// set.
void to_top(int side, int o, int kind, int first_sweep) {
  if (ranked(side, o))
    move_priority_to_top(side, o);
  else
    add_priority_at_top(side, o);
  set_entry(side, o, kind, first_sweep);
}

void drop_as_defend(int side, int o) {
  drop_priority_to_bottom(side, o);
  set_entry(side, o, PRIORITY_DEFEND, 0);
}

bool plan_is_1(int side) { return side == SIDE_ALLIES ? allied_plan == ALLIED_PLAN_1 : axis_plan == AXIS_PLAN_1; }

// The side must be at least as strong there as the other side, so a tie passes. The Axis skips
// this test on Poland while ussr_may_dow_germany is 0. Past that test, two cases count as secured.
// One is a Conquer objective the side already owns, where 30 also needs 29 owned. The other is an
// Allied Defend objective that is not a place objective, is conquered and is not occupied.
bool secured(int side, int o, const country_strengths& strengths) {
  const priority_rec& r = priority_table(side)[o];
  const bool waived = side == SIDE_AXIS && o == POLAND && ussr_may_dow_germany == 0;
  if (!waived && strengths.of(o, side) < strengths.of(o, other(side))) return false;
  if (r.kind == PRIORITY_CONQUER && side_of(o) == side) return o != 30 || side_of(29) == side;
  return side == SIDE_ALLIES && r.kind == PRIORITY_DEFEND && side_of(o) == SIDE_ALLIES && !place_objective(o) &&
         nation_conquered(o) && !nation_table[o].occupied;
}

void place_above_copying_sweep(int side, int o, int a) {
  // Nothing moves when the anchor is unranked.
  if (!ranked(side, a)) return;
  place_priority_above(side, o, a);
  priority_table(side)[o].first_sweep = priority_table(side)[a].first_sweep;
}

}  // namespace

void rule_secured_to_defend(int side) {
  priority_rec* t = priority_table(side);
  // Indexed by objective, so a converted entry met again at a lower precedence is skipped.
  std::vector<bool> converted(PRIORITY_ENTRIES, false);
  // Only priorities move here, not units: the map is weighed once.
  const country_strengths strengths = side_ground_factors_by_country();
  // A priority dropped to the bottom leaves the one below it at the same
  // precedence, so the examination stays there; each converts only once.
  for (int p = priority_count(side); p >= 1;) {
    const int o = objective_at(side, p);
    // A precedence held by no entry (0) is stepped over.
    if (o == 0 || converted[o] || !secured(side, o, strengths)) {
      --p;
      continue;
    }
    converted[o] = true;
    t[o].kind = PRIORITY_DEFEND;
    // Under plan 1 a converted objective keeps its place, so the scan steps down. Other plans sink
    // it.
    if (plan_is_1(side))
      --p;
    else
      drop_as_defend(side, o);
  }
  // A low-mode Axis side drops a Conquer 30 to the bottom as Defend once both 29 and 30 are
  // Allied.
  if (side == SIDE_AXIS && side_of(30) == SIDE_ALLIES && side_of(29) == SIDE_ALLIES && ranked(side, 30) &&
      t[30].kind == PRIORITY_CONQUER && axis_computer_mode == COMPUTER_MODE_LOW)
    drop_as_defend(side, 30);
}

void rule_lost_to_conquer(int side) {
  // Under these plans a lost Defend objective sinks to the bottom. Otherwise it stays in place and
  // becomes Conquer.
  const bool sink = side == SIDE_ALLIES ? allied_plan == ALLIED_PLAN_1
                                        : axis_plan == AXIS_PLAN_1 || axis_plan == AXIS_PLAN_3;
  for (int o = 1; o < PRIORITY_ENTRIES; ++o) {
    // Objective 3 owned by neither side is skipped before the Allied removal below can reach it.
    if (o == 3 && side_of(3) == 0) continue;
    if (!ranked(side, o) || priority_table(side)[o].kind != PRIORITY_DEFEND) continue;
    const int s = side_of(o);
    if (side == SIDE_ALLIES && s == 0) {
      remove_priority(side, o);
      continue;
    }
    if (s == side) continue;
    // Under a sinking plan the Axis keeps France where it is while objective 1 is Allied.
    if (side == SIDE_AXIS && sink && o == NATION_FRANCE && side_of(1) == SIDE_ALLIES) continue;
    if (sink)
      drop_as_defend(side, o);
    else
      priority_table(side)[o].kind = PRIORITY_CONQUER;
  }
}

void rule_add_minor_allies(int side) {
  const int order = side == SIDE_ALLIES ? ORDER_ALLIED_MINOR : ORDER_AXIS_MINOR;
  for (int n = 1; n < PRIORITY_ENTRIES; ++n) {
    // Unranked minors of the side's setup order are appended in index order, each as a first-sweep
    // Defend.
    if (ranked(side, n) || nation_table[n].setup_order != order) continue;
    add_priority_at_bottom(side, n);
    set_entry(side, n, PRIORITY_DEFEND, 1);
  }
}

namespace {

// Vichy goes directly under France and takes France's kind and flag. Nothing happens if Vichy is
// already ranked or France is not.
void vichy_below_france(int side) {
  if (ranked(side, VICHY) || !ranked(side, NATION_FRANCE)) return;
  insert_priority_below(side, VICHY, NATION_FRANCE);
  const priority_rec& f = priority_table(side)[NATION_FRANCE];
  set_entry(side, VICHY, f.kind, f.first_sweep);
}

bool vichy_holds_its_capital() { return controller_of(12, 17) == VICHY; }

}  // namespace

void allied_rule_vichy_objective() {
  // The return means Vichy is never removed and re-inserted in the same call.
  if (!vichy_holds_its_capital() && ranked(SIDE_ALLIES, VICHY)) {
    remove_priority(SIDE_ALLIES, VICHY);
    return;
  }
  if (!nation_conquered(NATION_FRANCE)) vichy_below_france(SIDE_ALLIES);
}

void axis_rule_vichy_objective() {
  if (!vichy_holds_its_capital() && nation_table[VICHY].status != STATUS_MINOR_ALLY && ranked(SIDE_AXIS, VICHY))
    remove_priority(SIDE_AXIS, VICHY);
  vichy_below_france(SIDE_AXIS);
  // This last test removes Vichy when it holds its capital with no occupier, even after
  // vichy_below_france has just inserted it.
  if (vichy_holds_its_capital() && nation_table[VICHY].occupier == 0 && ranked(SIDE_AXIS, VICHY))
    remove_priority(SIDE_AXIS, VICHY);
}

void allied_rule_threatened_home(int n) {
  if (nation_conquered(n)) return;
  int x = -1, y = -1;
  capital_hex(n, x, y);
  // capital_hex may leave (-1,-1), so hex_in_grid is checked before the hex is read.
  const bool capital_lost = hex_in_grid(x, y) && controller_side(x, y) == SIDE_AXIS;
  // Any Axis factors in Britain count as an invasion once the Allies have more than 15 there.
  const bool britain_invaded =
      n == NATION_BRITAIN && strength(n, SIDE_AXIS) > 0 && strength(n, SIDE_ALLIES) > 15;
  if (capital_lost || britain_invaded || strength(n, SIDE_AXIS) > strength(n, SIDE_ALLIES))
    to_top(SIDE_ALLIES, n, PRIORITY_CONQUER, 1);
}

void axis_rule_threatened_home(int n) {
  if (nation_conquered(n)) return;
  int x = -1, y = -1;
  capital_hex(n, x, y);
  const bool capital_lost = hex_in_grid(x, y) && controller_side(x, y) == SIDE_ALLIES;
  // The test holds when the Allies have more than a quarter of the Axis strength, with integer
  // halving. For example, with Axis 20 and Allies 6 it compares 12 > 10 and rises. With Axis 21
  // and Allies 5 it compares 10 > 10 and does not.
  if (capital_lost || 2 * strength(n, SIDE_ALLIES) > strength(n, SIDE_AXIS) / 2)
    to_top(SIDE_AXIS, n, PRIORITY_CONQUER, 1);
}

void allied_rule_conquer_italy() {
  const int axis = strength(NATION_ITALY, SIDE_AXIS);
  // Italy counts as firm when the Axis has more than twice the Allied strength and more than 6
  // factors.
  const bool italy_firm = axis > 2 * strength(NATION_ITALY, SIDE_ALLIES) && axis > 6;
  if (!nation_conquered(NATION_ITALY) && !ranked(SIDE_ALLIES, NATION_ITALY) && !italy_firm)
    to_top(SIDE_ALLIES, NATION_ITALY, PRIORITY_CONQUER, 1);
}

void allied_rule_conquer_germany() {
  // Germany is skipped when the Axis has more than twice the Allied strength there. Objective 21
  // is added only once Germany itself is.
  if (nation_conquered(NATION_GERMANY) || ranked(SIDE_ALLIES, NATION_GERMANY) ||
      strength(NATION_GERMANY, SIDE_AXIS) > 2 * strength(NATION_GERMANY, SIDE_ALLIES))
    return;
  to_top(SIDE_ALLIES, NATION_GERMANY, PRIORITY_CONQUER, 1);
  if (!nation_conquered(21) && !ranked(SIDE_ALLIES, 21)) to_top(SIDE_ALLIES, 21, PRIORITY_CONQUER, 1);
}

void allied_rule_ussr_to_top() {
  // The rule needs fewer than 75 factors in Russia, war both ways, and Axis strength in the USSR
  // at least 1.5 times the Allied. For example, Allies 10 and Axis 15 give 30 >= 30, which
  // qualifies.
  if (factors_in_russia(NATION_USSR) < 75 &&
      2 * strength(NATION_USSR, SIDE_AXIS) >= 3 * strength(NATION_USSR, SIDE_ALLIES) && !nation_conquered(NATION_USSR) &&
      at_war_both_ways(NATION_USSR, NATION_GERMANY))
    to_top(SIDE_ALLIES, NATION_USSR, PRIORITY_DEFEND, 1);
}

void allied_rule_add_held_countries() {
  for (int o = 1; o < PRIORITY_ENTRIES; ++o) {
    // Objective 29 is never added. Others join as Defend without first sweep when the Allies own
    // them or have factors there.
    if (o == 29 || ranked(SIDE_ALLIES, o)) continue;
    if (side_of(o) != SIDE_ALLIES && strength(o, SIDE_ALLIES) <= 0) continue;
    add_priority_at_bottom(SIDE_ALLIES, o);
    set_entry(SIDE_ALLIES, o, PRIORITY_DEFEND, 0);
  }
}

namespace {

// A neutral the Soviets are not fighting and the Allies do not hold is no
// longer worth a plan once the war has moved on.
bool out_of_reach(int o, int after_turn) {
  // A German garrison is enough on its own. The other case applies only after the given turn.
  return has_german_garrison(o) ||
         (turn_number > after_turn && side_of(o) != SIDE_ALLIES && !at_war_both_ways(NATION_USSR, o));
}

}  // namespace

void allied_rule_drop_objective_10() {
  if (ranked(SIDE_ALLIES, FINLAND) && out_of_reach(FINLAND, 7)) remove_priority(SIDE_ALLIES, FINLAND);
}

void allied_rule_drop_objective_16() {
  if (!ranked(SIDE_ALLIES, 16)) return;
  // A removed 16 is not swapped. Otherwise 16 trades ranks with 39 once 39 is conquered and
  // ranked.
  if (out_of_reach(16, 5))
    remove_priority(SIDE_ALLIES, 16);
  else if (nation_conquered(EAST_EUROPE) && ranked(SIDE_ALLIES, EAST_EUROPE))
    swap_priority_ranks(SIDE_ALLIES, 16, EAST_EUROPE);
}

void allied_rule_drop_mediterranean() {
  // With no Allied factors on front 4, every listed objective that is ranked is removed.
  if (side_ground_factors_on_front(4, SIDE_ALLIES) != 0) return;
  for (int o : {27, 35, 23, 33, 32, 31, 28, 37, 34, 26, 40, 11, 20, 8, 36, 6, 19, 17, 30})
    if (ranked(SIDE_ALLIES, o)) remove_priority(SIDE_ALLIES, o);
}

void axis_rule_plan3_adjust() {
  // Poland and East Europe trade ranks when the Allies outweigh the Axis in East Europe and both
  // are ranked.
  if (strength(EAST_EUROPE, SIDE_ALLIES) > strength(EAST_EUROPE, SIDE_AXIS) && ranked(SIDE_AXIS, POLAND) &&
      ranked(SIDE_AXIS, EAST_EUROPE))
    swap_priority_ranks(SIDE_AXIS, POLAND, EAST_EUROPE);
  if (strength(NATION_GERMANY, SIDE_ALLIES) > 0 && ranked(SIDE_AXIS, NATION_GERMANY))
    move_priority_to_top(SIDE_AXIS, NATION_GERMANY);
}

void axis_rule_sink_36() {
  if (side_of(30) != SIDE_ALLIES || !ranked(SIDE_AXIS, 36)) return;
  drop_priority_to_bottom(SIDE_AXIS, 36);
  axis_priorities[36].first_sweep = 0;
}

void axis_rule_sink_41_42() {
  if (!nation_conquered(NATION_USSR) || !ranked(SIDE_AXIS, 41) || !ranked(SIDE_AXIS, 42)) return;
  // 42 sinks, then 41 below it, and then 41 is placed above 42. The result is 41 next to last and
  // 42 last, both without first sweep.
  drop_priority_to_bottom(SIDE_AXIS, 42);
  drop_priority_to_bottom(SIDE_AXIS, 41);
  place_priority_above(SIDE_AXIS, 41, 42);
  axis_priorities[41].first_sweep = axis_priorities[42].first_sweep = 0;
}

void axis_rule_ussr_weak() {
  const bool weak = factors_on_map(NATION_USSR) < 100 && nation_side(nation_table[EAST_EUROPE].occupier) == SIDE_AXIS &&
                    strength(NATION_USSR, SIDE_ALLIES) < strength(NATION_USSR, SIDE_AXIS) &&
                    !nation_conquered(NATION_USSR) && at_war_both_ways(NATION_USSR, NATION_GERMANY);
  // On turn 12 of the 1942 scenario the USSR rises whatever the weak test says. Entries 41 and 42
  // rise only while the Axis lacks hexes (29,3) and (34,7) respectively.
  if (weak || (scenario == SCENARIO_1942 && turn_number == 12)) {
    to_top(SIDE_AXIS, NATION_USSR, PRIORITY_CONQUER, 1);
    if (controller_side(29, 3) != SIDE_AXIS) to_top(SIDE_AXIS, 41, PRIORITY_CONQUER, 1);
    if (controller_side(34, 7) != SIDE_AXIS) to_top(SIDE_AXIS, 42, PRIORITY_CONQUER, 1);
  }
  // Once the USSR is conquered it sits above Germany and takes Germany's flag.
  if (nation_conquered(NATION_USSR)) place_above_copying_sweep(SIDE_AXIS, NATION_USSR, NATION_GERMANY);
}

void axis_rule_above_10(int mover) {
  // The rule needs ussr_may_dow_germany to be 0 and France to be Allied. Poland also needs to be
  // Axis. Entry 12 needs 20 Allied and 8 needs 19 Allied, and either must be neither at war with
  // the USSR nor conquered.
  if (ussr_may_dow_germany != 0 || side_of(NATION_FRANCE) != SIDE_ALLIES) return;
  if (mover == POLAND) {
    if (side_of(POLAND) != SIDE_AXIS) return;
  } else {
    const int neighbour_objective = mover == 12 ? 20 : 19;
    if (side_of(neighbour_objective) != SIDE_ALLIES || at_war_both_ways(NATION_USSR, mover) || nation_conquered(mover))
      return;
  }
  place_above_copying_sweep(SIDE_AXIS, mover, FINLAND);
}

void axis_rule_sink_conquered(int n) {
  if (!nation_conquered(n) || !ranked(SIDE_AXIS, n)) return;
  drop_priority_to_bottom(SIDE_AXIS, n);
  axis_priorities[n].first_sweep = 0;
}

void axis_rule_20_above_5() {
  if (nation_side(20) != SIDE_ALLIES && !at_war_both_ways(20, NATION_BRITAIN)) return;
  // Entry 20, when unranked, is appended as Conquer if conquered and as Defend otherwise, then
  // placed above Germany.
  if (!ranked(SIDE_AXIS, 20)) {
    add_priority_at_bottom(SIDE_AXIS, 20);
    axis_priorities[20].kind = nation_conquered(20) ? PRIORITY_CONQUER : PRIORITY_DEFEND;
  }
  place_above_copying_sweep(SIDE_AXIS, 20, NATION_GERMANY);
}

void axis_rule_raise_30() {
  // Nothing happens on turn 2, or unless 30 is Allied while 29 is not.
  if (turn_number == 2 || nation_side(29) == SIDE_ALLIES || nation_side(30) != SIDE_ALLIES) return;
  const int allied = strength(30, SIDE_ALLIES);
  if (allied >= strength(30, SIDE_AXIS) || allied >= 8) return;
  // The Allied strength in 30 must be below both the Axis strength and 8. A value of 0 to 3 places
  // 30 above France, and 4 to 7 places it above Vichy.
  const int anchor = allied <= 3 ? NATION_FRANCE : VICHY;
  if (ranked(SIDE_AXIS, anchor)) place_priority_above(SIDE_AXIS, 30, anchor);
}

void axis_rule_retake_italy() {
  if (side_of(NATION_ITALY) == SIDE_ALLIES && turn_number < 16) to_top(SIDE_AXIS, NATION_ITALY, PRIORITY_CONQUER, 1);
}

void axis_rule_retake_berlin() {
  const int c = controller_of(20, 11);
  // The controller is bounds-checked before the nation table is read. An out-of-range controller
  // counts as order 0, so Germany goes to the top.
  const int order = c > 0 && c < NATION_COUNT ? nation_table[c].setup_order : 0;
  if (!nation_conquered(NATION_GERMANY) && order != ORDER_AXIS_MAJOR) to_top(SIDE_AXIS, NATION_GERMANY, PRIORITY_CONQUER, 1);
}
