// The turn strategy's opening rules and the acceptance of an attack: what
// the computer side commits and what it refuses to pay for.
#include <gtest/gtest.h>

#include "ai_planner/objectives/force_levels.h"
#include "ai_planner/plans/spending_limits.h"
#include "ai_planner/plans/turn_strategy.h"
#include "ai_planner/priorities/priorities.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/synthetic_world.h"

namespace {

void unrank_everything() {
  for (int k = 0; k < PRIORITY_ENTRIES; ++k) allied_priorities[k] = axis_priorities[k] = priority_rec{};
  allied_priority_count = axis_priority_count = 0;
}

void give_money(int nation, int brps) {
  nation_table[nation].brps = static_cast<std::int16_t>(brps);
  nation_table[nation].spending_limit = 500;
  ai_spending_limit[nation] = 500;
}

void plan_allies() {
  enemy_force_rec enemy[FORCE_ENTRIES];
  force_level_rec levels[FORCE_ENTRIES];
  allied_plan_strategy(enemy, levels);
}

TEST(AlliedOpeningRules, TheUsaAttacksInTheWestWithTwiceTheAxisGround) {
  struct row {
    int allied, axis;
    bool offensive;
  };
  for (const row& r : {row{11, 20, true}, row{10, 20, false}}) {
    synthetic_world w;
    w.standard_alignments();
    unrank_everything();
    scenario = SCENARIO_1942;
    turn_number = 14;
    for (int n : {NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_USSR}) give_money(n, 40);
    w.set_land_fronts(10, 10, FRONT_WEST);
    w.set_land_fronts(11, 10, FRONT_WEST);
    w.place(10, 10, KIND_GROUND, NATION_BRITAIN, r.allied);
    w.place(11, 10, KIND_GROUND, NATION_GERMANY, r.axis);
    plan_allies();
    EXPECT_EQ(side_front_options(SIDE_ALLIES)[NATION_USA][PLAN_FRONT_WEST] == OPTION_OFFENSIVE, r.offensive)
        << r.allied << " against " << r.axis;
  }
}

TEST(AlliedOpeningRules, TheUssrDeclaresOnGermanyOnceFranceHasFallen) {
  synthetic_world w;
  w.standard_alignments();
  unrank_everything();
  scenario = SCENARIO_1942;
  turn_number = 13;
  for (int n : {NATION_BRITAIN, NATION_USA}) give_money(n, 0);
  give_money(NATION_USSR, 35);
  w.set_status(NATION_FRANCE, STATUS_CONQUERED);
  nation_table[NATION_USSR].relation[NATION_GERMANY] = 0;
  nation_table[NATION_GERMANY].relation[NATION_USSR] = 0;
  plan_allies();
  EXPECT_EQ(allied_war_plan[0].declarer, NATION_USSR);
  EXPECT_EQ(allied_war_plan[0].target, NATION_GERMANY);
  EXPECT_EQ(allied_war_plan[1].declarer, 0);
  EXPECT_EQ(ai_spending_limit[NATION_USSR], 500 - 35);
}

TEST(AttackAcceptance, ADeclarationTheBudgetCannotPayIsRefused) {
  for (int budget : {9, 10}) {
    synthetic_world w;
    w.standard_alignments();
    unrank_everything();
    ai_spending_limit[NATION_FRANCE] = 50;
    allied_priorities[20].infantry_factors = 5;
    allied_priorities[20].precedence = 1;
    allied_priorities[20].kind = PRIORITY_CONQUER;
    allied_priority_count = 1;
    strategy_run run;
    run.side = SIDE_ALLIES;
    run.budget[NATION_FRANCE] = budget;
    run.took_part[NATION_FRANCE] = 1;
    estimate_commitment_costs(run, 20);
    ASSERT_EQ(run.cost[NATION_FRANCE], 10) << "a declaration on a neutral";
    force_level_rec levels;
    levels.counts[LEVEL_BA][LEVEL_INFANTRY] = 3;
    EXPECT_EQ(attack_accepted(run, 20, POSTURE_BEST_ATTACK, enemy_force_rec{}, levels), budget >= 10)
        << "budget " << budget;
  }
}

}  // namespace
