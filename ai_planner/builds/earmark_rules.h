// The BRP budgets of one build-phase allocation and the rules by which it
// earmarks force-pool counters: who pays, what each factor costs, and how
// far each nation may go in each category.
#pragma once

#include <cstdint>
#include <functional>

#include "model/state/codes.h"

constexpr int EARMARK_FLEET_FACTORS = 9;

// One allocation's books: for each paying major its budget (the BRPs it may
// spend) and what the earmarks have committed; for each nation the air and
// naval factors it may still place. The planner's spending limit
// (ai_spending_limit) is spent down beside them.
struct allocation_state {
  std::int32_t budget[MAJOR_COUNT] = {};
  std::int32_t spent[MAJOR_COUNT] = {};
  std::int32_t air_copy[NATION_COUNT] = {};
  std::int32_t naval_copy[NATION_COUNT] = {};
};

// The side's budgets read afresh (a conquered major has none; the USA always
// has its own), nothing spent, the allowances copied.
void start_allocation(int side, allocation_state& books);
// The major that pays for the nation's builds: Britain for the Free French,
// Germany for Vichy France and the Axis minors, else the nation itself.
int earmark_payer(int nation);
// Books an earmark of k factors of the category for the objective of the
// side: its cost leaves the payer's spending limit and enters its spent,
// and the objective's tally grows (a fleet by 9 naval factors).
void book_earmark(allocation_state& books, int nation, int objective, int category, int k, int side);
// One earmark step: while the payer's spending limit is above 0 and the
// nation's rule for the category allows, earmark the largest (the USSR
// before turn 20: the smallest) counter the rule lets it take. Returns the
// number of counters earmarked; a nation without a rule for the category
// earmarks nothing.
// The allocation passes add their level condition (the step stops once it
// fails) and, in the two attack purchases, France's stricter guards.
int run_earmark_step(allocation_state& books, int nation, int objective, int category, int side,
                     const std::function<bool()>& level_ok = {}, bool attack_purchase = false);
// Whether the nation takes part for the objective (its gate and whether it
// may serve it); the defence gates are those of the minimum-defence
// assignment and the Defend branch of the on-hand assignment.
bool nation_contributes(int nation, int objective, int side, bool defence_gates = false);
