/*
 * Holds the table of per-nation earmark rules and the booking that spends against it.
 * start_allocation resets the books; run_earmark_step then loops, checking the payer's spending
 * limit, the nation's rule and the caller's level condition, picking a counter size from the
 * rule's tiers, asking the pool for a counter and booking its cost. book_earmark moves BRPs from
 * the payer's spending limit into its spent and grows the objective's tally, so each later check
 * in the loop sees the new totals. nation_contributes decides which nations a pass may call on for
 * an objective.
 */
#include "ai_planner/builds/earmark_rules.h"

#include "ai_planner/builds/pool_earmarks.h"
#include "ai_planner/objectives/force_tallies.h"
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/plans/spending_limits.h"
#include "ai_planner/priorities/priorities.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"

namespace {

// A fleet's price in BRPs, whatever strength was tried for it.
constexpr int FLEET_COST = 27;

// Rules hold while spent + need <= budget, or < budget when strict; a size
// tier gives its factors while spent + need <= budget, the last always.
struct size_tier {
  int need, factors;
};
// need gates the whole rule; the tiers only pick the size once it holds. Germany's armour (need 8,
// tiers 10 then 0) with budget 48 and spent 40 is allowed, as 48 <= 48, and takes 4 factors, as 50
// > 48.
struct earmark_rule {
  int nation, category;
  int need;
  bool strict;
  size_tier tiers[3];
};

constexpr int V = NATION_VICHY, FF = NATION_FREE_FRENCH;
// Every row ends with a tier of need 0, so a size is always found; unused tiers are zero.
constexpr earmark_rule rules[] = {
    {NATION_USSR, CATEGORY_AIRBORNE, 6, false, {{0, 2}}},
    {NATION_USSR, CATEGORY_INFANTRY, 0, true, {{3, 3}, {2, 2}, {0, 1}}},
    {NATION_USSR, CATEGORY_ARMOR, 6, false, {{8, 4}, {0, 3}}},
    {NATION_USSR, PLAN_AIR, 3, false, {{0, 1}}},
    {NATION_USSR, PLAN_FLEET_9, 27, false, {{0, 1}}},
    {NATION_FRANCE, CATEGORY_REPLACEMENT, 0, true, {{0, 1}}},
    {NATION_FRANCE, CATEGORY_INFANTRY, 2, true, {{0, 2}}},
    {NATION_FRANCE, CATEGORY_ARMOR, 6, false, {{0, 3}}},
    {NATION_FRANCE, PLAN_AIR, 3, false, {{0, 1}}},
    {NATION_BRITAIN, CATEGORY_AIRBORNE, 9, false, {{0, 3}}},
    {NATION_BRITAIN, CATEGORY_REPLACEMENT, 0, true, {{0, 1}}},
    {NATION_BRITAIN, CATEGORY_INFANTRY, 0, true, {{3, 3}, {0, 1}}},
    {NATION_BRITAIN, CATEGORY_ARMOR, 4, false, {{8, 4}, {0, 2}}},
    {NATION_BRITAIN, PLAN_AIR, 3, false, {{0, 1}}},
    {NATION_BRITAIN, PLAN_FLEET_9, 27, false, {{0, 1}}},
    {NATION_USA, CATEGORY_AIRBORNE, 9, false, {{0, 3}}},
    {NATION_USA, CATEGORY_REPLACEMENT, 0, true, {{0, 1}}},
    {NATION_USA, CATEGORY_INFANTRY, 3, true, {{0, 3}}},
    {NATION_USA, CATEGORY_ARMOR, 10, false, {{0, 5}}},
    {NATION_USA, PLAN_AIR, 3, false, {{0, 1}}},
    {NATION_USA, PLAN_FLEET_9, 27, false, {{0, 1}}},
    {FF, CATEGORY_INFANTRY, 2, true, {{0, 2}}},
    {FF, CATEGORY_ARMOR, 6, true, {{0, 3}}},
    {NATION_GERMANY, CATEGORY_AIRBORNE, 9, false, {{0, 3}}},
    {NATION_GERMANY, CATEGORY_REPLACEMENT, 0, true, {{0, 1}}},
    {NATION_GERMANY, CATEGORY_INFANTRY, 0, true, {{3, 3}, {0, 1}}},
    {NATION_GERMANY, CATEGORY_ARMOR, 8, false, {{10, 5}, {0, 4}}},
    {NATION_GERMANY, PLAN_AIR, 3, false, {{0, 1}}},
    {NATION_GERMANY, PLAN_FLEET_9, 27, false, {{0, 1}}},
    {NATION_ITALY, CATEGORY_AIRBORNE, 6, false, {{0, 2}}},
    {NATION_ITALY, CATEGORY_REPLACEMENT, 0, true, {{0, 1}}},
    {NATION_ITALY, CATEGORY_INFANTRY, 0, true, {{3, 3}, {2, 2}, {0, 1}}},
    {NATION_ITALY, CATEGORY_ARMOR, 4, false, {{0, 2}}},
    {NATION_ITALY, PLAN_AIR, 3, false, {{0, 1}}},
    {NATION_ITALY, PLAN_FLEET_9, 27, false, {{0, 1}}},
    {V, CATEGORY_REPLACEMENT, 0, true, {{0, 1}}},
    {V, CATEGORY_INFANTRY, 2, true, {{0, 2}}},
    {V, CATEGORY_ARMOR, 6, false, {{0, 3}}},
    {V, PLAN_AIR, 3, false, {{0, 1}}},
    {V, PLAN_FLEET_9, 27, false, {{0, 1}}},
    {12, CATEGORY_INFANTRY, 0, true, {{2, 2}, {0, 1}}},
    {16, CATEGORY_INFANTRY, 0, true, {{2, 2}, {0, 1}}},
    {8, CATEGORY_INFANTRY, 0, true, {{0, 1}}},
    {10, CATEGORY_INFANTRY, 0, true, {{0, 2}}},
    {8, PLAN_AIR, 3, false, {{0, 1}}},
    {10, PLAN_AIR, 3, false, {{0, 1}}},
    {12, PLAN_AIR, 3, false, {{0, 1}}},
    {16, PLAN_AIR, 3, false, {{0, 1}}},
};

// First match wins; a nation and category with no row get nullptr, and the step earmarks nothing.
const earmark_rule* rule_for(int nation, int category) {
  for (const earmark_rule& r : rules)
    if (r.nation == nation && r.category == category) return &r;
  return nullptr;
}

// The Axis minors place air without an allowance of their own.
bool has_allowance(int nation) { return nation <= NATION_ITALY || nation == NATION_VICHY; }

// France turns strict for armour and air only in the attack purchases: with need 6, spent 10 and
// budget 16 its armour passes normally (16 <= 16) but fails there (16 < 16 is false).
bool rule_allows(const allocation_state& books, const earmark_rule& r, int nation, int objective, bool attack_purchase) {
  int payer = earmark_payer(nation);
  int spent = books.spent[payer], budget = books.budget[payer];
  bool strict = r.strict || (attack_purchase && nation == NATION_FRANCE &&
                             (r.category == CATEGORY_ARMOR || r.category == PLAN_AIR));
  bool within = strict ? spent + r.need < budget : spent + r.need <= budget;
  if (!within) return false;
  // Only nations with an allowance of their own need air left to place; the others skip this
  // check.
  if (r.category == PLAN_AIR && has_allowance(nation) && books.air_copy[nation] <= 0) return false;
  // A fleet needs a full 9 factors of naval allowance left.
  if (r.category == PLAN_FLEET_9 && books.naval_copy[nation] < EARMARK_FLEET_FACTORS) return false;
  // British replacements are never kept for France or Vichy France.
  if (nation == NATION_BRITAIN && r.category == CATEGORY_REPLACEMENT && (objective == 1 || objective == 40)) return false;
  return true;
}

// Tiers are read in order and the first that fits wins; the final 1 is reached only by a rule with
// no tier of need 0.
int most_factors(const allocation_state& books, const earmark_rule& r, int nation) {
  int payer = earmark_payer(nation);
  for (const size_tier& t : r.tiers)
    if (books.spent[payer] + t.need <= books.budget[payer] || t.need == 0) return t.factors;
  return 1;
}

// Fleets are priced apart in book_earmark; infantry, replacements and any unlisted category cost 1
// BRP a factor.
int cost_per_factor(int category) {
  switch (category) {
    case CATEGORY_ARMOR: return 2;
    case CATEGORY_AIRBORNE: case PLAN_AIR: return 3;
    default: return 1;
  }
}

// Any category not listed, infantry among them, lands in the infantry tally.
std::int32_t& tally_of(priority_rec& p, int category) {
  switch (category) {
    case PLAN_AIR: return p.air_factors;
    case CATEGORY_ARMOR: return p.armor_factors;
    case CATEGORY_REPLACEMENT: return p.replacement_factors;
    case CATEGORY_AIRBORNE: return p.airborne_factors;
    case PLAN_FLEET_9: return p.naval_factors;
    default: return p.infantry_factors;
  }
}

}  // namespace

// The Free French test comes first, so they pay through Britain whatever their number.
int earmark_payer(int nation) {
  if (nation == NATION_FREE_FRENCH) return NATION_BRITAIN;
  if (nation > NATION_ITALY) return NATION_GERMANY;
  return nation;
}

void start_allocation(int side, allocation_state& books) {
  books = allocation_state{};
  auto read_budget = [&](int m, bool always) {
    // A conquered major's budget is 0 unless always is set, which only the USA gets.
    books.budget[m] = always || nation_table[m].status != STATUS_CONQUERED ? spendable_brps(m) : 0;
  };
  if (side == SIDE_AXIS) {
    read_budget(NATION_GERMANY, false);
    read_budget(NATION_ITALY, false);
    // The Axis copy allowances only for Germany, Italy and Vichy France; has_allowance lets the
    // minors place air without one.
    for (int n : {NATION_GERMANY, NATION_ITALY, NATION_VICHY}) {
      books.air_copy[n] = nation_table[n].air_to_place;
      books.naval_copy[n] = nation_table[n].naval_to_place;
    }
    return;
  }
  for (int m : {NATION_FRANCE, NATION_BRITAIN, NATION_USSR}) read_budget(m, false);
  read_budget(NATION_USA, true);
  for (int n : {NATION_USSR, NATION_BRITAIN, NATION_USA}) {
    books.air_copy[n] = nation_table[n].air_to_place;
    books.naval_copy[n] = nation_table[n].naval_to_place;
  }
  // France gets an air allowance but no naval one; the Free French get neither.
  books.air_copy[NATION_FRANCE] = nation_table[NATION_FRANCE].air_to_place;
}

void book_earmark(allocation_state& books, int nation, int objective, int category, int k, int side) {
  int payer = earmark_payer(nation);
  // Fleets cost 27 whatever k is; others cost k times the per-factor price, so 4 armour factors
  // cost 8.
  int cost = category == PLAN_FLEET_9 ? FLEET_COST : cost_per_factor(category) * k;
  ai_spending_limit[payer] -= cost;
  books.spent[payer] += cost;
  if (category == PLAN_FLEET_9) books.naval_copy[nation] -= EARMARK_FLEET_FACTORS;
  // An air earmark uses one unit of allowance whatever k is.
  if (category == PLAN_AIR) books.air_copy[nation] -= 1;
  tally_of(priority_table(side)[objective], category) += category == PLAN_FLEET_9 ? EARMARK_FLEET_FACTORS : k;
}

int run_earmark_step(allocation_state& books, int nation, int objective, int category, int side,
                     const std::function<bool()>& level_ok, bool attack_purchase) {
  const earmark_rule* r = rule_for(nation, category);
  if (!r) return 0;
  int payer = earmark_payer(nation), made = 0;
  // Every condition is re-read each time round, since the last booking raised spent and cut the
  // limit.
  while (ai_spending_limit[payer] > 0 && rule_allows(books, *r, nation, objective, attack_purchase) &&
         (!level_ok || level_ok())) {
    // The size is recomputed each time, so tiers step down as spent grows: Britain's infantry with
    // budget 20 and spent 16 takes 3 (19 <= 20), then 1 (22 > 20), then stops as 20 < 20 fails.
    int k = earmark_pool_counter(nation, objective, category, side, most_factors(books, *r, nation));
    // When no free counter of any tried size exists, the loop ends here; the rule alone would keep
    // allowing it.
    if (k == 0) break;
    book_earmark(books, nation, objective, category, k, side);
    made++;
  }
  return made;
}

bool nation_contributes(int nation, int objective, int side, bool defence_gates) {
  const nation_rec& n = nation_table[nation];
  // A nation serving its own objective needs only the side's minor setup order; the service check
  // below is skipped.
  if (nation == objective) return n.setup_order == (side == SIDE_AXIS ? ORDER_AXIS_MINOR : ORDER_ALLIED_MINOR);
  if (!nation_may_serve_objective(nation, objective)) return false;
  bool axis_aligned = n.setup_order == ORDER_AXIS_MAJOR || n.setup_order == ORDER_AXIS_MINOR;
  switch (nation) {
    // The USA takes part only from turn 12.
    case NATION_USA: return turn_number >= 12;
    case NATION_FREE_FRENCH: return n.setup_order == ORDER_ALLIED_MAJOR;
    // In the defence gates Vichy France serves while it holds (12,17).
    case NATION_VICHY:
      return defence_gates ? hex_controller(hex_at(12, 17)) == NATION_VICHY : n.setup_order == ORDER_AXIS_MAJOR;
    // These numbered nations go by Axis alignment in the defence gates and by their status or the
    // turn otherwise.
    case 8: case 12: return defence_gates ? axis_aligned : n.status != STATUS_CONQUERED;
    case 10: case 16: return defence_gates ? axis_aligned : turn_number >= 12;
    default: return n.status != STATUS_CONQUERED;
  }
}
