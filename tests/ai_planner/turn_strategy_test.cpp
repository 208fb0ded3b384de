// The turn strategy's opening rules and the acceptance of an attack: what
// the computer side commits and what it refuses to pay for.
#include <gtest/gtest.h>

#include "ai_planner/assignment/turn_assignment.h"
#include "ai_planner/objectives/force_levels.h"
#include "ai_planner/objectives/offensive_tests.h"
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

// Britain opens a Mediterranean offensive from turn 12, the USA a Western one
// from turn 14, each once twice the Allied ground on that front outweighs the
// Axis ground there.
TEST(AlliedOpeningRules, AnOffensiveNeedsTwiceTheAxisGroundOnItsFront) {
  struct row {
    unsigned front;
    int plan_front, nation, turn;
    int allied, axis;
    bool offensive;
  } rows[] = {
      {FRONT_WEST, PLAN_FRONT_WEST, NATION_USA, 14, 11, 20, true},
      {FRONT_WEST, PLAN_FRONT_WEST, NATION_USA, 14, 10, 20, false},
      {FRONT_MED, PLAN_FRONT_MED, NATION_BRITAIN, 12, 11, 20, true},
      {FRONT_MED, PLAN_FRONT_MED, NATION_BRITAIN, 12, 10, 20, false},
      {FRONT_MED, PLAN_FRONT_MED, NATION_BRITAIN, 11, 11, 20, false},
  };
  for (const row& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    unrank_everything();
    scenario = SCENARIO_1942;
    turn_number = r.turn;
    for (int n : {NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_USSR}) give_money(n, 40);
    w.set_land_fronts(10, 10, r.front);
    w.set_land_fronts(11, 10, r.front);
    w.place(10, 10, KIND_GROUND, NATION_BRITAIN, r.allied);
    w.place(11, 10, KIND_GROUND, NATION_GERMANY, r.axis);
    plan_allies();
    EXPECT_EQ(side_front_options(SIDE_ALLIES)[r.nation][r.plan_front] == OPTION_OFFENSIVE, r.offensive)
        << "nation " << r.nation << " on turn " << r.turn << ": " << r.allied << " against " << r.axis;
  }
}

// In the 1939 scenario Britain takes a Mediterranean offensive from turn 12
// whatever stands on that front; in the other scenarios only by the ground.
TEST(AlliedOpeningRules, In1939BritainAttacksInTheMediterraneanFromTurn12) {
  const struct {
    int scenario, turn;
    bool offensive;
  } rows[] = {{SCENARIO_1939, 12, true}, {SCENARIO_1939, 11, false}, {SCENARIO_1942, 12, false}};
  for (const auto& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    unrank_everything();
    scenario = r.scenario;
    turn_number = r.turn;
    for (int n : {NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_USSR}) give_money(n, 40);
    plan_allies();
    EXPECT_EQ(side_front_options(SIDE_ALLIES)[NATION_BRITAIN][PLAN_FRONT_MED] == OPTION_OFFENSIVE, r.offensive)
        << "scenario " << r.scenario << " on turn " << r.turn;
  }
}

// With France and Britain fallen and no Allied port left in the west, the
// Allies' forces in the US Box all aim at the landing the planner picks,
// which it means to attack at its best; while Britain stands they do not.
TEST(AlliedClosingRules, WithTheWestLostTheUsBoxForcesAimAtTheLanding) {
  for (const bool britain_fallen : {true, false}) {
    SCOPED_TRACE(britain_fallen ? "Britain fallen" : "Britain standing");
    synthetic_world w;
    w.standard_alignments();
    unrank_everything();
    scenario = SCENARIO_1942;
    turn_number = 14;
    for (int n : {NATION_USA, NATION_USSR}) give_money(n, 40);
    w.set_status(NATION_FRANCE, STATUS_CONQUERED);
    if (britain_fallen) w.set_status(NATION_BRITAIN, STATUS_CONQUERED);
    for (int y = 0; y <= 5; ++y) w.set_hex(0, y, NATION_USA, NATION_USA);
    stack_rec* in_box[] = {w.place(0, 1, KIND_GROUND, NATION_USA, 4), w.place(0, 3, KIND_AIR, NATION_USA, 2)};
    const int landing = allied_pick_landing_objective();
    plan_allies();
    for (const stack_rec* u : in_box) EXPECT_EQ(u->allied_goal == landing, britain_fallen) << "kind " << u->kind;
    EXPECT_EQ(allied_priorities[landing].posture == POSTURE_BEST_ATTACK, britain_fallen);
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

// France, with 5 infantry factors assigned, weighs an attack on neutral 20
// whose declaration costs 10 BRPs.
strategy_run france_weighs_objective_20(synthetic_world& w, int budget) {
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
  return run;
}

TEST(AttackAcceptance, ADeclarationTheBudgetCannotPayIsRefused) {
  for (int budget : {9, 10}) {
    synthetic_world w;
    strategy_run run = france_weighs_objective_20(w, budget);
    ASSERT_EQ(run.cost[NATION_FRANCE], 10) << "a declaration on a neutral";
    force_level_rec levels;
    levels.counts[LEVEL_BA][LEVEL_INFANTRY] = 3;
    EXPECT_EQ(attack_accepted(run, 20, POSTURE_BEST_ATTACK, enemy_force_rec{}, levels), budget >= 10)
        << "budget " << budget;
  }
}

// The strength report counts each weighing under the reason that decided
// it, and keeps the figures of the first normal attack weighed.
TEST(AttackAcceptance, EachWeighingIsCountedUnderWhatDecidedIt) {
  struct weighing {
    int budget, infantry_level, posture;
    offensive_verdict verdict;
  };
  const weighing cases[] = {
      {10, 6, POSTURE_NORMAL_ATTACK, REFUSED_LEVEL},   // 5 factors assigned, 6 needed
      {9, 3, POSTURE_NORMAL_ATTACK, REFUSED_BUDGET},   // the declaration costs 10
      {10, 3, POSTURE_BEST_ATTACK, OFFENSIVE_TAKEN},
      {10, 3, POSTURE_NORMAL_ATTACK, OFFENSIVE_TAKEN},
  };
  offensive_tests[SIDE_ALLIES - 1][20] = offensive_test_rec{};
  for (const weighing& c : cases) {
    synthetic_world w;
    turn_number = 7;
    strategy_run run = france_weighs_objective_20(w, c.budget);
    force_level_rec levels;
    levels.counts[c.posture == POSTURE_BEST_ATTACK ? LEVEL_BA : LEVEL_NA][LEVEL_INFANTRY] = c.infantry_level;
    enemy_force_rec enemy;
    enemy.ground = 8;
    attack_accepted(run, 20, c.posture, enemy, levels);
  }
  const offensive_test_rec& r = offensive_tests[SIDE_ALLIES - 1][20];
  EXPECT_EQ(r.tests[0], 1);
  EXPECT_EQ(r.verdicts[0][OFFENSIVE_TAKEN], 1);
  EXPECT_EQ(r.tests[1], 3);
  EXPECT_EQ(r.verdicts[1][REFUSED_LEVEL], 1);
  EXPECT_EQ(r.verdicts[1][REFUSED_BUDGET], 1);
  EXPECT_EQ(r.verdicts[1][OFFENSIVE_TAKEN], 1);
  EXPECT_EQ(r.first_turn, 7);
  EXPECT_EQ(r.first_enemy_ground, 8);
  EXPECT_EQ(r.first_level, 6);
  EXPECT_EQ(r.first_assigned, 5);
  EXPECT_EQ(offensive_tests[SIDE_AXIS - 1][20].tests[1], 0) << "the Allied weighings are not the Axis's";
}

}  // namespace
