// The side the computer player gives each objective.
#include <gtest/gtest.h>

#include "ai_planner/objectives/objectives.h"
#include "model/state/codes.h"
#include "tests/support/synthetic_world.h"

namespace {

// Side 1 is Allied, 2 is Axis and 0 is neither. Neutral 20 is counted on side 2 once it is at war
// with France, and on side 1 once it is also at war with Germany. A conquered nation follows its
// occupier, even a minor one. Objectives 0 and 99 lie outside the table and give 0.
TEST(ObjectiveSide, AlignmentWarsAndConquest) {
  synthetic_world w;
  w.standard_alignments();
  EXPECT_EQ(objective_side(NATION_FRANCE), 1);
  EXPECT_EQ(objective_side(NATION_GERMANY), 2);
  EXPECT_EQ(objective_side(20), 0) << "a neutral";
  EXPECT_EQ(objective_side(16), 2) << "an Axis minor";
  w.at_war(20, NATION_FRANCE);
  EXPECT_EQ(objective_side(20), 2);
  w.at_war(20, NATION_GERMANY);
  EXPECT_EQ(objective_side(20), 1) << "at war with both: war with the Axis wins";
  w.set_status(20, STATUS_CONQUERED);
  nation_table[20].occupier = NATION_ITALY;
  EXPECT_EQ(objective_side(20), 2) << "its conqueror's side";
  nation_table[20].occupier = 16;
  EXPECT_EQ(objective_side(20), 2) << "held by an Axis minor";
  EXPECT_EQ(objective_side(0), 0);
  EXPECT_EQ(objective_side(99), 0);
}

// Objectives 41 and 36 follow the controller of one hex each, the last argument to set_hex.
// Objective 3 instead looks at seven hexes.
TEST(ObjectiveSide, HexObjectivesFollowTheirKeyHex) {
  synthetic_world w;
  w.standard_alignments();
  w.set_hex(29, 3, NATION_USSR, NATION_GERMANY);
  EXPECT_EQ(objective_side(41), 2);
  w.set_hex(19, 32, NATION_BRITAIN, NATION_BRITAIN);
  EXPECT_EQ(objective_side(36), 1);
  // The seven hexes objective 3 looks at. All seven German-controlled give side 2, and the mix set
  // below gives side 1.
  const int xs[7] = {31, 34, 33, 39, 42, 37, 42}, ys[7] = {9, 14, 16, 13, 17, 20, 20};
  for (int i = 0; i < 7; ++i) w.set_hex(xs[i], ys[i], NATION_USSR, NATION_GERMANY);
  EXPECT_EQ(objective_side(3), 2);
  // Orders 2, 2, 1, 1, 1, 0, 0 add up to 7 as well: the sum alone decides.
  w.set_hex(xs[2], ys[2], NATION_USSR, NATION_USSR);
  w.set_hex(xs[3], ys[3], NATION_USSR, NATION_USSR);
  w.set_hex(xs[4], ys[4], NATION_USSR, NATION_USSR);
  w.set_hex(xs[5], ys[5], NATION_USSR, 20);
  w.set_hex(xs[6], ys[6], NATION_USSR, 20);
  EXPECT_EQ(objective_side(3), 1);
}

}  // namespace

namespace {

// objective_key_hex writes through x and y. x and y start at 0, so the -1 expected for objectives
// 0 and 43 proves that the call wrote a no-hex value rather than leaving them untouched.
TEST(ObjectiveKeyHex, CapitalsAndFixedHexes) {
  struct row {
    int objective, x, y;
  } rows[] = {{24, 2, 21}, {3, 36, 15}, {1, 13, 14}, {40, 12, 17}, {41, 29, 3}, {0, -1, -1}, {43, -1, -1}};
  for (const row& r : rows) {
    int x = 0, y = 0;
    objective_key_hex(r.objective, x, y);
    EXPECT_EQ(x, r.x) << r.objective;
    EXPECT_EQ(y, r.y) << r.objective;
  }
}

// Malta (36) is defended by its hex's owner and objective 3 by the USSR. Vichy is defended by
// France while France stands, by itself once France is conquered, by Germany once allied with it,
// and by its occupier once Vichy falls.
TEST(ObjectiveDefender, RegionsVichyAndConquest) {
  synthetic_world w;
  w.standard_alignments();
  w.set_hex(19, 32, NATION_BRITAIN, NATION_BRITAIN);
  EXPECT_EQ(objective_defender(36), NATION_BRITAIN) << "the owner of Malta";
  EXPECT_EQ(objective_defender(3), NATION_USSR);
  EXPECT_EQ(objective_defender(NATION_VICHY), NATION_FRANCE) << "while France stands";
  w.set_status(NATION_FRANCE, STATUS_CONQUERED);
  nation_table[NATION_FRANCE].occupier = NATION_GERMANY;
  EXPECT_EQ(objective_defender(NATION_VICHY), NATION_VICHY);
  w.allied(NATION_VICHY, NATION_GERMANY);
  EXPECT_EQ(objective_defender(NATION_VICHY), NATION_GERMANY) << "an Axis minor allied with Germany";
  w.set_status(NATION_VICHY, STATUS_CONQUERED);
  nation_table[NATION_VICHY].occupier = NATION_BRITAIN;
  EXPECT_EQ(objective_defender(NATION_VICHY), NATION_BRITAIN);
}

// One row per rule that decides: the nation, the objective, the fronts of
// its key hex, and whether the nation may serve it.
TEST(NationMayServeObjective, RulesByNation) {
  // Each row sets the land fronts of the objective's key hex and asks whether the nation may serve
  // the objective. Britain serves 7 on the western front but not 9 on the eastern, Italy serves 7
  // on the Mediterranean front but not 9, and nation 12, made an Axis minor, serves 20 with no
  // fronts but not 7.
  struct row {
    int nation, objective;
    unsigned fronts;
    bool serves;
  } rows[] = {
      {NATION_BRITAIN, 7, FRONT_WEST, true},    {NATION_BRITAIN, 9, FRONT_EAST, false},
      {NATION_USA, 7, FRONT_MED, false},        {NATION_USSR, 9, FRONT_EAST, true},
      {NATION_GERMANY, 9, FRONT_EAST, true},    {NATION_ITALY, 9, FRONT_EAST, false},
      {NATION_ITALY, 7, FRONT_MED, true},       {NATION_FREE_FRENCH, NATION_FREE_FRENCH, FRONT_EAST, false},
      {NATION_FREE_FRENCH, NATION_FREE_FRENCH, FRONT_WEST, true}, {12, 20, 0, true},
      {12, 7, FRONT_WEST, false},               {20, 7, FRONT_WEST, false},
  };
  for (const row& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    // The world is rebuilt for every row, so the minors' orders are set again each time.
    w.set_order(12, ORDER_AXIS_MINOR);
    w.set_order(NATION_FREE_FRENCH, ORDER_ALLIED_MINOR);
    int x, y;
    objective_key_hex(r.objective, x, y);
    w.set_land_fronts(x, y, r.fronts);
    EXPECT_EQ(nation_may_serve_objective(r.nation, r.objective), r.serves) << r.nation << " for " << r.objective;
  }
}

// No alignments are set up here: Germany may take France at once, Italy only after war with France
// is declared, and neutral 21 is closed to Germany.
TEST(ObjectiveOpenToNation, ItalyWaitsForWarWithFrance) {
  synthetic_world w;
  EXPECT_TRUE(objective_open_to_nation(NATION_GERMANY, NATION_FRANCE));
  EXPECT_FALSE(objective_open_to_nation(NATION_ITALY, NATION_FRANCE));
  w.at_war(NATION_ITALY, NATION_FRANCE);
  EXPECT_TRUE(objective_open_to_nation(NATION_ITALY, NATION_FRANCE));
  EXPECT_FALSE(objective_open_to_nation(NATION_GERMANY, 21)) << "a neutral objective";
}

}  // namespace
