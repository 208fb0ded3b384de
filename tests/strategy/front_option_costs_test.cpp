// What an Offensive costs, who pays it, which front options are refused,
// and stepping through the nations' choices and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "model/state/game_state.h"
#include "model/state/work_buffer.h"
#include "strategy/diplomacy/front_option_costs.h"
#include "tests/support/message_line_log.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/sound.h"

namespace {

// These short names keep each row of the tables below on one line.
constexpr int O = OPTION_OFFENSIVE, P = OPTION_PASS, A = OPTION_ATTRITION;

// This writes the east, west and Mediterranean choices into the nation's record, narrowed to
// bytes.
void set_options(int n, int east, int west, int med) {
  nation_table[n].option_east = static_cast<std::uint8_t>(east);
  nation_table[n].option_west = static_cast<std::uint8_t>(west);
  nation_table[n].option_med = static_cast<std::uint8_t>(med);
}

// brps is the treasury, limit is the spending limit, and spent is what the nation has already
// spent against that limit.
void set_treasury(int n, int brps, int limit, int spent) {
  nation_table[n].brps = static_cast<std::int16_t>(brps);
  nation_table[n].spending_limit = static_cast<std::int16_t>(limit);
  nation_table[n].brps_spent = spent;
}

// Every nation passing everywhere, in a quiet mid-war autumn turn.
struct front_world {
  synthetic_world world;
  front_world() {
    world.standard_alignments();
    for (int n = 1; n < NATION_COUNT; n++) set_options(n, P, P, P);
    turn_number = 10;
    scenario = SCENARIO_1942;
    russian_winter = 0;
    computer_control = 0;
  }
};

}  // namespace

TEST(FrontOptionCosts, SpendableBrpsStopAtTheSpendingLimit) {
  front_world w;
  // The rows fit min(brps, limit - spent). For 40/20/5 that gives min(40, 15) = 15, and for
  // 10/20/5 it gives 10. For 30/20/25, limit minus spent is -5, which is below the treasury, so
  // the spendable amount comes out negative.
  const struct { int brps, limit, spent, spendable; } rows[] = {
      {40, 20, 5, 15},  // the limit binds
      {10, 20, 5, 10},  // the treasury binds
      {15, 20, 5, 15},  // exactly at the limit
      {30, 20, 25, -5},  // already over the limit
  };
  for (const auto& r : rows) {
    set_treasury(NATION_BRITAIN, r.brps, r.limit, r.spent);
    EXPECT_EQ(spendable_brps(NATION_BRITAIN), r.spendable) << r.brps << "/" << r.limit << "/" << r.spent;
  }
}

TEST(FrontOptionCosts, OffensivesMustBeAffordableAndWithinTheLimit) {
  front_world w;
  // The rows are consistent with an Offensive costing 15 against the spendable amount. Two
  // Offensives need 30, so 20 BRPs falls short, and a limit of 25 refuses them. One Offensive
  // fails at 14. Three Offensives need 45, which 100 - 55 allows but 100 - 56 does not.
  const struct { int brps, limit, spent, east, west, med; bool valid; } rows[] = {
      {20, 100, 0, O, O, P, false},  // two Offensives, 20 BRPs: short
      {30, 25, 0, O, O, P, false},   // 30 BRPs but the limit allows 25
      {30, 100, 0, O, O, P, true},
      {20, 100, 0, O, P, P, true},
      {14, 100, 0, P, P, O, false},
      {45, 100, 55, O, O, O, true},
      {45, 100, 56, O, O, O, false},  // one BRP over the limit
      {0, 0, 0, A, A, A, true},       // Attrition is free
  };
  for (const auto& r : rows) {
    set_treasury(NATION_BRITAIN, r.brps, r.limit, r.spent);
    set_options(NATION_BRITAIN, r.east, r.west, r.med);
    // The check returns 1 when it accepts the choices and 0 when it refuses them.
    EXPECT_EQ(validate_front_options(NATION_BRITAIN, 0), r.valid ? 1 : 0)
        << r.brps << "/" << r.limit << "/" << r.spent << " " << r.east << r.west << r.med;
  }
}

// Once France's capital is lost, only an Offensive in the West or passing everywhere is accepted.
// Attrition in the West and any choice on the other two fronts are refused.
TEST(FrontOptionCosts, FranceWithItsCapitalLostMayOnlyAttackInTheWest) {
  front_world w;
  w.world.set_status(NATION_FRANCE, STATUS_CAPITAL_LOST);
  // Britain passes everywhere, so France's choices cannot disagree with an ally's.
  set_options(NATION_BRITAIN, P, P, P);
  set_treasury(NATION_FRANCE, 100, 100, 0);
  const struct { int east, west, med; bool valid; } rows[] = {
      {P, O, P, true}, {P, P, P, true}, {P, A, P, false},
      {O, P, P, false}, {A, P, P, false}, {P, P, O, false}, {P, P, A, false},
  };
  for (const auto& r : rows) {
    set_options(NATION_FRANCE, r.east, r.west, r.med);
    EXPECT_EQ(validate_front_options(NATION_FRANCE, 0), r.valid ? 1 : 0) << r.east << r.west << r.med;
  }
}

TEST(FrontOptionCosts, AlliesMayNotChooseDifferentOptionsOnAFront) {
  front_world w;
  set_treasury(NATION_BRITAIN, 100, 100, 0);
  set_treasury(NATION_ITALY, 100, 100, 0);
  // Clearing this relation lets the USSR row test a pair of nations that are not allied.
  nation_table[NATION_BRITAIN].relation[NATION_USSR] = 0;  // Britain not (yet) allied to the USSR
  // Only the Mediterranean front varies here. An Offensive against Attrition is refused in either
  // order, and a Pass paired with anything is accepted.
  const struct { int nation, ally, mine, theirs; bool valid; } rows[] = {
      {NATION_BRITAIN, NATION_FRANCE, O, A, false},
      {NATION_BRITAIN, NATION_FRANCE, A, O, false},
      {NATION_BRITAIN, NATION_FRANCE, O, O, true},
      {NATION_BRITAIN, NATION_FRANCE, P, O, true},  // a Pass never disagrees
      {NATION_BRITAIN, NATION_FRANCE, O, P, true},
      {NATION_BRITAIN, NATION_USSR, O, A, true},    // not allied: no disagreement
      {NATION_ITALY, NATION_GERMANY, A, O, false},
      {NATION_ITALY, NATION_GERMANY, O, O, true},
  };
  for (const auto& r : rows) {
    // Every nation is reset to Pass each row, so the previous row's Mediterranean choices cannot
    // cause a disagreement.
    for (int n = 1; n < NATION_COUNT; n++) set_options(n, P, P, P);
    nation_table[r.nation].option_med = static_cast<std::uint8_t>(r.mine);
    nation_table[r.ally].option_med = static_cast<std::uint8_t>(r.theirs);
    EXPECT_EQ(validate_front_options(r.nation, 0), r.valid ? 1 : 0) << r.nation << " against " << r.ally;
  }
}

// In the 1939 scenario at turn 2, Germany passing everywhere is refused and an Offensive in the
// East is accepted. With only 15 BRPs, passing is accepted again. In a turn with a Russian winter,
// an Offensive in the East is refused while one in the West still passes.
TEST(FrontOptionCosts, GermanyAttacksInTheEastAtTurnTwoButNotInARussianWinter) {
  front_world w;
  set_treasury(NATION_GERMANY, 100, 100, 0);
  turn_number = 2;
  scenario = SCENARIO_1939;
  set_options(NATION_GERMANY, P, P, P);
  EXPECT_FALSE(validate_front_options(NATION_GERMANY, 0));
  set_options(NATION_GERMANY, O, P, P);
  EXPECT_TRUE(validate_front_options(NATION_GERMANY, 0));
  set_treasury(NATION_GERMANY, 15, 100, 0);  // too poor to be made to attack
  set_options(NATION_GERMANY, P, P, P);
  EXPECT_TRUE(validate_front_options(NATION_GERMANY, 0));

  set_treasury(NATION_GERMANY, 100, 100, 0);
  turn_number = 11;  // a Winter turn
  russian_winter = 1;
  set_options(NATION_GERMANY, O, P, P);
  EXPECT_FALSE(validate_front_options(NATION_GERMANY, 0));
  set_options(NATION_GERMANY, P, O, P);
  EXPECT_TRUE(validate_front_options(NATION_GERMANY, 0));
}

// A single Polish ground unit on the map is enough to refuse a German Pass in the East, while
// Attrition there is accepted.
TEST(FrontOptionCosts, GermanyMayNotPassInTheEastWhilePolandStands) {
  front_world w;
  set_treasury(NATION_GERMANY, 100, 100, 0);
  set_options(NATION_GERMANY, P, P, P);
  EXPECT_TRUE(validate_front_options(NATION_GERMANY, 0));
  w.world.place(5, 5, KIND_GROUND, NATION_POLAND, 2);
  EXPECT_FALSE(validate_front_options(NATION_GERMANY, 0));
  set_options(NATION_GERMANY, A, P, P);
  EXPECT_TRUE(validate_front_options(NATION_GERMANY, 0));
}

// The charge falls on the payer. That is the nation itself for a major, and the occupier set below
// for a minor ally. In 1942, two Offensives cost 30 and one costs 15. In 1939 at turn 2, Germany
// pays 15 for two. A minor with no status pays nothing.
TEST(FrontOptionCosts, ConfirmingChargesThePayerAndSteppingBackRefundsIt) {
  struct row {
    const char* what;
    int scenario_number, turn, nation, payer, status;
    int east, west, med;
    int charged;
  } const rows[] = {
      {"major, one Offensive", SCENARIO_1942, 10, NATION_BRITAIN, NATION_BRITAIN, 0, P, O, P, 15},
      {"Germany at turn 2", SCENARIO_1939, 2, NATION_GERMANY, NATION_GERMANY, 0, O, O, P, 15},
      {"Germany in 1942", SCENARIO_1942, 14, NATION_GERMANY, NATION_GERMANY, 0, O, O, P, 30},
      {"Germany after turn 2", SCENARIO_1939, 3, NATION_GERMANY, NATION_GERMANY, 0, O, P, P, 15},
      {"minor ally", SCENARIO_1942, 10, 20, NATION_BRITAIN, STATUS_MINOR_ALLY, O, P, O, 30},
      {"minor without status", SCENARIO_1942, 10, 20, NATION_BRITAIN, STATUS_NONE, O, P, P, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    front_world w;
    scenario = r.scenario_number;
    turn_number = r.turn;
    // Nations above LAST_MAJOR are minors, so they get the row's status and have the payer as
    // their occupier.
    if (r.nation > LAST_MAJOR) {
      w.world.set_status(r.nation, r.status);
      nation_table[r.nation].occupier = static_cast<std::uint8_t>(r.payer);
    }
    // Spending starts at 5, so both the deduction from the treasury and the growth of the spent
    // counter can be checked.
    set_treasury(r.payer, 100, 100, 5);
    set_options(r.nation, r.east, r.west, r.med);
    // The fronts buffer lists the nations in turn order. next_front_options settles the current
    // nation, charges its payer and advances the index. front_grid_choices then points at the next
    // nation's east option byte.
    ASSERT_NE(set_work_buffer(WORKBUF_FRONTS), 0);
    fronts_work()->nations[0] = r.nation;
    fronts_work()->nations[1] = NATION_FRANCE;
    fronts_work()->nation_count = 2;

    next_front_options();
    EXPECT_EQ(fronts_work()->nation_index, 1);
    EXPECT_EQ(nation_table[r.payer].brps, 100 - r.charged);
    EXPECT_EQ(nation_table[r.payer].brps_spent, 5 + r.charged);
    EXPECT_EQ(front_grid_choices, &nation_table[NATION_FRANCE].option_east);

    // Stepping back refunds the charge in full. A second step back, at index 0, changes nothing.
    undo_front_options();
    EXPECT_EQ(fronts_work()->nation_index, 0);
    EXPECT_EQ(nation_table[r.payer].brps, 100);
    EXPECT_EQ(nation_table[r.payer].brps_spent, 5);
    EXPECT_EQ(front_grid_choices, &nation_table[r.nation].option_east);
    undo_front_options();  // nothing before the first nation
    EXPECT_EQ(fronts_work()->nation_index, 0);
    EXPECT_EQ(nation_table[r.payer].brps, 100);
    // The buffer is released each row because the next row allocates it again.
    set_work_buffer(WORKBUF_NONE);
  }
}

// France can spend min(40, 30 - 10) = 20. That amount appears in the title built when the step
// moves on to France.
TEST(FrontOptionCosts, TheTitleShowsWhatTheNextMajorMaySpend) {
  front_world w;
  set_treasury(NATION_FRANCE, 40, 30, 10);
  ASSERT_NE(set_work_buffer(WORKBUF_FRONTS), 0);
  fronts_work()->nations[0] = NATION_BRITAIN;
  fronts_work()->nations[1] = NATION_FRANCE;
  fronts_work()->nation_count = 2;
  std::snprintf(nation_names[NATION_FRANCE], NATION_NAME_BYTES, "France");
  next_front_options();
  EXPECT_STREQ(fronts_work()->title, "France -  BRPS left: 20");
  set_work_buffer(WORKBUF_NONE);
  nation_names[NATION_FRANCE][0] = '\0';  // the names are not loaded in the other tests
}

// The banner goes to the standing nation of the side with the most BRPs. A tie goes to the later
// nation, and conquered nations are skipped. The USA with 90 BRPs is also skipped while its order
// is neutral. For the Axis, the banner passes to Italy once Germany is conquered.
TEST(FrontOptionCosts, TheSideBannerFollowsTheStrongestStandingNation) {
  front_world w;
  // With a limit of 0, every nation's spendable amount is 0, yet Britain's 50 BRPs still decides
  // the banner, so the choice rests on the treasury itself.
  for (int n = 0; n <= NATION_USSR; n++) set_treasury(n, 10, 0, 0);
  nation_table[NATION_BRITAIN].brps = 50;
  EXPECT_EQ(side_banner_nation(SIDE_ALLIES), NATION_BRITAIN);
  nation_table[NATION_USSR].brps = 50;  // the later nation wins a tie
  EXPECT_EQ(side_banner_nation(SIDE_ALLIES), NATION_USSR);
  w.world.set_status(NATION_USSR, STATUS_CONQUERED);
  EXPECT_EQ(side_banner_nation(SIDE_ALLIES), NATION_BRITAIN);
  nation_table[NATION_USA].brps = 90;
  w.world.set_order(NATION_USA, ORDER_NEUTRAL);
  EXPECT_EQ(side_banner_nation(SIDE_ALLIES), NATION_BRITAIN);
  EXPECT_EQ(side_banner_nation(SIDE_AXIS), NATION_GERMANY);
  w.world.set_status(NATION_GERMANY, STATUS_CONQUERED);
  EXPECT_EQ(side_banner_nation(SIDE_AXIS), NATION_ITALY);
}

namespace {

// init_sound starts the 40 Hz tick that times the error lines, and record_message_lines collects
// them into shown_lines. TearDown releases the fronts buffer even when an assertion stops a row
// partway through.
class front_option_done : public ui_test {
 protected:
  void SetUp() override {
    ui_test::SetUp();
    init_sound();  // the 40 Hz tick that times the error lines
    record_message_lines();
  }
  void TearDown() override {
    set_work_buffer(WORKBUF_NONE);
    ui_test::TearDown();
  }
};

}  // namespace

// Done with options the rules refuse shows the rule's message and leaves
// the nation's choice open: nothing charged, the options as chosen.
TEST_F(front_option_done, RefusedWithTheRulesMessageAndTheNationStaysOpen) {
  // Each row pairs a choice the rules refuse with the error line expected among the shown lines.
  const struct {
    const char* what;
    int brps, limit, east, west, med, france_med;
    int error;
  } rows[] = {
      {"two Offensives, 20 BRPs", 20, 100, O, O, P, P, 152},
      {"two Offensives, a limit of 25", 30, 25, O, O, P, P, 153},
      {"an Offensive against France's Attrition", 100, 100, P, P, O, A, 148},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    front_world w;
    set_treasury(NATION_BRITAIN, r.brps, r.limit, 0);
    set_options(NATION_BRITAIN, r.east, r.west, r.med);
    nation_table[NATION_FRANCE].option_med = static_cast<std::uint8_t>(r.france_med);
    ASSERT_NE(set_work_buffer(WORKBUF_FRONTS), 0);
    fronts_work()->nations[0] = NATION_BRITAIN;
    fronts_work()->nations[1] = NATION_FRANCE;
    fronts_work()->nation_count = 2;
    // The log is cleared so that only this row's lines are searched.
    shown_lines.clear();
    next_front_options();
    EXPECT_NE(std::find(shown_lines.begin(), shown_lines.end(), error_line(r.error)), shown_lines.end())
        << testing::PrintToString(shown_lines);
    // After a refusal, the index stays on Britain, no BRPs are charged or counted as spent, and
    // the chosen options are left as they were.
    EXPECT_EQ(fronts_work()->nation_index, 0);
    EXPECT_EQ(nation_table[NATION_BRITAIN].brps, r.brps);
    EXPECT_EQ(nation_table[NATION_BRITAIN].brps_spent, 0);
    EXPECT_EQ(nation_table[NATION_BRITAIN].option_west, r.west);
    set_work_buffer(WORKBUF_NONE);
  }
}
