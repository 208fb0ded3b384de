#include "ai_planner/build_allocation.h"

#include "model/map_tallies.h"
#include "ai_planner/candidate_list.h"
#include "ai_planner/earmark_rules.h"
#include "ai_planner/objectives.h"
#include "ai_planner/plan_choice.h"
#include "ai_planner/force_tallies.h"
#include "ai_planner/pool_earmarks.h"
#include "ai_planner/priorities.h"
#include "ai_planner/spending_limits.h"
#include "model/codes.h"
#include "model/game_state.h"
#include "model/hex_map.h"
#include "model/idle.h"
#include "model/nations.h"
#include "model/rule_predicates.h"
#include "model/units.h"
#include "strategy/north_africa.h"

namespace {

constexpr int FLEET_BOOKING_OBJECTIVE = 2;

void clear_assignments(int side) {
  priority_rec* table = priority_table(side);
  for (int o = 0; o < PRIORITY_ENTRIES; o++) {
    priority_rec& p = table[o];
    p.infantry_factors = p.armor_factors = p.air_factors = p.naval_factors = 0;
    p.airborne_factors = p.replacement_factors = 0;
    p.posture = POSTURE_NONE;
  }
}

bool conquered(int nation) { return nation_table[nation].status == STATUS_CONQUERED; }

// Whether the nation takes part in the earmarking for the objective.
bool contributes(int nation, int objective, int side) {
  int order = nation_table[nation].setup_order;
  if (nation == objective) return order == (side == SIDE_AXIS ? ORDER_AXIS_MINOR : ORDER_ALLIED_MINOR);
  if (!nation_may_serve_objective(nation, objective)) return false;
  switch (nation) {
    case NATION_USA: case 10: case 16: return turn_number >= 12;
    case NATION_FREE_FRENCH: return order == ORDER_ALLIED_MAJOR;
    case NATION_VICHY: return order == ORDER_AXIS_MAJOR;
    default: return !conquered(nation);
  }
}

// A fleet booked for the objective by its payer whether or not the pool
// holds one: the planner keeps the BRPs and factors for it all the same.
void book_fixed_fleet(allocation_state& books, int nation) {
  earmark_pool_counter(nation, FLEET_BOOKING_OBJECTIVE, PLAN_FLEET_9, SIDE_ALLIES, 1);
  book_earmark(books, nation, FLEET_BOOKING_OBJECTIVE, PLAN_FLEET_9, 1, SIDE_ALLIES);
}

void allied_fixed_fleets(allocation_state& books) {
  if (turn_number == 2) book_fixed_fleet(books, NATION_BRITAIN);
  if (turn_number >= 12 && books.naval_copy[NATION_USA] >= EARMARK_FLEET_FACTORS && ai_spending_limit[NATION_USA] > 0 &&
      books.spent[NATION_USA] + 27 <= books.budget[NATION_USA])
    book_fixed_fleet(books, NATION_USA);
}

struct contributor {
  int nation;
  int categories[6];
  int count;
};

constexpr contributor allied_remaining[] = {
    {NATION_USSR, {CATEGORY_AIRBORNE, CATEGORY_INFANTRY, CATEGORY_ARMOR, PLAN_AIR, PLAN_FLEET_9}, 5},
    {NATION_FRANCE, {CATEGORY_REPLACEMENT, CATEGORY_INFANTRY, CATEGORY_ARMOR, PLAN_AIR}, 4},
    {NATION_BRITAIN, {CATEGORY_AIRBORNE, CATEGORY_REPLACEMENT, CATEGORY_INFANTRY, CATEGORY_ARMOR, PLAN_AIR, PLAN_FLEET_9}, 6},
    {NATION_USA, {CATEGORY_AIRBORNE, CATEGORY_REPLACEMENT, CATEGORY_INFANTRY, CATEGORY_ARMOR, PLAN_AIR, PLAN_FLEET_9}, 6},
    {NATION_FREE_FRENCH, {CATEGORY_INFANTRY, CATEGORY_ARMOR}, 2},
};
constexpr contributor axis_remaining[] = {
    {NATION_GERMANY, {CATEGORY_AIRBORNE, CATEGORY_REPLACEMENT, CATEGORY_INFANTRY, CATEGORY_ARMOR, PLAN_AIR, PLAN_FLEET_9}, 6},
    {NATION_ITALY, {CATEGORY_AIRBORNE, CATEGORY_REPLACEMENT, CATEGORY_INFANTRY, CATEGORY_ARMOR, PLAN_AIR, PLAN_FLEET_9}, 6},
    {12, {CATEGORY_INFANTRY, PLAN_AIR}, 2},
    {16, {CATEGORY_INFANTRY, PLAN_AIR}, 2},
    {8, {CATEGORY_INFANTRY, PLAN_AIR}, 2},
    {10, {CATEGORY_INFANTRY, PLAN_AIR}, 2},
    {NATION_VICHY, {CATEGORY_REPLACEMENT, CATEGORY_INFANTRY, CATEGORY_ARMOR, PLAN_AIR, PLAN_FLEET_9}, 5},
};

// What the budgets still allow goes to the ranked objectives from the top:
// the first an ally may serve takes all it can in each category. The
// Allies keep it for their Defend priorities.
template <std::size_t N>
void earmark_remaining_budget(allocation_state& books, int side, const contributor (&order)[N]) {
  int positions[PRIORITY_ENTRIES] = {};
  int count = objectives_by_precedence(side, positions);
  for (int p = 1; p <= count; p++) {
    idle_tick();
    int o = positions[p];
    if (o == 0 || (side == SIDE_ALLIES && priority_table(side)[o].kind != PRIORITY_DEFEND)) continue;
    for (const contributor& c : order) {
      if (!contributes(c.nation, o, side)) continue;
      for (int i = 0; i < c.count; i++) run_earmark_step(books, c.nation, o, c.categories[i], side);
    }
  }
}

// not built yet: the force levels the postures are measured by; meanwhile
// an objective that holds or has earmarked forces keeps a minimum defence.
void set_postures(int side) {
  int positions[PRIORITY_ENTRIES] = {};
  int count = objectives_by_precedence(side, positions);
  for (int p = 1; p <= count; p++) {
    priority_rec& r = priority_table(side)[positions[p]];
    int d = r.infantry_factors + r.armor_factors + r.airborne_factors + r.air_factors + r.replacement_factors;
    if (positions[p] != 0 && d > 0 && r.posture == POSTURE_NONE) r.posture = POSTURE_MINIMUM_DEFENSE;
  }
}

// not built yet: the enemy tally and the force levels of each objective,
// the sweeps of the allocation passes and the units assigned on the map.
void allocate_units_on_map(int) {}

void plan_builds(int side) {
  if (side == SIDE_AXIS)
    axis_rank_priorities();
  else
    allied_rank_priorities();
  clear_unit_goals(side);
  clear_assignments(side);
  clear_pool_earmarks();
  if (side == SIDE_AXIS) axis_set_italian_air_operators();
  tally_naval_factors();
  allocation_state books;
  if (side == SIDE_AXIS)
    axis_allocate_forces(books);
  else
    allied_allocate_forces(books);
}

}  // namespace

void allied_allocate_forces(allocation_state& books) {
  start_allocation(SIDE_ALLIES, books);
  allied_fixed_fleets(books);
  allocate_units_on_map(SIDE_ALLIES);
  earmark_remaining_budget(books, SIDE_ALLIES, allied_remaining);
  set_postures(SIDE_ALLIES);
}

void axis_allocate_forces(allocation_state& books) {
  start_allocation(SIDE_AXIS, books);
  allocate_units_on_map(SIDE_AXIS);
  earmark_remaining_budget(books, SIDE_AXIS, axis_remaining);
  set_postures(SIDE_AXIS);
}

void allied_plan_builds() { plan_builds(SIDE_ALLIES); }
void axis_plan_builds() { plan_builds(SIDE_AXIS); }

void axis_set_italian_air_operators() {
  if (relation_nibble(NATION_GERMANY, NATION_ITALY) != REL_ALLIED || conquered(NATION_GERMANY) || conquered(NATION_ITALY))
    return;
  for (int x = 1; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_AIR && u->nationality == NATION_ITALY)
          u->controller = static_cast<std::uint8_t>(is_north_africa_west(x, y) ? NATION_ITALY : NATION_GERMANY);
}
