// The air a computer-run defender sends over a hex: what the hex needs
// against the threat, by the odds it must hold.
#include <gtest/gtest.h>

#include "ai_operations/air/defensive_air.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/synthetic_world.h"

namespace {

constexpr int X = 20, Y = 20;

// A clear French hex held by 2 ground factors: 4 against an attack over
// land; the Germans attack.
TEST(defensive_air, TheNeedOfAHexByItsOddsClass) {
  struct row {
    const char* name;
    bool capital;
    int threat, odds_class, need;
  };
  const row rows[] = {
      {"any hex at 2-1: T/2 + 1 - D", false, 8, 3, 1},
      {"any hex, the threat short of 2-1", false, 7, 3, 0},
      {"any hex, beyond three times the ground factors", false, 20, 3, 0},
      {"1-1 only for a capital or a hex under naval or air attack", false, 6, 2, 0},
      {"France's capital at 1-1: T + 1 - D", true, 5, 2, 2},
      {"France's capital at 1-2: 2T + 1 - D", true, 2, 1, 1},
      {"France's capital at 1-2, need beyond three times the ground", true, 5, 1, 0},
      {"1-2 only for France's capital", false, 4, 1, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    synthetic_world w;
    w.standard_alignments();
    w.set_hex(X, Y, NATION_FRANCE, NATION_FRANCE);
    if (r.capital) hex_at(X, Y).terrain_word |= HEX_CAPITAL;
    w.place(X, Y, KIND_GROUND, NATION_FRANCE, 2);
    phasing_side = SIDE_AXIS;
    EXPECT_EQ(hex_defence_need(X, Y, r.threat, 1u, r.odds_class), r.need);
  }
}

TEST(defensive_air, OnlyTheAlliesFirstPlanReleasesCover) {
  synthetic_world w;
  allied_plan = 1;
  EXPECT_TRUE(plan_releases_cover(SIDE_ALLIES));
  EXPECT_FALSE(plan_releases_cover(SIDE_AXIS)) << "left open for the Axis: it releases nothing";
  allied_plan = 2;
  EXPECT_FALSE(plan_releases_cover(SIDE_ALLIES));
  allied_plan = 0;
}

}  // namespace
