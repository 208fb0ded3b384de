// The choices the computer's deployments make from the situation: nation
// 17's list, Germany's opening group, the threat order of a hex list and
// the landing objective once France and Britain have fallen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/setup/minor_deployments.h"
#include "ai_operations/setup/scripted_setup.h"
#include "ai_operations/setup/setup_lists.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/assignment/turn_assignment.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/synthetic_world.h"

namespace {

// The list name follows from the side, Gibraltar's controller and enemy units in Portugal or
// France. For the Axis, an enemy in Portugal gives N17_G&P and one in France gives N17_G&F. For
// the Allies, the name uses notG while Britain holds Gibraltar, but becomes N17_G&F once Germany
// holds it.
TEST(Minor17List, GibraltarPortugalAndFranceDecide) {
  struct row {
    int side;
    int gibraltar;  // controller of (4,26)
    bool enemy_in_portugal, enemy_in_france;
    const char* expected;
  };
  const row rows[] = {
      {SIDE_AXIS, NATION_BRITAIN, true, false, "N17_G&P"},
      {SIDE_AXIS, NATION_BRITAIN, false, true, "N17_G&F"},
      {SIDE_AXIS, NATION_BRITAIN, false, false, "N17_G"},
      {SIDE_ALLIES, NATION_BRITAIN, true, true, "N17_notG&P"},
      {SIDE_ALLIES, NATION_GERMANY, false, true, "N17_G&F"},
      {SIDE_ALLIES, NATION_BRITAIN, false, true, "N17_notG&F"},
      {SIDE_ALLIES, NATION_BRITAIN, false, false, "N17_notG"},
  };
  for (const row& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    w.set_hex(4, 26, NATION_BRITAIN, r.gibraltar);
    // The enemy is a nation of the other side: Britain against the Axis, Germany against the
    // Allies.
    const int enemy = r.side == SIDE_AXIS ? NATION_BRITAIN : NATION_GERMANY;
    w.set_hex(3, 19, 24, 24);
    w.set_hex(13, 14, NATION_FRANCE, NATION_FRANCE);
    if (r.enemy_in_portugal) w.place(3, 19, KIND_GROUND, enemy, 3);
    if (r.enemy_in_france) w.place(13, 14, KIND_GROUND, enemy, 3);
    EXPECT_EQ(std::string(minor_17_list(r.side)), r.expected)
        << "side " << r.side << " Gibraltar " << r.gibraltar << " P " << r.enemy_in_portugal << " F "
        << r.enemy_in_france;
    bool listed = false;
    // The chosen name is also looked up among the loaded setup lists, with when "play" and nation
    // 17, so a name with no matching list fails here.
    for (const setup_list& l : setup_lists()) listed |= l.when == "play" && l.nation == 17 && l.name == r.expected;
    EXPECT_TRUE(listed) << r.expected << " is a list of the compiled deployment file";
  }
}

// In these rows the group is A only with all three routes, C with the first and third but not the
// second, and B in every other case.
TEST(GermanyOpeningGroup, ByTheRoutesFound) {
  struct row {
    bool r1, r2, r3;
    char group;
  };
  const row rows[] = {{true, true, true, 'A'},   {true, false, true, 'C'}, {false, false, true, 'B'},
                      {true, true, false, 'B'},  {true, false, false, 'B'}, {false, false, false, 'B'}};
  for (const row& r : rows) EXPECT_EQ(germany_opening_group(r.r1, r.r2, r.r3), r.group) << r.r1 << r.r2 << r.r3;
}

// Worked through: entry 0 at x 2 stays first. Entries 1 to 6 sort by ascending weight and keep
// their order on ties, so the zero weights 10, 18 and 30 come first, then 22 and 26 with weight 3,
// and 14 with weight 7 comes last.
TEST(OrderHexesByThreat, RunsOfSixSortedStably) {
  synthetic_world w;
  w.standard_alignments();
  // Entry 0 stays; entries 1..6 weigh 0, 7, 0, 3, 3, 0 (enemy hexes weigh
  // their ground factors plus the covered hexsides, here none: open land,
  // no friends next to them).
  const int xs[7] = {2, 10, 14, 18, 22, 26, 30};
  const int weights[7] = {9, 0, 7, 0, 3, 3, 0};
  auto list = std::make_unique<candidate_hex_list>();
  for (int i = 0; i < 7; ++i) {
    // A weighted hex is German-held and holds that many German ground factors; a hex of weight 0
    // is French-held and empty.
    w.set_hex(xs[i], 20, NATION_GERMANY, weights[i] ? NATION_GERMANY : NATION_FRANCE);
    if (weights[i]) w.place(xs[i], 20, KIND_GROUND, NATION_GERMANY, weights[i]);
    list->add(xs[i], 20);
  }
  ai_order_hexes_by_threat(*list, SIDE_ALLIES);
  const int expected[7] = {2, 10, 18, 30, 22, 26, 14};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(list->x[i], expected[i]) << "entry " << i;
}

// With every candidate empty, the first candidate, Germany, is picked. With 12 German factors at
// (18,10), the empty (13,11) is lighter and France is picked.
TEST(LandingObjective, TheLightestCandidateBelowAThousand) {
  struct row {
    const char* what;
    int factors_at_18_10;
    int expected;
  };
  for (const row& r : {row{"every candidate empty: the first", 0, NATION_GERMANY},
                       row{"(18,10) defended, (13,11) empty", 12, NATION_FRANCE}}) {
    synthetic_world w;
    w.standard_alignments();
    phasing_side = SIDE_ALLIES;
    w.set_hex(18, 10, NATION_GERMANY, NATION_GERMANY);
    if (r.factors_at_18_10) w.place(18, 10, KIND_GROUND, NATION_GERMANY, r.factors_at_18_10);
    // The flag is set to 1 before the pick and checked after it, so the defence lookups must leave
    // it as they found it.
    attack_across_water = 1;
    EXPECT_EQ(allied_pick_landing_objective(), r.expected) << r.what;
    EXPECT_EQ(attack_across_water, 1) << "the combat flag survives the defence lookups";
  }
}

}  // namespace
