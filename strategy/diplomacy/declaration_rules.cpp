// Whether a declaration of war may be made, and what it costs.
#include <cstdio>

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "model/rules/nation_presence.h"
#include "strategy/diplomacy/declarations.h"
#include "model/rules/soviet_borders.h"
#include "ui/toolkit/messages.h"

namespace {

constexpr int UNTOUCHABLE_MINOR = 25;
constexpr int BALTIC_STATES = 23;
constexpr int FALL_1939 = 2;
constexpr int SPRING_1940 = 4;
constexpr int FALL_1941 = 10;
constexpr int WINTER_1941 = 12;
constexpr int LAST_ALIGNED_NATION = 41;

// Why a declaration is refused: a line of "error.txt", or a text of its
// own, or nothing to say.
struct refusal {
  // show_refusal lets silent suppress everything and prefers error over text when both are set.
  int error = 0;
  char text[100] = {};
  bool silent = false;
};

// Each refuse_ helper returns true, so a rule can return its call and the chain in
// check_declaration_of_war stops at the first refusal.
bool refuse_error(refusal& r, int error) {
  r.error = error;
  return true;
}

bool refuse_text(refusal& r, const char* text) {
  std::snprintf(r.text, sizeof r.text, "%s", text);
  return true;
}

template <typename... Args>
bool refuse_text(refusal& r, const char* format, Args... args) {
  // Output is cut to fit the 100-byte buffer.
  std::snprintf(r.text, sizeof r.text, format, args...);
  return true;
}

bool refuse_silently(refusal& r) {
  r.silent = true;
  return true;
}

bool is_major(int nation) { return nation >= FIRST_MAJOR && nation <= LAST_MAJOR; }

// Needs both the occupied flag and a nonzero occupier.
bool occupied(int nation) { return nation_table[nation].occupied && nation_table[nation].occupier != 0; }

// True when any nation from 0 to LAST_ALIGNED_NATION that shares the declarer's setup order is
// already at war with the target both ways.
bool same_side_fights(int declarer, int target) {
  int order = nation_table[declarer].setup_order;
  for (int n = 0; n <= LAST_ALIGNED_NATION; n++)
    if (nation_table[n].setup_order == order && at_war_both_ways(n, target)) return true;
  return false;
}

// The rules that concern any declarer.
bool general_refusal(int d, int t, refusal& r) {
  const nation_rec& target = nation_table[t];
  // Target 0, such as a hex with no listed owner, is refused without a message.
  if (t == 0) return refuse_silently(r);
  if (target.status == STATUS_CONQUERED) return refuse_text(r, "%s has been conquered", nation_names[t]);
  if (d == NATION_FRANCE && nation_table[d].status == STATUS_CAPITAL_LOST) return refuse_error(r, 155);
  if (t == UNTOUCHABLE_MINOR) return refuse_error(r, 156);
  if (at_war_both_ways(d, t)) return refuse_text(r, "%s is already at war!", nation_names[t]);
  if (d == NATION_USSR && relation_state(t, NATION_BRITAIN) == REL_ALLIED) return refuse_error(r, 157);
  // Whoever declares and whenever: the Baltic States stay out of the war.
  if (t == BALTIC_STATES) return refuse_text(r, "Germany may not declare war on the Baltic in Fall 1939");
  if (d == NATION_GERMANY && t == NATION_USSR && turn_number == FALL_1939)
    return refuse_text(r, "Germany may not declare war on Russia in Fall 1939");
  if (t == NATION_EAST_EUROPE && (d == NATION_GERMANY || d == NATION_ITALY) && turn_number < SPRING_1940 &&
      !at_war_both_ways(d, NATION_USSR))
    return refuse_error(r, 159);
  // No Allied major may declare on the USA, and no nation may before WINTER_1941.
  if (t == NATION_USA && (nation_table[d].setup_order == ORDER_ALLIED_MAJOR || turn_number < WINTER_1941))
    return refuse_error(r, 160);
  // An occupied target also counts as an ally when its occupier is one.
  if (relation_state(d, t) == REL_ALLIED || (occupied(t) && relation_state(d, target.occupier) == REL_ALLIED))
    return refuse_text(r, "%s is your ally!", nation_names[t]);
  int order = target.setup_order;
  // Minors already set up on either side cannot be targeted.
  if (order >= ORDER_ALLIED_MINOR && order <= ORDER_AXIS_MINOR_NEW) return refuse_error(r, 161);
  if (is_major(t) && order == nation_table[d].setup_order) return refuse_error(r, 162);
  if ((d == NATION_USSR || d == NATION_GERMANY || d == NATION_ITALY) && t > LAST_MAJOR && same_side_fights(d, t))
    return refuse_error(r, 163);
  if (d == NATION_GERMANY && has_german_garrison(t))
    return refuse_text(r, "Germany may not declare war on a garrisoned minor");
  return false;
}

// The USSR's rules while it is not yet free to attack Germany; from Fall
// 1941 on it always is (the check frees it before any rule is tried).
bool soviet_refusal(int t, refusal& r) {
  // Once ussr_may_dow_germany is nonzero, no Soviet rule applies.
  if (ussr_may_dow_germany != 0) return false;
  // Germany is exempt from the border rule, and every other target must border the USSR.
  if (t != NATION_GERMANY && !borders_ussr(t))
    return refuse_text(r, "Russia may only declare war on bordering countries");
  // Once Germany and the USSR are at war, the garrison and timing rules below no longer apply.
  if (at_war_both_ways(NATION_GERMANY, NATION_USSR)) return false;
  bool garrisoned = has_german_garrison(t);
  if (is_axis_minor(t) && garrisoned)
    return refuse_text(r, "The German Garrison in %s prohibits this DoW", nation_names[t]);
  if (t == NATION_GERMANY || t == NATION_ITALY)
    return refuse_text(r, "Russia may not declare war on %s before fall 1941", nation_names[t]);
  if (garrisoned) return refuse_text(r, "The German Garrison in %s prohibits this DoW", nation_names[t]);
  return false;
}

int declaration_cost(int t) {
  // Only a neutral minor takes the minor cost; every other target takes the major cost.
  return t > LAST_MAJOR && nation_table[t].setup_order == ORDER_NEUTRAL ? DOW_COST_MINOR : DOW_COST_MAJOR;
}

bool cost_refusal(int d, declaration_work_rec& work, refusal& r) {
  const nation_rec& declarer = nation_table[d];
  int cost = declaration_cost(work.target);
  // The declarer's total BRPs are tested first, and then its spending limit.
  if (declarer.brps < cost) return refuse_text(r, "Not enough BRPS to declare war");
  // Set before the limit check, so work.cost holds the cost even when the limit then refuses.
  work.cost = cost;
  if (work.cost + declarer.brps_spent > declarer.spending_limit)
    return refuse_text(r, "%s does not have enough spendable BRPs to make this DoW", nation_names[d]);
  return false;
}

void show_refusal(const refusal& r) {
  if (r.silent) return;
  if (r.error)
    show_error_message(r.error);
  else
    show_error_line(r.text);
}

}  // namespace

// Returns 1 when allowed and 0 otherwise, and only shows the reason when report is nonzero. The
// Fall 1941 unlock is applied on every call, whatever is checked.
int check_declaration_of_war(int report) {
  if (turn_number >= FALL_1941 && ussr_may_dow_germany == 0) ussr_may_dow_germany = 1;
  declaration_work_rec* work = declaration_work();
  if (!work) return 0;
  int d = work->declarer, t = work->target;
  refusal r;
  // Short-circuit evaluation tries Soviet rules only for the USSR, and the cost rules (which write
  // work->cost) only if nothing earlier refused.
  bool refused = general_refusal(d, t, r) || (d == NATION_USSR && soviet_refusal(t, r)) || cost_refusal(d, *work, r);
  if (!refused) return 1;
  if (report) show_refusal(r);
  return 0;
}
