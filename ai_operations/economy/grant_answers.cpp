#include "ai_operations/economy/grant_answers.h"

#include <algorithm>

#include "ai_operations/turn/input_macros.h"
#include "ai_operations/turn/replay.h"
#include "ai_planner/plans/spending_limits.h"
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/rules/lend_lease_route.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "strategy/grants/escort_fleets.h"
#include "strategy/grants/grant_rules.h"
#include "strategy/grants/lend_lease_routes.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"

namespace {

constexpr int US_GRANT_MOST = 20;
// The United States grants nothing before it (the panel refuses it).
constexpr int FIRST_US_GRANT_TURN = 12;
constexpr int PERSIAN_ROUTE_COST = 25;
constexpr int ITALIAN_CAPITAL_X = 18, ITALIAN_CAPITAL_Y = 24;
constexpr int GERMAN_CAPITAL_X = 20, GERMAN_CAPITAL_Y = 11;

int cap_left(int nation) { return nation_table[nation].spending_limit - nation_table[nation].brps_spent; }

bool both_on_flag_bar(int grantor, int recipient) {
  return grant_flag_index(grantor) >= 0 && grant_flag_index(recipient) >= 0;
}

// A 9-factor fleet in the US Box, free this turn, sails as the escort.
bool pick_us_escort_fleet(int x, int y) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    bool fresh = u->used == USE_NONE || (u->used == USE_BUILT_THIS_TURN && current_mode == MODE_SR);
    if (u->kind == KIND_NAVAL && u->type && u->type->naval_factors == ESCORT_FACTORS && fresh && u->turn_flags == 0)
      return bring_unit_to_top(u, x, y);
  }
  return false;
}

void queue_us_escort() {
  int x = -1, y = -1;
  us_box_cell(2, 0, x, y);
  if (hex_in_grid(x, y) && pick_us_escort_fleet(x, y)) queue_hex_click(x, y);
}

// With the overland route open the grant goes that way; the offer of the
// Persian route is declined rather than left for nobody to answer.
void queue_overland_grant(int nation) {
  queue_grant_to_russia(nation);
  if (nation_table[nation].brps >= PERSIAN_ROUTE_COST) queue_yes_no_key(0);
}

}  // namespace

int us_grant_amount(int nation) {
  const nation_rec& n = nation_table[nation];
  int amount = std::min({US_GRANT_MOST, LEND_LEASE_WAITING_LIMIT - ussr_lend_lease - frozen_lend_lease,
                         static_cast<int>(n.brps), cap_left(nation)});
  // Spent beyond the cap, or the route already full: nothing to grant.
  return std::max(amount, 0);
}

int axis_partner_grant_amount() {
  const grants_work_rec* work = grants_work();
  int index = grant_pair_index(NATION_ITALY, NATION_GERMANY);
  int granted_now = work && index != NO_GRANT_PAIR ? work->pair_amounts[index] : 0;
  const nation_rec& italy = nation_table[NATION_ITALY];
  return std::min({GRANT_STEP_LIMIT - granted_now, italy.brp_base / 2 - brps_granted_this_year(NATION_ITALY),
                   static_cast<int>(italy.brps), static_cast<int>(ai_spending_limit[NATION_ITALY]),
                   cap_left(NATION_ITALY), italy.spending_limit / 2});
}

bool buy_persian_route(int nation) {
  // The panel offers the route only to a grantor holding the BRPs.
  if (cap_left(nation) < PERSIAN_ROUTE_COST || nation_table[nation].brps < PERSIAN_ROUTE_COST) return false;
  queue_grant_to_russia(nation);
  queue_yes_no_key(1);
  ai_spending_limit[nation] -= PERSIAN_ROUTE_COST;
  return true;
}

void ai_us_grant_to_russia() {
  if (nation_table[NATION_USSR].status == STATUS_CONQUERED || !at_war_both_ways(NATION_USSR, NATION_GERMANY)) return;
  if (!at_war_both_ways(NATION_USA, NATION_GERMANY) && !at_war_both_ways(NATION_USA, NATION_ITALY)) return;
  if (turn_number < FIRST_US_GRANT_TURN) return;
  if (no_escort_fleet_for(NATION_USA) || !both_on_flag_bar(NATION_USA, NATION_USSR)) return;
  int amount = 0;
  if (persian_route_nation != 0) {
    if (!lend_lease_route_status() || (amount = us_grant_amount(NATION_USA)) == 0) return;
    queue_grant_to_russia(NATION_USA);
  } else if (overland_lend_lease_route_open()) {
    if ((amount = us_grant_amount(NATION_USA)) == 0) return;
    queue_overland_grant(NATION_USA);
  } else {
    if (!buy_persian_route(NATION_USA)) return;
    // The route is bought even when nothing is left to send along it; the
    // chooser then takes its Done with no amount.
    amount = us_grant_amount(NATION_USA);
  }
  queue_amount_clicks(amount);
  queue_us_escort();
}

void ai_axis_partner_grant() {
  if (relation_nibble(NATION_GERMANY, NATION_ITALY) != REL_ALLIED) return;
  if (enemy_ground_adjacent(NATION_ITALY, ITALIAN_CAPITAL_X, ITALIAN_CAPITAL_Y, false) ||
      enemy_ground_adjacent(NATION_GERMANY, GERMAN_CAPITAL_X, GERMAN_CAPITAL_Y, false))
    return;
  if (ai_spending_limit[NATION_ITALY] < 1 || !both_on_flag_bar(NATION_ITALY, NATION_GERMANY)) return;
  queue_grant(NATION_ITALY, NATION_GERMANY, axis_partner_grant_amount());
}

void ai_make_grants() {
  if (phasing_side == SIDE_AXIS)
    ai_axis_partner_grant();
  else if (phasing_side == SIDE_ALLIES && cap_left(NATION_USA) > 0)
    ai_us_grant_to_russia();
  // Replayed at once, so that the step's Done follows only while the step is
  // still open: a refused grant leaves its clicks to the step.
  replay_queued_input_now();
}
