// The attack formulas with their single-precision constants, and the
// raising and fixed levels of each side.
#include <gtest/gtest.h>

#include "ai_planner/objectives/force_levels.h"
#include "ai_planner/priorities/priorities.h"
#include "model/rules/map_tallies.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/synthetic_world.h"

namespace {

// Each row gives G and A and the three BA and NA counts expected. The results truncate: G 100
// gives NA 66 and 33. An A of 5 adds 5 to the third count only (50 to 55, 33 to 38). G 0 gives
// zeros even when there is air.
TEST(AttackLevels, FormulaAndSmallTable) {
  struct row {
    int g, a;
    int ba[3], na[3];
  };
  const row rows[] = {
      {11, 0, {14, 10, 7}, {9, 7, 4}},         {20, 0, {24, 18, 12}, {16, 12, 8}},
      {100, 0, {100, 75, 50}, {66, 50, 33}},   {1000, 0, {666, 500, 333}, {444, 333, 222}},
      {100, 5, {100, 75, 55}, {66, 50, 38}},   {3, 2, {14, 0, 8}, {12, 0, 6}},
      {4, 0, {10, 8, 6}, {9, 7, 4}},           {10, 0, {14, 10, 6}, {9, 7, 4}},
      {0, 5, {0, 0, 0}, {0, 0, 0}},
  };
  for (const row& r : rows) {
    // Both arrays start at zero, so a count the functions leave unwritten reads as 0 rather than
    // as garbage.
    int ba[3] = {}, na[3] = {};
    best_attack_levels(r.g, r.a, ba[0], ba[1], ba[2]);
    normal_attack_levels(r.g, r.a, na[0], na[1], na[2]);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ba[i], r.ba[i]) << "G " << r.g << " A " << r.a << " BA count " << i;
      EXPECT_EQ(na[i], r.na[i]) << "G " << r.g << " A " << r.a << " NA count " << i;
    }
  }
}

// Leaves a side ranking one objective at precedence 1 with the given kind and a count of 1, so the
// levels are worked out for that objective alone.
void rank_only(int side, int objective, int kind) {
  for (int k = 0; k < PRIORITY_ENTRIES; ++k) priority_table(side)[k] = priority_rec{};
  priority_table(side)[objective].precedence = 1;
  priority_table(side)[objective].kind = kind;
  priority_count(side) = 1;
}

TEST(ForceLevels, RaisingAndFixedLevelsBySide) {
  synthetic_world w;
  w.standard_alignments();
  phasing_side = SIDE_ALLIES;
  // The first field of an enemy record holds ground factors and the second air, as the rows below
  // use them: {0, 5} is air only.
  enemy_force_rec enemy[FORCE_ENTRIES] = {};
  force_level_rec levels[FORCE_ENTRIES] = {};

  // Air only at an aligned objective: the attack air levels take ND air.
  rank_only(SIDE_ALLIES, NATION_GERMANY, PRIORITY_CONQUER);
  enemy[NATION_GERMANY] = {0, 5};
  allied_compute_force_levels(enemy, levels);
  EXPECT_EQ(levels[NATION_GERMANY].counts[LEVEL_BA][LEVEL_AIR], 5);
  EXPECT_EQ(levels[NATION_GERMANY].counts[LEVEL_NA][LEVEL_AIR], 5);
  EXPECT_EQ(levels[NATION_GERMANY].counts[LEVEL_BA][LEVEL_INFANTRY], 6 + 0) << "Germany's minimum defence 6";

  // Axis raising: NA 9 + 7 against ND 20 becomes infantry 13.
  rank_only(SIDE_AXIS, NATION_BRITAIN, PRIORITY_CONQUER);
  phasing_side = SIDE_AXIS;
  turn_number = 5;
  // Every sea is zeroed so that only the 66 Atlantic factors feed Britain's ND.
  for (std::int32_t& f : fleet_factors_by_sea) f = 0;
  fleet_factors_by_sea[SEA_ATLANTIC] = 66;  // Allied fleets: Britain keeps 66 / 6 + 3 = 14
  enemy[NATION_BRITAIN] = {6, 0};  // NA 9 + 7; ND = 6 + 14 = 20
  axis_compute_force_levels(enemy, levels);
  const auto& c = levels[NATION_BRITAIN].counts;
  EXPECT_EQ(c[LEVEL_ND][LEVEL_INFANTRY], 20);
  EXPECT_EQ(c[LEVEL_NA][LEVEL_INFANTRY], 13);
  EXPECT_EQ(c[LEVEL_NA][LEVEL_ARMOR], 7);

  // A ranked neutral East Europe gets the Axis fixed levels, ND and MD 0;
  // unranked it gets nothing.
  rank_only(SIDE_AXIS, NATION_EAST_EUROPE, PRIORITY_CONQUER);
  enemy[NATION_EAST_EUROPE] = {0, 0};
  axis_compute_force_levels(enemy, levels);
  EXPECT_EQ(levels[NATION_EAST_EUROPE].counts[LEVEL_BA][LEVEL_INFANTRY], 30);
  EXPECT_EQ(levels[NATION_EAST_EUROPE].counts[LEVEL_NA][LEVEL_INFANTRY], 30);
  EXPECT_EQ(levels[NATION_EAST_EUROPE].counts[LEVEL_ND][LEVEL_INFANTRY], 0);
  // The same levels array is reused from the ranked call, so the 0 expected below shows that an
  // unranked nation's entry is overwritten, not left at 30.
  axis_priorities[NATION_EAST_EUROPE].precedence = 0;
  axis_priority_count = 0;
  axis_compute_force_levels(enemy, levels);
  EXPECT_EQ(levels[NATION_EAST_EUROPE].counts[LEVEL_BA][LEVEL_INFANTRY], 0);
}

}  // namespace
