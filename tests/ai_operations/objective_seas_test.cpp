// The seas each objective is reached from, and the ports that serve it.
#include <gtest/gtest.h>

#include "ai_planner/objectives/objective_seas.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "tests/support/synthetic_world.h"

namespace {

// Each row pairs an objective with its expected value in a default world, and the objective is
// streamed so a failing row names itself; objectives 3, 0 and 42 expect 0.
TEST(ObjectiveSeas, MasksByObjective) {
  struct row {
    int objective;
    unsigned mask;
  } const rows[] = {{2, 1}, {38, 1}, {4, 2}, {39, 2}, {5, 3}, {14, 3}, {6, 4}, {40, 4},
                    {25, 5}, {19, 6}, {3, 0}, {0, 0}, {42, 0}};
  // The world is built only so that the lookups read its default state; no row changes it.
  synthetic_world w;
  for (const row& r : rows) EXPECT_EQ(objective_sea_areas(r.objective), r.mask) << r.objective;
}

// France's value moves only when both nations are conquered: 1 at first, still 1 with France alone
// conquered, and 5 once Vichy is conquered too.
TEST(ObjectiveSeas, FranceIsReachedFromTheMediterraneanOnlyOnceVichyFellWithIt) {
  synthetic_world w;
  EXPECT_EQ(objective_sea_areas(NATION_FRANCE), 1u);
  w.set_status(NATION_FRANCE, STATUS_CONQUERED);
  EXPECT_EQ(objective_sea_areas(NATION_FRANCE), 1u) << "Vichy France still stands";
  w.set_status(NATION_VICHY, STATUS_CONQUERED);
  EXPECT_EQ(objective_sea_areas(NATION_FRANCE), 5u);
}

// Adding bit 8 to FRONT_EAST turns objective 18 from served to not served and objective 16 the
// other way, while objective 4 is served either way and objective 5 needs FRONT_WEST together with
// FRONT_EAST.
TEST(ObjectiveSeas, EasternObjectivesNeedTheirOwnEasternSea) {
  struct row {
    unsigned waters;
    int objective;
    bool serves;
  } const rows[] = {
      {FRONT_WEST, 2, true},           {FRONT_MED, 2, false},
      {FRONT_EAST, 18, true},          {FRONT_EAST | 8, 18, false},  // the Baltic, not the Black Sea
      {FRONT_EAST | 8, 16, true},      {FRONT_EAST, 16, false},
      {FRONT_EAST, 4, true},           {FRONT_EAST | 8, 4, true},    // the USSR: either sea
      {FRONT_WEST, 5, false},          {FRONT_WEST | FRONT_EAST, 5, true},  // Germany by the Baltic only
      {FRONT_MED, 19, false},          {FRONT_EAST | 8, 19, true},
  };
  synthetic_world w;
  for (const row& r : rows) {
    // The same hex (10,10) serves every row; only its water fronts change between rows.
    set_hex_water_fronts(hex_at(10, 10), r.waters);
    EXPECT_EQ(port_serves_objective(10, 10, r.objective), r.serves) << r.objective << " waters " << r.waters;
  }
}

}  // namespace
