// The planner's assignment and earmark primitives: limits taken whole, air
// held to half the limit, Italian air under German control, and the order
// in which force-pool counters are earmarked.
#include <gtest/gtest.h>

#include "ai_planner/assignment/unit_assignment.h"
#include "ai_planner/builds/pool_earmarks.h"
#include "ai_planner/objectives/force_tallies.h"
#include "ai_planner/priorities/priorities.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/synthetic_world.h"

namespace {

// Every entry of both sides' priority tables goes back to a default record, so the air tally read
// from Axis entry 7 starts afresh for each row.
void clear_tables() {
  for (int k = 0; k < PRIORITY_ENTRIES; ++k) allied_priorities[k] = axis_priorities[k] = priority_rec{};
}

TEST(AssignHexUnits, LimitsSumsAndTheNationsServed) {
  struct unit {
    int kind, nation, controller, factors, category;
  };
  // top_first names the hex's units from the top of the stack down, start is the running sum
  // handed in, and expected_air_tally is what Axis entry 7 must hold in air_factors after the
  // call.
  struct row {
    const char* what;
    std::vector<unit> top_first;
    int start, limit, nation, category;
    int expected_sum, expected_air_tally;
  };
  const row rows[] = {
      {"the unit that crosses the limit is taken whole",
       {{KIND_GROUND, 5, 5, 4, CATEGORY_INFANTRY}, {KIND_GROUND, 5, 5, 3, CATEGORY_INFANTRY}},
       8, 10, 5, CATEGORY_INFANTRY, 12, 0},
      {"at the limit nothing is taken", {{KIND_GROUND, 5, 5, 4, CATEGORY_INFANTRY}}, 10, 10, 5, CATEGORY_INFANTRY, 10, 0},
      {"air stops at half the limit",
       {{KIND_AIR, 5, 5, 3, 0}, {KIND_AIR, 5, 5, 3, 0}, {KIND_AIR, 5, 5, 3, 0}},
       0, 7, 5, PLAN_AIR, 3, 3},
      {"other categories and nations are left",
       {{KIND_GROUND, 5, 5, 2, CATEGORY_ARMOR}, {KIND_GROUND, 6, 6, 2, CATEGORY_INFANTRY}},
       0, 10, 5, CATEGORY_INFANTRY, 0, 0},
      {"Italian air under German control serves Germany", {{KIND_AIR, 6, 5, 5, 0}}, 0, 20, 5, PLAN_AIR, 5, 5},
      {"... and Italy", {{KIND_AIR, 6, 5, 5, 0}}, 0, 20, 6, PLAN_AIR, 5, 5},
      {"Italian air under Italian control does not serve Germany", {{KIND_AIR, 6, 6, 5, 0}}, 0, 20, 5, PLAN_AIR, 0, 0},
  };
  // Row one traced: start 8 is under limit 10, so the 4-factor unit is taken whole (sum 12), and
  // the 3-factor unit under it is left. In the air row, limit 7 gives half as 3, so one 3-factor
  // unit is taken and the other two are left.
  for (const row& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    clear_tables();
    // The units are placed in reverse of top_first, so the stack reads in the row's order.
    for (auto it = r.top_first.rbegin(); it != r.top_first.rend(); ++it) {
      stack_rec* u = w.place(10, 10, it->kind, it->nation, it->factors, it->category);
      // The controller is set apart from the nation, which lets the Italian-air rows test control
      // separately from ownership.
      u->controller = static_cast<std::uint8_t>(it->controller);
    }
    int sum = r.start;
    assign_hex_units(10, 10, 7, sum, r.nation, SIDE_AXIS, r.limit, r.category);
    EXPECT_EQ(sum, r.expected_sum) << r.what;
    EXPECT_EQ(axis_priorities[7].air_factors, r.expected_air_tally) << r.what;
    // Only factors of units tagged with objective 7 are summed, so the growth of sum must come
    // entirely from units the call marked.
    int tagged = 0;
    for (stack_rec* u = hex_at(10, 10).units; u; u = u->next) tagged += u->axis_goal == 7 ? u->type->factors : 0;
    EXPECT_EQ(tagged, r.expected_sum - r.start) << r.what << ": the units taken carry the objective";
  }
  clear_tables();
  int sum = 0;
  // Column 51 is off the grid, so the call returns 0 there.
  EXPECT_EQ(assign_hex_units(51, 0, 7, sum, 5, SIDE_AXIS, 10, 1), 0) << "off the grid";
}

// Each row puts a 1-factor and a 5-factor infantry counter in the pool. Only the USSR before turn
// 20 is expected to give 1; at turn 20, or for Britain, the result is 5.
TEST(EarmarkPoolCounter, TheUssrTakesItsWeakestFirstUntilTurnTwenty) {
  struct row {
    int turn, nation, most, expected;
  };
  const row rows[] = {{19, NATION_USSR, 5, 1}, {20, NATION_USSR, 5, 5}, {19, NATION_BRITAIN, 5, 5}};
  for (const row& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    turn_number = r.turn;
    w.pool_unit(r.nation, 3, KIND_GROUND, 1, CATEGORY_INFANTRY);
    w.pool_unit(r.nation, 4, KIND_GROUND, 5, CATEGORY_INFANTRY);
    EXPECT_EQ(earmark_pool_counter(r.nation, 9, CATEGORY_INFANTRY, SIDE_ALLIES, r.most), r.expected)
        << "turn " << r.turn << " nation " << r.nation;
  }
}

// A 5-factor fleet alone cannot meet PLAN_FLEET_9, so the first call gets 0. Once a 9-factor fleet
// is in the pool, it is earmarked for objective 2. Clearing the earmarks sets its allied_goal back
// to 0.
TEST(EarmarkPoolCounter, AFleetIsTakenAtTheFirstStrengthTried) {
  synthetic_world w;
  w.standard_alignments();
  turn_number = 5;
  w.pool_unit(NATION_BRITAIN, 9, KIND_NAVAL, 5);
  EXPECT_EQ(earmark_pool_counter(NATION_BRITAIN, 2, PLAN_FLEET_9, SIDE_ALLIES, 1), 0) << "no 9-factor fleet";
  stack_rec* nine = w.pool_unit(NATION_BRITAIN, 10, KIND_NAVAL, 9);
  EXPECT_EQ(earmark_pool_counter(NATION_BRITAIN, 2, PLAN_FLEET_9, SIDE_ALLIES, 3), 3);
  EXPECT_EQ(nine->allied_goal, 2);
  clear_pool_earmarks();
  EXPECT_EQ(nine->allied_goal, 0);
}

}  // namespace
