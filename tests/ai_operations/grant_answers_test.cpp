// The computer player's grants: the amounts it asks for and the clicks it
// queues on the grant step's flag bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai_operations/economy/grant_answers.h"
#include "ai_planner/plans/spending_limits.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/hex_map.h"
#include "model/state/us_box.h"
#include "model/state/work_buffer.h"
#include "strategy/grants/grant_rules.h"
#include "tests/support/queued_input.h"
#include "tests/support/synthetic_world.h"

namespace {

using events = std::vector<std::string>;

// The grant step open with the bar Germany, Italy (Axis) or France, USA,
// USSR (Allies), the bar's left edge at 0.
struct grant_step {
  // Opens the grants work buffer and appends each nation to flag_nations after the current
  // flag_count, in the order given. Putting the bar's left edge at 0 keeps the expected click
  // coordinates in the tests fixed.
  explicit grant_step(std::initializer_list<int> flags) {
    set_work_buffer(WORKBUF_GRANTS);
    grants_work_rec& work = *grants_work();
    for (int n : flags) work.flag_nations[work.flag_count++] = n;
    flag_bar_x = 0;
  }
  // Closes the work buffer when the step goes out of scope, so the next row or test does not find
  // the grant step still open.
  ~grant_step() { set_work_buffer(WORKBUF_NONE); }
};

// Each row makes a different term the smallest, and the result is never below zero. In "the
// spending cap left", 40 - 31 = 9 is under the 90 treasury and the 20 cap. In "the route
// overfull", 30 on the way plus 20 frozen gives 0, not a negative amount.
TEST(GrantAnswers, UsGrantTakesTheSmallestTermAndNeverLessThanNothing) {
  struct row {
    const char* what;
    int brps, limit, spent, on_the_way, frozen, expected;
  } const rows[] = {
      {"the grant's own cap", 90, 80, 0, 0, 0, 20},
      {"what the route still carries", 90, 80, 0, 15, 10, 15},
      {"the treasury", 12, 80, 0, 0, 0, 12},
      {"the spending cap left", 90, 40, 31, 0, 0, 9},
      {"spent beyond the cap", 90, 40, 45, 0, 0, 0},
      {"the route overfull", 90, 80, 0, 30, 20, 0},
  };
  // One world serves every row, so each row sets every field that us_grant_amount reads; otherwise
  // the previous row's values would carry over.
  synthetic_world w;
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    nation_rec& usa = nation_table[NATION_USA];
    usa.brps = static_cast<std::int16_t>(r.brps);
    usa.spending_limit = static_cast<std::int16_t>(r.limit);
    usa.brps_spent = r.spent;
    ussr_lend_lease = r.on_the_way;
    frozen_lend_lease = r.frozen;
    EXPECT_EQ(us_grant_amount(NATION_USA), r.expected);
  }
  // These are globals written directly, so they are set back to zero after the rows.
  ussr_lend_lease = frozen_lend_lease = 0;
}

// The cap is 50. With 26 spent, 24 is left and the purchase is refused. With 25 spent, 25 is left,
// the route is bought, and the planner's limit falls from 40 to 15. A treasury of 24 then refuses
// it again.
TEST(GrantAnswers, PersianRouteIsBoughtOnlyWithTwentyFiveToSpare) {
  synthetic_world w;
  grant_step step{NATION_FRANCE, NATION_USA, NATION_USSR};
  nation_rec& usa = nation_table[NATION_USA];
  usa.brps = 60;
  usa.spending_limit = 50;
  usa.brps_spent = 26;
  ai_spending_limit[NATION_USA] = 40;
  EXPECT_FALSE(buy_persian_route(NATION_USA)) << "24 left under the cap";
  // A refused purchase must queue no input at all.
  EXPECT_TRUE(take_queue().empty());
  usa.brps_spent = 25;
  EXPECT_TRUE(buy_persian_route(NATION_USA));
  EXPECT_EQ(take_queue(), (events{"click 195,395", "click 265,395", "key o", "key y"}));
  EXPECT_EQ(ai_spending_limit[NATION_USA], 15);
  usa.brps = 24;
  EXPECT_FALSE(buy_persian_route(NATION_USA)) << "the treasury cannot pay";
  EXPECT_TRUE(take_queue().empty());
}

// With the overland route open the United States grants the USSR that way:
// when it could pay for the Persian route, the panel offers it and the
// computer says no; when it could not, nothing is asked and no key is sent.
TEST(GrantAnswers, UsGrantGoesOverlandAndDeclinesThePersianRoute) {
  // With 60 BRPs the Persian route is affordable, so the panel asks and the computer answers "key
  // n". With 24 nothing is asked and no key is queued.
  struct row {
    int brps;
    events answer;
  } const rows[] = {{60, {"key n"}}, {24, {}}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.brps);
    synthetic_world w;
    w.standard_alignments();
    w.allied(NATION_BRITAIN, NATION_USSR);
    w.at_war(NATION_USSR, NATION_GERMANY);
    w.at_war(NATION_USA, NATION_GERMANY);
    // The USSR's south faces a British beach on the Mediterranean.
    w.fill(28, 4, 48, 30, NATION_USSR, NATION_USSR);
    w.set_hex(42, 27, NATION_BRITAIN, NATION_BRITAIN);
    w.set_landform(42, 27, LAND_BEACH);
    // Marks the beach's water front as the Mediterranean in the bits above HEX_WATER_FRONT_SHIFT.
    hex_at(42, 27).owner_word |= static_cast<std::uint32_t>(FRONT_MED) << HEX_WATER_FRONT_SHIFT;
    int bx = -1, by = -1;
    // Fills bx, by with the map hex of box cell (2, 0), where the American naval factors are
    // placed.
    us_box_cell(2, 0, bx, by);
    w.set_hex(bx, by, NATION_USA, NATION_USA);
    w.place(bx, by, KIND_NAVAL, NATION_USA, ESCORT_FACTORS);
    turn_number = 12;
    // These globals are set directly, not by the fresh world, so each row clears them itself.
    persian_route_nation = 0;
    ussr_lend_lease = frozen_lend_lease = 0;
    nation_rec& usa = nation_table[NATION_USA];
    usa.brps = static_cast<std::int16_t>(r.brps);
    usa.spending_limit = 80;
    usa.brps_spent = 0;
    grant_step step{NATION_FRANCE, NATION_USA, NATION_USSR};
    ai_us_grant_to_russia();
    events expected{"click 195,395", "click 265,395", "key o"};
    expected.insert(expected.end(), r.answer.begin(), r.answer.end());
    // Twenty clicks on the same spot queue the amount, one click per BRP. The 90-versus-80 numbers
    // match the first row of the US grant test, whose cap gives 20.
    for (int i = 0; i < 20; i++) expected.push_back("click 405,221");
    expected.push_back("key d");
    expected.push_back("hex " + std::to_string(bx) + "," + std::to_string(by));
    EXPECT_EQ(take_queue(), expected);
  }
}

// Traced rows: 40 - 30 = 10; 60 / 2 - 22 = 8; 30 - 25 = 5; 9 / 2 = 4; 40 / 2 - 25 = -5. The amount
// is returned even when negative.
TEST(GrantAnswers, ItalyGrantsGermanyTheSmallestTermEvenWhenItIsNothing) {
  struct row {
    const char* what;
    int granted_now, base, granted_this_year, brps, ai_limit, limit, spent, expected;
  } const rows[] = {
      {"forty a step, less what went already", 30, 200, 0, 90, 90, 90, 0, 10},
      {"half the base, less this year's grants", 0, 60, 22, 90, 90, 90, 0, 8},
      {"the treasury", 0, 200, 0, 7, 90, 90, 0, 7},
      {"the planner's limit", 0, 200, 0, 90, 6, 90, 0, 6},
      {"the cap left", 0, 200, 0, 90, 90, 30, 25, 5},
      {"half the cap", 0, 200, 0, 90, 90, 9, 0, 4},
      {"more than half the base granted", 0, 40, 25, 90, 90, 90, 0, -5},
  };
  synthetic_world w;
  w.standard_alignments();
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    grant_step step{NATION_GERMANY, NATION_ITALY};
    // Sets the amount already entered in this step for the Italy–Germany pair.
    grants_work()->pair_amounts[grant_pair_index(NATION_ITALY, NATION_GERMANY)] = r.granted_now;
    nation_rec& italy = nation_table[NATION_ITALY];
    italy.brp_base = static_cast<std::int16_t>(r.base);
    schedule_table[NATION_ITALY].sets[0].brps_granted = r.granted_this_year;
    italy.brps = static_cast<std::int16_t>(r.brps);
    ai_spending_limit[NATION_ITALY] = r.ai_limit;
    italy.spending_limit = static_cast<std::int16_t>(r.limit);
    italy.brps_spent = r.spent;
    EXPECT_EQ(axis_partner_grant_amount(), r.expected);
    ai_axis_partner_grant();
    events expected{"click 195,395", "click 125,395"};
    // A negative expected amount runs this loop zero times, so the -5 row expects the two flag
    // clicks and "key d" only.
    for (int i = 0; i < r.expected; i++) expected.push_back("click 405,221");
    expected.push_back("key d");
    EXPECT_EQ(take_queue(), expected);
  }
}

// With the planner's limit at 0 nothing is queued. With it at 20, a French ground unit on the hex
// beside the Italian hex (18, 24) still stops the grant.
TEST(GrantAnswers, ItalyGrantsNothingWithoutPlannerBrpsOrWithTheEnemyAtACapital) {
  synthetic_world w;
  w.standard_alignments();
  grant_step step{NATION_GERMANY, NATION_ITALY};
  nation_rec& italy = nation_table[NATION_ITALY];
  italy.brp_base = 100;
  italy.brps = italy.spending_limit = 50;
  ai_spending_limit[NATION_ITALY] = 0;
  ai_axis_partner_grant();
  EXPECT_TRUE(take_queue().empty()) << "the planner keeps nothing for grants";
  ai_spending_limit[NATION_ITALY] = 20;
  w.set_hex(18, 24, NATION_ITALY, NATION_ITALY);
  w.set_hex(19, 24, NATION_FRANCE, NATION_FRANCE);
  w.place(19, 24, KIND_GROUND, NATION_FRANCE, 3);
  ai_axis_partner_grant();
  EXPECT_TRUE(take_queue().empty()) << "an enemy ground unit next to Rome";
}

}  // namespace
