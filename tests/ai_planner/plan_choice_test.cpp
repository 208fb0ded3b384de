// The computer player's plans and the BRPs it may spend per player turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai_planner/plans/plan_choice.h"
#include "ai_planner/plans/spending_limits.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/synthetic_world.h"

namespace {

// The share depends on the turn: turn 4 gives a quarter (45/4=11.25, so 11), turn 5 a third (15),
// turn 6 a half (22.5, so 22) and turn 7 all of it, cut to the cap of 30. The USSR spends
// everything while it has fewer than 50 ground factors on the map, and at 50 it takes a quarter of
// 80, which is 20.
TEST(SpendingLimit, SeasonShareOfTheTreasuryWithinTheCap) {
  struct row {
    int nation, turn, brps, cap, limit;
    int soviet_factors_on_map = 0;
  } rows[] = {
      {NATION_GERMANY, 4, 45, 40, 11},  // Spring: a quarter
      {NATION_GERMANY, 5, 45, 90, 15},  // Summer: a third
      {NATION_GERMANY, 6, 45, 90, 22},  // Fall: a half
      {NATION_GERMANY, 7, 45, 30, 30},  // Winter: all, within the cap
      {NATION_USSR, 4, 80, 90, 80},     // a USSR without an army spends all
      {NATION_USSR, 4, 80, 90, 80, 49},  // and so with fewer than 50 factors on the map
      {NATION_USSR, 4, 80, 90, 20, 50},  // 50: a quarter in Spring as for anyone
  };
  for (const row& r : rows) {
    synthetic_world w;
    // Stacks of at most 7 factors go along row 10 from x=20. 49 factors make seven full stacks,
    // and 50 make seven full stacks and one of a single factor.
    for (int x = 20, left = r.soviet_factors_on_map; left > 0; x++, left -= 7)
      w.place(x, 10, KIND_GROUND, NATION_USSR, std::min(left, 7));
    turn_number = r.turn;
    nation_table[r.nation].brps = static_cast<std::int16_t>(r.brps);
    nation_table[r.nation].spending_limit = static_cast<std::int16_t>(r.cap);
    compute_spending_limit(r.nation);
    EXPECT_EQ(ai_spending_limit[r.nation], r.limit) << r.nation << " turn " << r.turn;
  }
}

// The -1 marks limits the update left untouched. On turn 10 France gets half its 40, but the USA
// and the Axis are not set. On turn 12 the USA gets a quarter of its 40.
TEST(SpendingLimit, OnlyThePhasingSideAndTheUsaFromTurn12) {
  synthetic_world w;
  w.standard_alignments();
  current_mode = MODE_MOVEMENT;
  for (int n = 1; n <= 6; ++n) {
    nation_table[n].brps = 40;
    nation_table[n].spending_limit = 99;
    ai_spending_limit[n] = -1;
  }
  phasing_side = SIDE_ALLIES;
  turn_number = 10;
  update_spending_limits();
  EXPECT_EQ(ai_spending_limit[NATION_FRANCE], 20);
  EXPECT_EQ(ai_spending_limit[NATION_USA], -1) << "the USA before turn 12";
  EXPECT_EQ(ai_spending_limit[NATION_GERMANY], -1) << "not the phasing side";
  turn_number = 12;
  update_spending_limits();
  EXPECT_EQ(ai_spending_limit[NATION_USA], 10);
}

// The state of the war a plan is chosen from.
struct war_state {
  // Rows fill these fields by position, so their order is what the brace lists in the cascade
  // tables follow.
  int scenario, turn;
  bool france_fallen = false, britain_fallen = false, ussr_fallen = false;
  int moscow_controller = NATION_USSR;
  int ussr_brps = 150;
  bool siberian_transfer = false;
};

// Both sides are made computer players, because a person's side keeps its plan. Hex (29,3) is
// Leningrad and (34,7) is Moscow, with the controller the row chooses.
void shape(synthetic_world& w, const war_state& s) {
  w.standard_alignments();
  scenario = s.scenario;
  turn_number = s.turn;
  allied_computer_mode = axis_computer_mode = COMPUTER_MODE_HIGH;
  free_siberian_transfer = s.siberian_transfer ? 1 : 0;
  w.set_hex(4, 26, NATION_BRITAIN, NATION_BRITAIN);
  w.set_hex(29, 3, NATION_USSR, NATION_USSR);
  w.set_hex(34, 7, NATION_USSR, s.moscow_controller);
  nation_table[NATION_USSR].brps = static_cast<std::int16_t>(s.ussr_brps);
  if (s.france_fallen) w.set_status(NATION_FRANCE, STATUS_CONQUERED);
  if (s.britain_fallen) w.set_status(NATION_BRITAIN, STATUS_CONQUERED);
  if (s.ussr_fallen) w.set_status(NATION_USSR, STATUS_CONQUERED);
}

// Scenarios 1939, 1942 and 1944 fix the plan, with 1942 moving to plan 4 at turn 20. In the
// campaign, plan 2 becomes plan 1 when Moscow is German or the USSR has only 60 BRPs, and turn 20
// gives plan 4 regardless.
TEST(PlanChoice, AlliedPlanCascade) {
  struct row {
    war_state state;
    int plan;
    const char* why;
  } rows[] = {
      {{SCENARIO_1939, 8}, ALLIED_PLAN_1, "1939"},
      {{SCENARIO_1942, 19}, ALLIED_PLAN_2, "1942"},
      {{SCENARIO_1942, 20}, ALLIED_PLAN_4, "1942 from turn 20"},
      {{SCENARIO_1944, 21}, ALLIED_PLAN_4, "1944"},
      {{SCENARIO_CAMPAIGN, 14}, ALLIED_PLAN_2, "the war in the east under way"},
      {{SCENARIO_CAMPAIGN, 14, false, false, false, NATION_GERMANY}, ALLIED_PLAN_1, "Moscow lost overrides turn 12"},
      {{SCENARIO_CAMPAIGN, 14, false, false, false, NATION_USSR, 60}, ALLIED_PLAN_1, "a weak USSR"},
      {{SCENARIO_CAMPAIGN, 20, false, false, false, NATION_GERMANY}, ALLIED_PLAN_4, "turn 20 whatever holds"},
  };
  for (const row& r : rows) {
    synthetic_world w;
    shape(w, r.state);
    // allied_plan is reset every row so the result comes only from choose_allied_plan.
    allied_plan = ALLIED_PLAN_1;
    choose_allied_plan();
    EXPECT_EQ(allied_plan, r.plan) << r.why;
  }
}

// The Axis choice depends on the plan it starts from, as in the turn 2 row, which keeps plan 5
// though France has fallen. A starting plan of 0 becomes plan 5.
TEST(PlanChoice, AxisPlanCascade) {
  struct row {
    war_state state;
    int before, plan;
    const char* why;
  } rows[] = {
      {{SCENARIO_1939, 2, true}, AXIS_PLAN_5, AXIS_PLAN_5, "the opening turn changes nothing"},
      {{SCENARIO_1939, 9}, AXIS_PLAN_5, AXIS_PLAN_5, "1939 with France standing"},
      {{SCENARIO_1939, 9, true}, AXIS_PLAN_5, AXIS_PLAN_6, "1939 after France's fall"},
      {{SCENARIO_1942, 13}, AXIS_PLAN_3, AXIS_PLAN_1, "1942"},
      {{SCENARIO_1944, 21}, AXIS_PLAN_1, AXIS_PLAN_3, "1944"},
      {{SCENARIO_CAMPAIGN, 17}, AXIS_PLAN_5, AXIS_PLAN_2, "Leningrad Allied from turn 16"},
      {{SCENARIO_CAMPAIGN, 17, true, true}, AXIS_PLAN_5, AXIS_PLAN_3, "the same with Britain fallen"},
      {{SCENARIO_CAMPAIGN, 17, true, false, true}, AXIS_PLAN_5, AXIS_PLAN_5, "the USSR fallen"},
      {{SCENARIO_CAMPAIGN, 10, true}, AXIS_PLAN_5, AXIS_PLAN_6, "France fallen"},
      {{SCENARIO_CAMPAIGN, 10}, 0, AXIS_PLAN_5, "handed over after a person's set-up"},
      {{SCENARIO_CAMPAIGN, 12, true, false, false, NATION_USSR, 150, true}, AXIS_PLAN_6, AXIS_PLAN_2,
       "the Siberian troops free with Leningrad and Moscow Soviet, before turn 16"},
      {{SCENARIO_CAMPAIGN, 12, true, true, false, NATION_USSR, 150, true}, AXIS_PLAN_6, AXIS_PLAN_3,
       "the same with Britain fallen"},
      {{SCENARIO_CAMPAIGN, 12, true, false, false, NATION_GERMANY, 150, true}, AXIS_PLAN_6, AXIS_PLAN_6,
       "Moscow German: the transfer alone changes nothing"},
  };
  for (const row& r : rows) {
    synthetic_world w;
    shape(w, r.state);
    axis_plan = r.before;
    choose_axis_plan();
    EXPECT_EQ(axis_plan, r.plan) << r.why;
  }
}

// Both sides are played by people, so both plans stay 0.
TEST(PlanChoice, APersonsSideKeepsItsPlan) {
  synthetic_world w;
  shape(w, {SCENARIO_1942, 14});
  allied_computer_mode = axis_computer_mode = COMPUTER_MODE_HUMAN;
  allied_plan = axis_plan = 0;
  choose_allied_plan();
  choose_axis_plan();
  EXPECT_EQ(allied_plan, 0);
  EXPECT_EQ(axis_plan, 0);
}

}  // namespace
