// The Murmansk convoy against the German fleets, aircraft and submarines of
// the Murmansk box, with the dice fixed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/map/stacking.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/work_buffer.h"
#include "strategy/grants/murmansk_convoy.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"

namespace {

// Each test starts from a new synthetic world with the grants buffer selected; the globals the
// convoy reads (USSR BRPs, Murmansk ASW and submarines, turn number, scripted rolls) are reset
// before each test and case, and the rolls, buffer and submarine war values again at teardown.
class murmansk_convoy : public ui_test {
 protected:
  std::unique_ptr<synthetic_world> world;

  void SetUp() override {
    ui_test::SetUp();
    fresh();
  }
  void TearDown() override {
    clear_scripted_rolls();
    set_work_buffer(WORKBUF_NONE);
    world.reset();
    murmansk_asw = murmansk_subs = 0;
    ui_test::TearDown();
  }
  // The table test calls this once per case, because placed units and the USSR's BRPs would
  // otherwise carry over from the case before.
  void fresh() {
    world.reset();
    world = std::make_unique<synthetic_world>();
    world->standard_alignments();
    nation_table[NATION_USSR].brps = 0;
    murmansk_asw = murmansk_subs = 0;
    turn_number = 12;
    set_work_buffer(WORKBUF_NONE);
    // sail writes the convoy's BRPs through grants_work(), so the grants buffer has to be the
    // selected one.
    set_work_buffer(WORKBUF_GRANTS);
  }
  // murmansk_convoy_resolve draws the scripted dice in order, so each case lists its dice in the
  // order its path uses them, the sortie die first.
  void sail(int brps, const std::vector<int>& dice) {
    grants_work()->convoy_brps = brps;
    script_die_rolls(dice.data(), static_cast<int>(dice.size()));
    murmansk_convoy_resolve();
  }
};

struct convoy_case {
  const char* what;
  int brps;
  std::vector<int> escorts;  // fleets in the convoy box
  std::vector<int> german;   // German fleets in the Murmansk box
  // A single German air unit is placed only when this is non-zero; air_left is the sum of air
  // factors found in the box afterwards.
  int air;                   // factors of one German air unit there
  int turn, asw, subs;
  std::vector<int> dice;
  int arrived;
  int air_left;
};

TEST_F(murmansk_convoy, BandsSortiesAirAndSubmarines) {
  // The ratio is German fleet factors over escort factors: 10 against 9+9=18 is 0.56, band 2, and
  // a tenth of 35 costs 3 BRPs, so 32 arrive; 9 against 6 is 1.5, band 4, and three tenths of 40
  // cost 12, so 28 arrive.
  const std::vector<convoy_case> cases = {
      {"ratio 0.56: a sortie on 2 sinks a tenth", 35, {9, 9}, {10}, 0, 12, 0, 0, {2, 3, 1}, 32, 0},
      {"ratio 0.56: no sortie on 3", 35, {9, 9}, {10}, 0, 12, 0, 0, {3}, 35, 0},
      {"ratio 1.0: a fifth", 40, {9}, {9}, 0, 12, 0, 0, {3, 1, 2}, 32, 0},
      {"ratio 1.5: three tenths", 40, {6}, {9}, 0, 12, 0, 0, {4, 1, 2}, 28, 0},
      {"ratio 1/3 exactly: band 1 sorties on 1 only, sinking nothing", 20, {9}, {3}, 0, 12, 0, 0, {1}, 20, 0},
      {"no German fleet: the escorts' surplus keeps the aircraft off and shoots them down", 35, {9, 9}, {}, 2, 12,
       0, 0, {1, 6, 1, 6, 1}, 35, 0},
      {"one factor of surplus: a second die of 5 shoots the air factor down", 35, {1}, {}, 1, 12, 0, 0, {1, 1, 5},
       35, 0},
      {"one factor of surplus: a second die of 4 does not", 35, {1}, {}, 1, 12, 0, 0, {1, 1, 4}, 35, 1},
      {"after a sortie each air factor sinks its die and one more", 20, {9}, {4}, 2, 12, 0, 0, {1, 4, 5, 2, 5}, 12,
       2},
      {"1943: 8 submarines against 4 ASW sink 6", 35, {9, 9}, {}, 0, 16, 4, 8, {6}, 29, 0},
      {"1943 after a sortie they sink 8", 35, {9, 9}, {8}, 0, 16, 4, 8, {1}, 27, 0},
      {"nothing gets through", 10, {9}, {}, 0, 12, 0, 10, {6}, 0, 0},
  };
  for (const convoy_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    turn_number = c.turn;
    murmansk_asw = c.asw;
    murmansk_subs = c.subs;
    for (int f : c.escorts) world->place(CONVOY_BOX_X, CONVOY_BOX_Y, KIND_NAVAL, NATION_BRITAIN, f);
    for (int f : c.german) world->place(MURMANSK_BOX_X, MURMANSK_BOX_Y, KIND_NAVAL, NATION_GERMANY, f);
    if (c.air) world->place(MURMANSK_BOX_X, MURMANSK_BOX_Y, KIND_AIR, NATION_GERMANY, c.air);
    dialog_answers answers;  // a sortie's naval combat is declined
    sail(c.brps, c.dice);
    char text[60];
    std::snprintf(text, sizeof text, "%d BRPs arrived in the U.S.S.R.", c.arrived);
    // The last message screen shown must be the arrival notice: the BRP count when any arrive, the
    // fixed line when none do.
    std::uint32_t notice = screen_of_message_box(c.arrived > 0 ? text : "No BRPs made it to Russia");
    ASSERT_FALSE(answers.message_screens().empty());
    EXPECT_EQ(answers.message_screens().back(), notice);
    EXPECT_EQ(nation_table[NATION_USSR].brps, c.arrived);
    // The convoy's BRPs are used up whatever the outcome.
    EXPECT_EQ(grants_work()->convoy_brps, 0);
    int air_left = 0;
    for (const stack_rec* u = hex_at(MURMANSK_BOX_X, MURMANSK_BOX_Y).units; u; u = u->next)
      if (u->kind == KIND_AIR) air_left += unit_factors(u);
    EXPECT_EQ(air_left, c.air_left);
    // With no naval combat fought, the count of escort fleets must not change.
    EXPECT_EQ(world->hex_factors(CONVOY_BOX_X, CONVOY_BOX_Y).size(), c.escorts.size());
  }
}

// In 1944 the 5 ASW count as 10 against 4 submarines: all 20 BRPs arrive, the submarines are gone
// and the ASW is left weakened.
TEST_F(murmansk_convoy, SubmarinesThatMeetEnoughAswLeaveItWeakened) {
  turn_number = 20;  // 1944: ASW counts double
  murmansk_asw = 5;
  murmansk_subs = 4;
  world->place(CONVOY_BOX_X, CONVOY_BOX_Y, KIND_NAVAL, NATION_BRITAIN, 9);
  dialog_answers answers;
  sail(20, {6});
  EXPECT_EQ(nation_table[NATION_USSR].brps, 20);
  EXPECT_EQ(murmansk_subs, 0);
  EXPECT_EQ(murmansk_asw, 3) << "(10 - 4) / 2";
}

// The fleets fight from lists taken out of the boxes; whatever they lose
// leaves those lists, and the survivors go back to their boxes: the
// German aircraft above the German fleets.
TEST_F(murmansk_convoy, ANavalFightTakesItsLossesFromTheBoxes) {
  world->place(CONVOY_BOX_X, CONVOY_BOX_Y, KIND_NAVAL, NATION_BRITAIN, 9);
  world->place(CONVOY_BOX_X, CONVOY_BOX_Y, KIND_NAVAL, NATION_BRITAIN, 9);
  world->place(MURMANSK_BOX_X, MURMANSK_BOX_Y, KIND_AIR, NATION_GERMANY, 1);
  world->place(MURMANSK_BOX_X, MURMANSK_BOX_Y, KIND_NAVAL, NATION_GERMANY, 12);
  dialog_answers answers;
  answers.yes_no = {true};
  // Sortie, the Axis asked (4 against 2), the fight's two dice, the one air
  // factor's two dice.
  sail(30, {1, 4, 2, 6, 1, 1, 1});
  // The one yes/no question, answered yes, is the naval combat.
  EXPECT_EQ(answers.count(shown_kind::question), 1);
  // Below the 18 escort factors placed, so the fight cost the escorts factors.
  EXPECT_LT(stack_factors(hex_at(CONVOY_BOX_X, CONVOY_BOX_Y).units), 18) << "the escorts lost the fight";
  ASSERT_NE(hex_at(MURMANSK_BOX_X, MURMANSK_BOX_Y).units, nullptr);
  EXPECT_EQ(hex_at(MURMANSK_BOX_X, MURMANSK_BOX_Y).units->kind, KIND_AIR);
  // After the lists are taken out and put back, no unit may be listed twice or be lost.
  EXPECT_TRUE(world->every_unit_listed_once());
}

TEST_F(murmansk_convoy, RatioBands) {
  const struct {
    double ratio;
    int band;
  } cases[] = {{0.0, 0}, {0.33, 0}, {3.0 / 9.0, 1}, {0.49, 1}, {0.5, 2}, {0.99, 2}, {1.0, 3}, {1.49, 3}, {1.5, 4},
               {999999.0, 4}};
  // band_of_ratio cuts at 1/3, 0.5, 1.0 and 1.5, each cut point falling in the higher band: 0.33
  // is still band 0 while 3/9 is band 1.
  for (const auto& c : cases) EXPECT_EQ(band_of_ratio(c.ratio), c.band) << c.ratio;
}

}  // namespace
