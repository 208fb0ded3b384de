/*
 * Computes, for each major 1..6, the BRPs the computer planner may commit this player turn and
 * keeps them in ai_spending_limit. update_spending_limits recomputes the phasing side's majors, or
 * every major during set-up, and leaves out the USA until usa_counted holds. Each limit is a
 * seasonal share of the nation's BRPs, capped by its own spending_limit. Under debug_mode the
 * side's limits are then shown.
 */
#include "ai_planner/plans/spending_limits.h"

#include <algorithm>

#include "ai_planner/plans/planner_calls.h"
#include "model/rules/russia_counts.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"

std::int32_t ai_spending_limit[7];

namespace {

// The USA joins the planner's spending once it may build (turn 12), or from
// the start in 1944.
bool usa_counted() { return turn_number >= 12 || scenario == SCENARIO_1944; }

}  // namespace

void compute_spending_limit(int nation) {
  const nation_rec& n = nation_table[nation];
  int limit = n.brps;
  // The share comes from turn_number % 4: 0 gives a quarter, 1 a third, 2 a half, and 3 the whole.
  // For example, 120 BRPs on turn 13 (13 % 4 = 1) gives 40 before the cap.
  switch (turn_number % 4) {
    case 0: limit = n.brps / 4; break;
    case 1: limit = n.brps / 3; break;
    case 2: limit = n.brps / 2; break;
    default: break;
  }
  // A USSR with its armies all but gone throws everything in.
  if (nation == NATION_USSR && factors_on_map(NATION_USSR) < 50) limit = n.brps;
  // The nation's own cap always bounds the result, including the USSR's all-in case.
  ai_spending_limit[nation] = std::min<int>(limit, n.spending_limit);
}

void update_spending_limits() {
  for (int n = 1; n <= 6; ++n) {
    if (n == NATION_USA && !usa_counted()) continue;
    if (nation_table[n].setup_order == phasing_side || current_mode == MODE_SETUP) compute_spending_limit(n);
  }
  show_spending_limits(phasing_side);
}

void show_spending_limits(int side) {
  if (!debug_mode) return;
  for (int n = 1; n <= 6; ++n) {
    if (nation_table[n].setup_order != side || nation_table[n].status == STATUS_CONQUERED) continue;
    // The display skips the USA before turn 12 in every scenario.
    if (n == NATION_USA && turn_number < 12) continue;
    show_spending_limit(n);
  }
}

void show_spending_limit(int nation) {
  if (!debug_mode) return;
  char format[64];
  // The doubled percent sign leaves a literal %s in format for show_message_for_nation to fill.
  // The limit is printed in here.
  std::snprintf(format, sizeof format, "AI Spending Limit:%%s  %d BRPS", ai_spending_limit[nation]);
  planner_calls.show_message_for_nation(format, nation);
}
