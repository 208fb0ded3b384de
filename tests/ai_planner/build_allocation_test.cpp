// The build-phase allocation: the fixed fleet bookings, the guards of the
// earmark rules at their edges, the Allied attack postures held back by
// Soviet spending, the stray units and the operators of Italian air.
#include <gtest/gtest.h>

#include "ai_planner/builds/build_allocation.h"
#include "ai_planner/builds/earmark_rules.h"
#include "ai_planner/builds/pool_earmarks.h"
#include "ai_planner/objectives/force_levels.h"
#include "ai_planner/objectives/force_tallies.h"
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/plans/spending_limits.h"
#include "ai_planner/priorities/priorities.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/synthetic_world.h"

namespace {

// No ranked objective, so only the fixed steps earmark anything; a test that
// ranks some leaves none ranked behind it.
struct unranked_tables {
  // Clearing on entry means each test starts with no ranked objective, whatever an earlier test
  // left behind.
  unranked_tables() { clear(); }
  // The destructor clears again and puts turn_number back to 1, so the turn a test set does not
  // carry into the next test.
  ~unranked_tables() {
    clear();
    turn_number = 1;
  }
  // Resets the rank tables of both sides and both priority counts, and returns every Allied
  // priority record to its default, so no naval, infantry or air factors remain booked.
  static void clear() {
    clear_priority_ranks(SIDE_ALLIES);
    clear_priority_ranks(SIDE_AXIS);
    allied_priority_count = axis_priority_count = 0;
    for (priority_rec& p : allied_priorities) p = priority_rec{};
  }
};

// Sets a nation's BRPs, its spending limit and the planner's spending limit to the same amount
// with nothing spent; a later allocation that books B BRPs then leaves ai_spending_limit at brps -
// B.
void give_brps(int nation, int brps) {
  nation_rec& n = nation_table[nation];
  n.brps = n.spending_limit = static_cast<std::int16_t>(brps);
  n.brps_spent = 0;
  ai_spending_limit[nation] = brps;
}

// Britain with 60 BRPs and 18 naval factors to place books 27 BRPs for a 9-factor fleet on
// priority 2, leaving 60 - 27 = 33, even with no fleet counter in its pool.
TEST(BuildAllocation, TurnTwoBooksABritishFleetEvenWithNoneInThePool) {
  synthetic_world w;
  w.standard_alignments();
  unranked_tables tables;
  turn_number = 2;
  for (int m = NATION_FRANCE; m <= NATION_USSR; m++) give_brps(m, 60);
  nation_table[NATION_BRITAIN].naval_to_place = 18;
  allocation_state books;
  enemy_force_rec enemy[FORCE_ENTRIES];
  force_level_rec levels[FORCE_ENTRIES];
  allied_allocate_forces(books, enemy, levels);
  EXPECT_EQ(ai_spending_limit[NATION_BRITAIN], 60 - 27);
  EXPECT_EQ(books.spent[NATION_BRITAIN], 27);
  EXPECT_EQ(books.naval_copy[NATION_BRITAIN], 9);
  EXPECT_EQ(allied_priorities[2].naval_factors, 9);

  // The second run reuses the same books; Britain's BRPs and the priority's naval factors are
  // reset first, so the fleet now in pool slot 4 is booked afresh and must take goal 2.
  stack_rec* fleet = w.pool_unit(NATION_BRITAIN, 4, KIND_NAVAL, 9);
  give_brps(NATION_BRITAIN, 60);
  allied_priorities[2].naval_factors = 0;
  allied_allocate_forces(books, enemy, levels);
  EXPECT_EQ(fleet->allied_goal, 2) << "a free fleet carries the booking";
  EXPECT_EQ(allied_priorities[2].naval_factors, 9);
}

// From turn 12 the US books a fleet while its naval allowance holds one
// and its budget the 27 BRPs, whether or not the pool has a fleet.
TEST(BuildAllocation, UsFleetIsBookedFromTurnTwelveEvenWithNoneInThePool) {
  struct row {
    const char* what;
    int turn, naval_to_place, brps, booked;
  } const rows[] = {
      {"turn 12", 12, 9, 60, 27},
      {"turn 11: not yet", 11, 9, 60, 0},
      {"no fleet in the allowance", 12, 8, 60, 0},
      {"27 BRPs are enough", 12, 9, 27, 27},
      {"26 are not", 12, 9, 26, 0},
  };
  // Each row builds a fresh world; the other Allied majors always get 60 BRPs and only the US's
  // turn, allowance and budget vary.
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    synthetic_world w;
    w.standard_alignments();
    unranked_tables tables;
    turn_number = r.turn;
    for (int m = NATION_FRANCE; m <= NATION_USSR; m++) give_brps(m, 60);
    give_brps(NATION_USA, r.brps);
    nation_table[NATION_USA].naval_to_place = static_cast<std::uint8_t>(r.naval_to_place);
    allocation_state books;
    enemy_force_rec enemy[FORCE_ENTRIES];
    force_level_rec levels[FORCE_ENTRIES];
    allied_allocate_forces(books, enemy, levels);
    EXPECT_EQ(books.spent[NATION_USA], r.booked);
    // The limit drops by exactly what was booked: with 27 BRPs a booking of 27 leaves 0, while 26
    // books nothing and keeps 26.
    EXPECT_EQ(ai_spending_limit[NATION_USA], r.brps - r.booked);
    EXPECT_EQ(allied_priorities[2].naval_factors, r.booked ? 9 : 0);
  }
}

// Each row puts `counters` units of `factors` each in pool slot 3, runs one earmark step for the
// objective (5 unless given) and expects that many earmarked, with one value on each side of every
// threshold: a budget of 8 books one 4-factor German armour counter, 7 books none.
TEST(BuildAllocation, EarmarkGuardsAtTheirEdges) {
  struct row {
    const char* what;
    int nation, category, counters, factors, budget, ai_limit, expected;
    int objective = 5;
  } const rows[] = {
      {"British airborne: 9 <= 9", NATION_BRITAIN, CATEGORY_AIRBORNE, 2, 3, 9, 40, 1},
      {"British airborne: 8 is short", NATION_BRITAIN, CATEGORY_AIRBORNE, 2, 3, 8, 40, 0},
      {"US infantry only while spent + 3 < budget", NATION_USA, CATEGORY_INFANTRY, 4, 3, 9, 40, 2},
      {"US infantry with 10", NATION_USA, CATEGORY_INFANTRY, 4, 3, 10, 40, 3},
      {"nothing at a limit of 0", NATION_GERMANY, CATEGORY_INFANTRY, 4, 3, 40, 0, 0},
      {"nothing below 0", NATION_ITALY, CATEGORY_INFANTRY, 4, 1, 40, -5, 0},
      {"the limit runs out after the first", NATION_GERMANY, CATEGORY_INFANTRY, 4, 3, 40, 2, 1},
      {"German armour: room for 7 books nothing", NATION_GERMANY, CATEGORY_ARMOR, 2, 4, 7, 40, 0},
      {"German armour: room for 8 books a 4", NATION_GERMANY, CATEGORY_ARMOR, 2, 4, 8, 40, 1},
      {"German armour: room for 8 is no room for a 5", NATION_GERMANY, CATEGORY_ARMOR, 2, 5, 8, 40, 0},
      {"German armour: room for 10 books a 5", NATION_GERMANY, CATEGORY_ARMOR, 2, 5, 10, 40, 1},
      {"British replacements go to other objectives", NATION_BRITAIN, CATEGORY_REPLACEMENT, 2, 1, 10, 40, 2},
      {"British replacements never for Vichy France", NATION_BRITAIN, CATEGORY_REPLACEMENT, 2, 1, 10, 40, 0, 40},
      {"nor for France", NATION_BRITAIN, CATEGORY_REPLACEMENT, 2, 1, 10, 40, 0, 1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    synthetic_world w;
    // Nations numbered from Germany up are treated as Axis and mark axis_goal; the rest mark
    // allied_goal.
    int side = r.nation >= NATION_GERMANY ? SIDE_AXIS : SIDE_ALLIES;
    unranked_tables tables;
    turn_number = 12;
    for (int i = 0; i < r.counters; i++) w.pool_unit(r.nation, 3, KIND_GROUND, r.factors, r.category);
    allocation_state books;
    books.budget[r.nation] = r.budget;
    ai_spending_limit[r.nation] = r.ai_limit;
    // The step's returned count must match the pool units actually marked with the objective, so a
    // step that reports more than it marks fails the second check.
    EXPECT_EQ(run_earmark_step(books, r.nation, r.objective, r.category, side), r.expected);
    int marked = 0;
    for (stack_rec* u = nation_table[r.nation].pool[3]; u; u = u->next)
      marked += (side == SIDE_AXIS ? u->axis_goal : u->allied_goal) == r.objective;
    EXPECT_EQ(marked, r.expected);
  }
}

// The Allies take up an attack only where the defender is open to them or
// no Soviet force has come in. Whatever the USSR earmarked counts as a
// Soviet force come in, though no Soviet unit stands anywhere: Italy,
// ranked above the Soviet interior, is held back from attack as soon as the
// USSR buys one infantry counter for the interior's defence.
TEST(BuildAllocation, SovietSpendingHoldsBackAnAlliedAttackOnAClosedDefender) {
  // Italy's objective is indexed by Italy's own nation code, and the Soviet interior is objective
  // 3.
  constexpr int ITALY_OBJECTIVE = NATION_ITALY, SOVIET_INTERIOR = 3;
  struct row {
    const char* what;
    bool soviet_counter, ussr_may_declare;
    int ussr_spent, posture;
  } const rows[] = {
      {"nothing Soviet: the attack is taken up", false, false, 0, POSTURE_BEST_ATTACK},
      {"a Soviet counter bought for the interior holds it back", true, false, 1, POSTURE_MINIMUM_DEFENSE},
      {"a defender open to the Allies lets it through", true, true, 1, POSTURE_BEST_ATTACK},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    synthetic_world w;
    w.standard_alignments();
    unranked_tables tables;
    turn_number = 5;
    // ussr_may_dow_germany stays set across rows and is put back to 0 after the loop so later
    // tests see it unset.
    ussr_may_dow_germany = r.ussr_may_declare ? 1 : 0;
    for (int m = NATION_FRANCE; m <= NATION_USSR; m++) give_brps(m, 20);
    if (r.soviet_counter) w.pool_unit(NATION_USSR, 3, KIND_GROUND, 1);
    // Two ranked objectives: Italy, ranked 2, to conquer with 4 infantry factors, and the Soviet
    // interior, ranked 1, to defend.
    allied_priority_count = 2;
    allied_priorities[ITALY_OBJECTIVE] = {.precedence = 2, .kind = PRIORITY_CONQUER, .infantry_factors = 4};
    allied_priorities[SOVIET_INTERIOR] = {.precedence = 1, .kind = PRIORITY_DEFEND};
    int kx = 0, ky = 0;
    objective_key_hex(SOVIET_INTERIOR, kx, ky);
    w.set_land_fronts(kx, ky, FRONT_EAST);  // a front the USSR serves
    allocation_state books;
    enemy_force_rec enemy[FORCE_ENTRIES];
    force_level_rec levels[FORCE_ENTRIES];
    // Italy's defence is 7 ground factors and two infantry counters in each of the two level
    // blocks, the force the Allied attack is weighed against.
    enemy[ITALY_OBJECTIVE].ground = 7;
    for (int block : {LEVEL_BA, LEVEL_NA}) levels[ITALY_OBJECTIVE].counts[block][LEVEL_INFANTRY] = 2;
    allied_allocate_forces(books, enemy, levels);
    // The USSR spends 1 only in rows with its 1-factor pool counter; the posture checks depend on
    // that spending.
    EXPECT_EQ(books.spent[NATION_USSR], r.ussr_spent);
    EXPECT_EQ(allied_priorities[ITALY_OBJECTIVE].posture, r.posture);
  }
  ussr_may_dow_germany = 0;
}

// Only the 3-factor ground unit at (49, 5) and the 1-factor air unit at (10, 38) count toward
// priority 0; the units in column 50 and row 39 are left out.
TEST(BuildAllocation, StraysAreCountedOutsideColumnFiftyAndRowThirtyNine) {
  synthetic_world w;
  w.standard_alignments();
  unranked_tables tables;
  turn_number = 5;
  w.place(49, 5, KIND_GROUND, NATION_BRITAIN, 3);
  w.place(50, 6, KIND_GROUND, NATION_BRITAIN, 2);
  w.place(10, 39, KIND_GROUND, NATION_BRITAIN, 4);
  w.place(10, 38, KIND_AIR, NATION_BRITAIN, 1);
  allocation_state books;
  enemy_force_rec enemy[FORCE_ENTRIES];
  force_level_rec levels[FORCE_ENTRIES];
  allied_allocate_forces(books, enemy, levels);
  EXPECT_EQ(allied_priorities[0].infantry_factors, 3);
  EXPECT_EQ(allied_priorities[0].air_factors, 1);
}

// Italian air units get their controller reassigned: the unit already flown by Germany in western
// North Africa goes back to Italy, the column-0 unit stays Italian, and the units east of column
// 32 and at home pass to Germany.
TEST(BuildAllocation, ItalianAirIsFlownByGermanyOutsideWesternNorthAfricaButNotInColumnZero) {
  synthetic_world w;
  w.standard_alignments();
  w.set_hex(10, 30, 28, 28);  // western North Africa
  w.set_hex(33, 30, 28, 28);  // east of column 32
  stack_rec* edge = w.place(0, 10, KIND_AIR, NATION_ITALY, 1);
  stack_rec* libya = w.place(10, 30, KIND_AIR, NATION_ITALY, 1);
  stack_rec* east = w.place(33, 30, KIND_AIR, NATION_ITALY, 1);
  stack_rec* home = w.place(20, 24, KIND_AIR, NATION_ITALY, 1);
  libya->controller = NATION_GERMANY;
  axis_set_italian_air_operators();
  EXPECT_EQ(edge->controller, NATION_ITALY);
  EXPECT_EQ(libya->controller, NATION_ITALY);
  EXPECT_EQ(east->controller, NATION_GERMANY);
  EXPECT_EQ(home->controller, NATION_GERMANY);
}

}  // namespace
