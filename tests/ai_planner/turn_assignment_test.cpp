// The turn assignment's attack step: which majors count as taking part in
// an attack, as the air offered to the objective decides it.
#include <gtest/gtest.h>

#include "ai_planner/assignment/turn_assignment.h"
#include "ai_planner/objectives/force_levels.h"
#include "ai_planner/plans/turn_strategy.h"
#include "ai_planner/priorities/priorities.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/synthetic_world.h"

namespace {

void rank_only(int side, int objective) {
  for (int k = 0; k < PRIORITY_ENTRIES; ++k) allied_priorities[k] = axis_priorities[k] = priority_rec{};
  priority_rec& p = priority_table(side)[objective];
  p.kind = PRIORITY_CONQUER;
  p.first_sweep = 1;
  p.precedence = 1;
  allied_priority_count = side == SIDE_ALLIES ? 1 : 0;
  axis_priority_count = side == SIDE_AXIS ? 1 : 0;
}

strategy_run first_sweep_of(int side, int objective) {
  enemy_force_rec enemy[FORCE_ENTRIES] = {};
  force_level_rec levels[FORCE_ENTRIES] = {};
  levels[objective].counts[LEVEL_BA][LEVEL_AIR] = 20;
  strategy_run run;
  run.side = side;
  run_first_sweep(run, enemy, levels);
  return run;
}

// The first contributors of each side (the Free French for the Allies,
// Vichy France and the Axis minors for the Axis) are judged by the air the
// objective holds once their own calls are done: air the majors add later
// counts for those majors only. (Each "alone does not" row has a row after
// it showing that the same air was taken.)
TEST(AttackAir, TheFirstGroupIsJudgedBeforeTheMajorsAddTheirAir) {
  struct row {
    const char* what;
    int side, objective, air_nation;
    int flag, expected;
  };
  const row rows[] = {
      {"Axis: Rumanian air makes Germany take part", SIDE_AXIS, 42, 16, NATION_GERMANY, 1},
      {"Axis: Italian air alone does not", SIDE_AXIS, 42, NATION_ITALY, NATION_GERMANY, 0},
      {"... but Italy takes part", SIDE_AXIS, 42, NATION_ITALY, NATION_ITALY, 1},
      {"Allies: Free French air makes Britain take part", SIDE_ALLIES, 41, NATION_FREE_FRENCH, NATION_BRITAIN, 1},
      {"Allies: American air alone does not", SIDE_ALLIES, 41, NATION_USA, NATION_BRITAIN, 0},
      {"... but the USA takes part", SIDE_ALLIES, 41, NATION_USA, NATION_USA, 1},
  };
  for (const row& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    w.set_order(16, ORDER_AXIS_MINOR);
    w.set_order(NATION_FREE_FRENCH, ORDER_ALLIED_MAJOR);
    turn_number = 12;
    // Objective 42 (key hex (34,7)) is Soviet, objective 41 ((29,3)) German;
    // both keys face the west and the Mediterranean, so every major serves.
    w.set_hex(34, 7, NATION_USSR, NATION_USSR);
    w.set_hex(29, 3, NATION_GERMANY, NATION_GERMANY);
    w.set_land_fronts(34, 7, FRONT_WEST | FRONT_MED);
    w.set_land_fronts(29, 3, FRONT_WEST | FRONT_MED);
    rank_only(r.side, r.objective);
    const int ax = r.objective == 42 ? 30 : 25, ay = r.objective == 42 ? 7 : 3;
    w.set_hex(ax, ay, r.air_nation, r.air_nation);
    w.place(ax, ay, KIND_AIR, r.air_nation, 3, 0);
    const strategy_run run = first_sweep_of(r.side, r.objective);
    EXPECT_EQ(run.took_part[r.flag], r.expected) << r.what;
  }
}

}  // namespace

namespace {

// The Allies keep nothing in defence of Vichy France once Germany occupies
// it, unless the USA is at war with Vichy.
TEST(VichyDefence, TheAlliesLetGoOfAGermanOccupiedVichyUnlessTheUsaFightsIt) {
  for (bool usa_at_war : {false, true}) {
    SCOPED_TRACE(usa_at_war);
    synthetic_world w;
    w.standard_alignments();
    w.set_order(NATION_VICHY, ORDER_AXIS_MINOR);
    nation_table[NATION_VICHY].occupier = NATION_GERMANY;
    if (usa_at_war) w.at_war(NATION_USA, NATION_VICHY);
    rank_only(SIDE_ALLIES, NATION_VICHY);
    priority_rec& p = allied_priorities[NATION_VICHY];
    p.posture = POSTURE_NORMAL_DEFENSE;
    p.infantry_factors = 6;
    first_sweep_of(SIDE_ALLIES, NATION_VICHY);
    EXPECT_EQ(p.infantry_factors, usa_at_war ? 6 : 0);
  }
}

}  // namespace
