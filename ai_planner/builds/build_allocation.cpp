/*
 * Plans one side's builds for a build phase and runs the allocation behind them. plan_builds
 * re-ranks the side's priorities, clears unit goals, assignments and pool earmarks, measures enemy
 * forces and force levels, then calls allocate with fresh books. allocate resets the budgets,
 * books the Allies' fixed fleets, and runs two sweeps of assignment and purchase passes over the
 * ranked objectives. It then spends what budget is left on the Allies' Defend objectives or on any
 * Axis objective, raises postures and tallies stray units. The books and the planner's spending
 * limit are shared state that each step spends down in that order.
 */
#include "ai_planner/builds/build_allocation.h"

#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/assignment/unit_assignment.h"
#include "ai_planner/builds/allocation_passes.h"
#include "ai_planner/builds/earmark_rules.h"
#include "ai_planner/builds/pool_earmarks.h"
#include "ai_planner/objectives/force_levels.h"
#include "ai_planner/objectives/force_tallies.h"
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/plans/plan_choice.h"
#include "ai_planner/plans/spending_limits.h"
#include "ai_planner/plans/turn_plan.h"
#include "ai_planner/priorities/priorities.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/idle.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/rules/north_africa.h"

namespace {

// Objective entry that every fixed fleet is tallied against, for Britain and the USA alike.
constexpr int FLEET_BOOKING_OBJECTIVE = 2;

// A fleet booked for the objective by its payer whether or not the pool
// holds one: the planner keeps the BRPs and factors for it all the same.
void book_fixed_fleet(allocation_state& books, int nation) {
  // Passing 1 makes a single try for any free 9-factor naval counter; the result is not read, so
  // the booking below always follows.
  earmark_pool_counter(nation, FLEET_BOOKING_OBJECTIVE, PLAN_FLEET_9, SIDE_ALLIES, 1);
  // Costs the payer 27 BRPs of spent and of spending limit, takes 9 from the naval allowance and
  // adds 9 naval factors to objective 2's tally.
  book_earmark(books, nation, FLEET_BOOKING_OBJECTIVE, PLAN_FLEET_9, 1, SIDE_ALLIES);
}

void allied_fixed_fleets(allocation_state& books) {
  // Britain's fleet on turn 2 is booked with no budget, limit or allowance check.
  if (turn_number == 2) book_fixed_fleet(books, NATION_BRITAIN);
  // The USA needs a full fleet of naval allowance, some spending limit, and room for 27 BRPs: with
  // budget 60 and spent 33 the fleet is booked, with spent 34 it is not.
  if (turn_number >= 12 && books.naval_copy[NATION_USA] >= EARMARK_FLEET_FACTORS && ai_spending_limit[NATION_USA] > 0 &&
      books.spent[NATION_USA] + 27 <= books.budget[NATION_USA])
    book_fixed_fleet(books, NATION_USA);
}

// One nation's share of the leftover spend: the categories it tries, in order, of which only the
// first count entries are read.
struct contributor {
  int nation;
  int categories[6];
  int count;
};

// For each objective the nations are tried in this order, so an earlier one spends first; the Free
// French spend Britain's budget after Britain has taken its own share.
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
  // Ranked afresh rather than reusing the run's positions; index 0 is never read.
  int positions[PRIORITY_ENTRIES] = {};
  int count = objectives_by_precedence(side, positions);
  for (int p = 1; p <= count; p++) {
    idle_tick();
    int o = positions[p];
    if (o == 0 || (side == SIDE_ALLIES && priority_table(side)[o].kind != PRIORITY_DEFEND)) continue;
    for (const contributor& c : order) {
      if (!nation_contributes(c.nation, o, side)) continue;
      // No level condition is passed, so each step runs until the payer's limit, the rule or the
      // pool gives out.
      for (int i = 0; i < c.count; i++) run_earmark_step(books, c.nation, o, c.categories[i], side);
    }
  }
}

// Whether the Allies may set an attack posture: enough enemy to be worth
// it, and the defender open to them or no Soviet unit yet swept in.
bool allied_attack_allowed(int o, const enemy_force_rec& enemy, int soviet) {
  // More than 6 enemy ground factors are needed; with exactly 6 the Allies never attack.
  return enemy.ground > 6 && (objective_open_to_side(objective_defender(o)) || soviet == 0);
}

// With 10 own air against 1 enemy air the bound is 9 / 3 = 3, so ground must exceed 3; when own
// air trails enemy air by 3 or more the bound is negative and even 0 ground passes.
bool attack_level_met(const priority_rec& r, const force_level_rec& levels, int block, int enemy_air) {
  const std::int32_t* l = levels.counts[block];
  int ground = r.infantry_factors + r.armor_factors + r.airborne_factors;
  int total = ground + r.air_factors;
  return l[LEVEL_INFANTRY] + l[LEVEL_ARMOR] + l[LEVEL_AIR] <= total && l[LEVEL_INFANTRY] > 0 &&
         ground > (r.air_factors - enemy_air) / 3;
}

// Every ranked objective takes the free units of its area, and the posture
// its forces now support; a posture is only ever raised here.
void set_postures(const allocation_run& run, const enemy_force_rec* enemy, int soviet) {
  for (int p = 1; p <= run.count; p++) {
    int o = run.positions[p];
    if (o == 0) continue;
    idle_tick();
    major_flags flags;
    assign_units_in_objective_area(run.side, o, flags, 0);
    // Once any objective sweeps in a Soviet unit, soviet stays 1 for every later objective.
    if (flags.ussr) soviet = 1;
    priority_rec& r = priority_table(run.side)[o];
    const force_level_rec& l = run.levels[o];
    bool allies = run.side == SIDE_ALLIES;
    bool may_attack = !allies || allied_attack_allowed(o, enemy[o], soviet);
    // Best attack is tried first; the normal-attack test below never replaces it.
    if (may_attack && attack_level_met(r, l, LEVEL_BA, enemy[o].air)) r.posture = POSTURE_BEST_ATTACK;
    if (may_attack && attack_level_met(r, l, LEVEL_NA, enemy[o].air) && r.posture != POSTURE_BEST_ATTACK)
      r.posture = POSTURE_NORMAL_ATTACK;
    bool attack = r.posture == POSTURE_BEST_ATTACK || r.posture == POSTURE_NORMAL_ATTACK;
    // t sums the combat factors; d adds replacements, and only the defence tests read d.
    int t = r.infantry_factors + r.armor_factors + r.airborne_factors + r.air_factors;
    int d = t + r.replacement_factors;
    const std::int32_t* nd = l.counts[LEVEL_ND];
    // With d 11, ND infantry 6 and air 3 (9 <= 11), and MD infantry 8 (11 > 8), normal defence is
    // set unless an attack posture already holds.
    if (nd[LEVEL_INFANTRY] + nd[LEVEL_AIR] <= d && d > l.counts[LEVEL_MD][LEVEL_INFANTRY] && nd[LEVEL_INFANTRY] > 0 &&
        !attack)
      r.posture = POSTURE_NORMAL_DEFENSE;
    // Any objective with factors but still no posture gets at least minimum defence.
    if (d > 0 && r.posture == POSTURE_NONE) r.posture = POSTURE_MINIMUM_DEFENSE;
  }
}

// The side's free units that serve no objective, outside column 50 and
// row 39, are counted as strays in entry 0.
void tally_stray_units(int side) {
  major_flags flags;
  for (int x = 0; x < MAP_COLUMNS - 1; x++)
    for (int y = 0; y < MAP_ROWS - 1; y++) assign_all_hex_units(x, y, 0, side, flags, 0);
}

void run_sweeps(const allocation_run& run) {
  // Sweep 1 runs before sweep 0; each pass is handed the sweep to choose which priorities it
  // serves.
  for (int sweep : {1, 0}) {
    assign_minimum_defense(run, sweep);
    if (sweep == 1)
      for (int p = 1; p <= run.count; p++) {
        // Only in the first sweep, after minimum defence has taken units, are units facing the
        // enemy assigned, objective by objective from the top.
        idle_tick();
        if (run.positions[p]) assign_units_facing_enemy(run.side, run.positions[p]);
      }
    assign_units_on_hand(run, sweep);
    buy_minimum_defense(run, sweep);
    buy_minimum_defense(run, sweep);
    buy_normal_attack(run, sweep);
    buy_best_attack(run, sweep);
    buy_normal_defense(run, sweep);
  }
}

void allocate(int side, allocation_state& books, const enemy_force_rec* enemy, const force_level_rec* levels) {
  start_allocation(side, books);
  int positions[PRIORITY_ENTRIES] = {};
  int count = objectives_by_precedence(side, positions);
  allocation_run run{side, books, levels, positions, count};
  // Fixed fleets are booked before the sweeps, so their 27 BRPs are already spent when the passes
  // start.
  if (side == SIDE_ALLIES) allied_fixed_fleets(books);
  // In 1944 Germany's armour and airborne on its own hexes defend it first.
  if (side == SIDE_AXIS && scenario == SCENARIO_1944) {
    // The limit is the minimum-defence infantry level of the force-level entry indexed by
    // Germany's nation number.
    int limit = levels[NATION_GERMANY].counts[LEVEL_MD][LEVEL_INFANTRY];
    assign_units_on_mops(SIDE_AXIS, NATION_GERMANY, limit, NATION_GERMANY, CATEGORY_ARMOR);
    assign_units_on_mops(SIDE_AXIS, NATION_GERMANY, limit, NATION_GERMANY, CATEGORY_AIRBORNE);
  }
  run_sweeps(run);
  if (side == SIDE_AXIS)
    earmark_remaining_budget(books, side, axis_remaining);
  else
    earmark_remaining_budget(books, side, allied_remaining);
  // The Allies start the Soviet flag from the USSR's spent BRPs, so any Soviet purchase already
  // allows an attack; the Axis start from 0.
  set_postures(run, enemy, side == SIDE_ALLIES ? books.spent[NATION_USSR] : 0);
  tally_stray_units(side);
}

void plan_builds(int side) {
  if (side == SIDE_AXIS)
    axis_rank_priorities();
  else
    allied_rank_priorities();
  // Goals, assignments and pool earmarks are all cleared before allocation, so earmarking finds
  // counters whose goal is 0 again.
  clear_unit_goals(side);
  if (side == SIDE_AXIS)
    axis_clear_assignments();
  else
    allied_clear_assignments();
  clear_pool_earmarks();
  if (side == SIDE_AXIS) axis_set_italian_air_operators();
  enemy_force_rec enemy[FORCE_ENTRIES];
  force_level_rec levels[FORCE_ENTRIES];
  measure_side_forces(side, enemy, levels);
  allocation_state books;
  if (side == SIDE_AXIS)
    axis_allocate_forces(books, enemy, levels);
  else
    allied_allocate_forces(books, enemy, levels);
}

}  // namespace

void allied_allocate_forces(allocation_state& books, const enemy_force_rec* enemy, const force_level_rec* levels) {
  allocate(SIDE_ALLIES, books, enemy, levels);
}

void axis_allocate_forces(allocation_state& books, const enemy_force_rec* enemy, const force_level_rec* levels) {
  allocate(SIDE_AXIS, books, enemy, levels);
}

void allied_plan_builds() { plan_builds(SIDE_ALLIES); }
void axis_plan_builds() { plan_builds(SIDE_AXIS); }

void axis_set_italian_air_operators() {
  if (relation_nibble(NATION_GERMANY, NATION_ITALY) != REL_ALLIED || nation_conquered(NATION_GERMANY) ||
      nation_conquered(NATION_ITALY))
    return;
  for (int x = 1; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_AIR && u->nationality == NATION_ITALY)
          u->controller = static_cast<std::uint8_t>(is_north_africa_west(x, y) ? NATION_ITALY : NATION_GERMANY);
}
