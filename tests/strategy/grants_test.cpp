// BRP grants through the flag bar: who may grant to whom, how much, and
// what a grant overland, by sea, as Lend-Lease or by convoy costs and moves.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/files/message_files.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "strategy/diplomacy/flag_bar.h"
#include "strategy/grants/grant_panel.h"
#include "strategy/grants/grant_records.h"
#include "strategy/grants/grant_rules.h"
#include "strategy/grants/grants.h"
#include "strategy/grants/lend_lease_routes.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int LONDON_X = 12, LONDON_Y = 10, PARIS_X = 13, PARIS_Y = 14, MOSCOW_X = 34, MOSCOW_Y = 7;
constexpr int US_BOX_FLEET_X = 2, US_BOX_FLEET_Y = 2;

std::vector<std::string> shown_lines;
void record_message_line(int, int, int) {
  if (message_line_text[0]) shown_lines.emplace_back(message_line_text);
}

std::string file_line(const char* file, int n) {
  char text[200];
  read_message_line(file, n, 150, text, sizeof text);
  return text;
}
std::string error_line(int n) { return file_line("error.txt", n); }
std::string mess_line(int n) { return file_line("mess.txt", n); }

std::string barred(const char* name) {
  return std::string("This grant is barred by the enemy unit(s) adjacent to the Capital of ") + name;
}

struct treasury {
  int brps, base, limit, spent;
};

// Spring 1942 in miniature: the four Allied majors allied to one another
// and at war with Germany. Britain and France lie apart across the sea;
// the USSR holds the east with Leningrad and Moscow; the US Box is the
// corner. Every major has 100 BRPs, a base of 80, a limit of 100 and 5 SRs.
class grants_test : public ui_test {
 public:
  std::unique_ptr<synthetic_world> world;

  void SetUp() override {
    ui_test::SetUp();
    init_sound();  // the 40 Hz tick that times the error lines
    create_window(WIN_MESSAGE_LINE, 67, 465, 495, 478, 11, nullptr, record_message_line);
    fresh();
  }
  void fresh() {
    world.reset();
    world = std::make_unique<synthetic_world>();
    world->standard_alignments();
    const int allies[] = {NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_USSR};
    for (int a : allies)
      for (int b : allies)
        if (a < b) world->allied(a, b);
    world->fill(10, 8, 14, 11, NATION_BRITAIN, NATION_BRITAIN);
    world->fill(11, 13, 16, 16, NATION_FRANCE, NATION_FRANCE);
    world->fill(0, 0, 4, 4, NATION_USA, NATION_USA);
    world->fill(28, 1, 50, 12, NATION_USSR, NATION_USSR);
    hex_at(LONDON_X, LONDON_Y).terrain_word |= HEX_PORT;
    const char* names[] = {"", "France", "Britain", "USA", "USSR", "Germany", "Italy"};
    for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) {
      std::snprintf(nation_names[n], NATION_NAME_BYTES, "%s", names[n]);
      set_treasury(n, {100, 80, 100, 0});
      sr_left[n] = 5;
    }
    reset_grant_records(1);
    turn_number = 12;
    phasing_side = SIDE_ALLIES;
    ussr_lend_lease = frozen_lend_lease = persian_route_nation = 0;
    murmansk_asw = murmansk_subs = sw_asw = 0;
    open_step();
  }
  void TearDown() override {
    set_work_buffer(WORKBUF_NONE);
    world.reset();
    ussr_lend_lease = frozen_lend_lease = persian_route_nation = 0;
    ui_test::TearDown();
  }

  void set_treasury(int nation, treasury t) {
    nation_rec& n = nation_table[nation];
    n.brps = static_cast<std::int16_t>(t.brps);
    n.brp_base = static_cast<std::int16_t>(t.base);
    n.spending_limit = static_cast<std::int16_t>(t.limit);
    n.brps_spent = t.spent;
  }
  // A new grant step with the four Allied flags in the bar.
  void open_step() {
    set_work_buffer(WORKBUF_NONE);
    set_work_buffer(WORKBUF_GRANTS);
    grants_work_rec& w = *grants_work();
    const int allies[] = {NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_USSR};
    for (int n : allies) w.flag_nations[w.flag_count++] = n;
    centre_flag_bar(w.flag_count);
    grant_amount = lend_lease_amount = first_escort_checked = murmansk_convoy_pending = 0;
    shown_lines.clear();
  }
  void click_flag(int nation) {
    const grants_work_rec& w = *grants_work();
    for (int k = 0; k < w.flag_count; k++)
      if (w.flag_nations[k] == nation) grant_map_click(flag_bar_x + 125 + FLAG_SLOT_STEP * k + 20, 390);
  }
  // A land bridge of British hexes joins London to Paris.
  void join_britain_and_france() { world->fill(11, 12, 14, 12, NATION_BRITAIN, NATION_BRITAIN); }
  stack_rec* fleet(int x, int y, int nation, int factors) { return world->place(x, y, KIND_NAVAL, nation, factors); }
  std::string last_line() const { return shown_lines.empty() ? "" : shown_lines.back(); }
  bool shows(const std::string& text) const {
    for (const std::string& s : shown_lines)
      if (s == text) return true;
    return false;
  }
};

struct refusal_case {
  const char* what;
  std::function<void(synthetic_world&)> shape;
  int nation;
  std::string shown;
  bool chosen;
};

TEST_F(grants_test, GrantorsRefusedWithTheirMessages) {
  auto nothing = [](synthetic_world&) {};
  const std::vector<refusal_case> cases = {
      {"Britain", nothing, NATION_BRITAIN, mess_line(33), true},
      {"France before 1942", [](synthetic_world&) { turn_number = 11; }, NATION_FRANCE, error_line(52), false},
      {"the USA before 1942", [](synthetic_world&) { turn_number = 11; }, NATION_USA, error_line(52), false},
      {"half the base already granted",
       [](synthetic_world&) { schedule_table[NATION_BRITAIN].sets[0].brps_granted = 41; }, NATION_BRITAIN,
       error_line(53), false},
      {"the USSR", nothing, NATION_USSR, error_line(54), false},
      {"Germans next to London",
       [](synthetic_world& w) { w.place(LONDON_X + 1, LONDON_Y, KIND_GROUND, NATION_GERMANY, 3); }, NATION_BRITAIN,
       barred("Britain"), false},
      {"Germans in the US Box", [](synthetic_world& w) { w.place(1, 0, KIND_GROUND, NATION_GERMANY, 3); },
       NATION_USA, mess_line(33), true},
  };
  for (const refusal_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    c.shape(*world);
    click_flag(c.nation);
    EXPECT_TRUE(shows(c.shown));
    EXPECT_EQ(grants_work()->grantor, c.chosen ? c.nation : 0);
  }
}

TEST_F(grants_test, RecipientsRefusedWithTheirMessages) {
  struct recipient_case {
    const char* what;
    std::function<void(synthetic_world&)> shape;
    int recipient;
    std::string shown;
    int grantor_after;
  };
  auto nothing = [](synthetic_world&) {};
  const std::vector<recipient_case> cases = {
      {"itself", nothing, NATION_BRITAIN, "", 0},
      {"a nation that granted to Britain, even years ago",
       [](synthetic_world&) { schedule_table[NATION_FRANCE].sets[0].grants_made = 16; }, NATION_FRANCE,
       error_line(55), 0},
      {"Germans next to Paris",
       [](synthetic_world& w) { w.place(PARIS_X + 1, PARIS_Y, KIND_GROUND, NATION_GERMANY, 3); }, NATION_FRANCE,
       barred("France"), NATION_BRITAIN},
  };
  for (const recipient_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    c.shape(*world);
    click_flag(NATION_BRITAIN);
    shown_lines.clear();
    click_flag(c.recipient);
    EXPECT_TRUE(c.shown.empty() ? shown_lines.empty() : shows(c.shown));
    EXPECT_EQ(grants_work()->grantor, c.grantor_after);
    EXPECT_EQ(grants_work()->recipient, 0);
  }
}

// Only other recipients are barred by enemies at their capital: a grant to a
// besieged USSR goes on to the choice of method (here it stops there, as
// Britain has no fleet at home to escort it).
TEST_F(grants_test, TheUssrIsNeverBarredAsRecipient) {
  world->place(MOSCOW_X + 1, MOSCOW_Y, KIND_GROUND, NATION_GERMANY, 3);
  dialog_answers answers;
  click_flag(NATION_BRITAIN);
  click_flag(NATION_USSR);
  EXPECT_FALSE(shows(barred("USSR")));
  EXPECT_EQ(answers.message_screens(), std::vector<std::uint32_t>{screen_of_message_box(
                                           "No Eligible Sea Escort fleet exists in Britain; Lend-Lease Grant aborted")});
  EXPECT_EQ(grants_work()->grantor, 0);
}

TEST_F(grants_test, TheLargestGrantAllowed) {
  struct limit_case {
    const char* what;
    int recipient;
    int method;
    std::function<void(grants_work_rec&)> shape;
    int maximum;
  };
  auto nothing = [](grants_work_rec&) {};
  auto pair = [](int g, int r) { return grant_pair_index(g, r); };
  const std::vector<limit_case> cases = {
      {"half the base", NATION_FRANCE, GRANT_ORDINARY, nothing, 40},
      {"40 already sent this step", NATION_FRANCE, GRANT_ORDINARY,
       [&](grants_work_rec& w) { w.pair_amounts[pair(NATION_BRITAIN, NATION_FRANCE)] = 40; }, 0},
      {"the USSR's 40 shared by its grantors", NATION_USSR, GRANT_MURMANSK,
       [&](grants_work_rec& w) {
         w.pair_amounts[pair(NATION_USA, NATION_USSR)] = 15;
         w.pair_amounts[pair(NATION_FRANCE, NATION_USSR)] = 10;
       },
       15},
      {"Lend-Lease with 5 on the way", NATION_USSR, GRANT_LEND_LEASE, [](grants_work_rec&) { ussr_lend_lease = 5; },
       15},
      {"the year's grants", NATION_FRANCE, GRANT_ORDINARY,
       [](grants_work_rec&) { schedule_table[NATION_BRITAIN].sets[0].brps_granted = 30; }, 10},
      {"the treasury", NATION_FRANCE, GRANT_ORDINARY, [](grants_work_rec&) { nation_table[NATION_BRITAIN].brps = 12; },
       12},
      {"the spending limit", NATION_FRANCE, GRANT_ORDINARY,
       [](grants_work_rec&) { nation_table[NATION_BRITAIN].brps_spent = 93; }, 7},
      {"a treasury in debt", NATION_FRANCE, GRANT_ORDINARY,
       [](grants_work_rec&) { nation_table[NATION_BRITAIN].brps = -5; }, 0},
      {"a limit overspent", NATION_FRANCE, GRANT_ORDINARY,
       [](grants_work_rec&) { nation_table[NATION_BRITAIN].brps_spent = 120; }, 0},
  };
  for (const limit_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    c.shape(*grants_work());
    EXPECT_EQ(grant_maximum(*grants_work(), NATION_BRITAIN, c.recipient, c.method), c.maximum);
    ussr_lend_lease = 0;
  }
}

// Each major's grants are marked by its own bit: France, having granted to
// the USA, still receives from Britain; having granted to Britain, it does
// not. The bits: Germany 1, Italy 2, France 4, USA 8, Britain 16, USSR 32.
TEST_F(grants_test, AGrantToTheGrantorsOwnDonorsAloneIsBarred) {
  const int bits[] = {0, 4, 16, 8, 32, 1, 2};
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) EXPECT_EQ(grant_nation_bit(n), bits[n]) << "nation " << n;
  struct row {
    int france_granted_to;
    int france_brps;
  } const rows[] = {{NATION_USA, 120}, {NATION_USSR, 120}, {NATION_BRITAIN, 100}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.france_granted_to);
    fresh();
    join_britain_and_france();
    schedule_table[NATION_FRANCE].sets[0].grants_made = static_cast<std::uint8_t>(bits[r.france_granted_to]);
    dialog_answers answers;
    answers.numbers = {20};
    click_flag(NATION_BRITAIN);
    click_flag(NATION_FRANCE);
    EXPECT_EQ(nation_table[NATION_FRANCE].brps, r.france_brps);
  }
}

TEST_F(grants_test, AnOverlandGrantIsMadeAtOnceAndPaidInSrs) {
  join_britain_and_france();
  for (int amount : {20, 40}) {
    SCOPED_TRACE(amount);
    fresh();
    join_britain_and_france();
    dialog_answers answers;
    answers.numbers = {amount};
    click_flag(NATION_BRITAIN);
    click_flag(NATION_FRANCE);
    EXPECT_EQ(nation_table[NATION_BRITAIN].brps, 100 - amount);
    EXPECT_EQ(nation_table[NATION_BRITAIN].brps_spent, amount);
    EXPECT_EQ(nation_table[NATION_FRANCE].brps, 100 + amount);
    EXPECT_EQ(schedule_table[NATION_BRITAIN].sets[0].brps_granted, amount);
    EXPECT_EQ(schedule_table[NATION_BRITAIN].sets[0].grants_made, grant_nation_bit(NATION_FRANCE));
    EXPECT_EQ(sr_left[NATION_BRITAIN], amount == 20 ? 4 : 3);
    EXPECT_EQ(last_line(), mess_line(31));
    EXPECT_EQ(grants_work()->grantor, 0);
  }
  // 40 more to France in the same step: nothing is left to grant.
  dialog_answers answers;
  click_flag(NATION_BRITAIN);
  click_flag(NATION_FRANCE);
  EXPECT_EQ(nation_table[NATION_FRANCE].brps, 140);
  EXPECT_EQ(last_line(), mess_line(31));
}

// 21 to 40 BRPs by sea need two escorts; once the second sails, the first is
// free again and the grant has cost one SR.
TEST_F(grants_test, AGrantBySeaWaitsForItsEscorts) {
  stack_rec* first = fleet(LONDON_X, LONDON_Y, NATION_BRITAIN, 9);
  dialog_answers answers;
  answers.numbers = {30};
  click_flag(NATION_BRITAIN);
  click_flag(NATION_FRANCE);
  EXPECT_EQ(last_line(), mess_line(36));
  EXPECT_EQ(nation_table[NATION_FRANCE].brps, 100) << "nothing moves before the escorts";
  grant_escort_click(LONDON_X, LONDON_Y);
  EXPECT_EQ(last_line(), mess_line(39));
  EXPECT_EQ(first->used, USE_ESCORTING);
  stack_rec* second = fleet(LONDON_X, LONDON_Y, NATION_BRITAIN, 9);
  grant_escort_click(LONDON_X, LONDON_Y);
  EXPECT_EQ(nation_table[NATION_FRANCE].brps, 130);
  EXPECT_EQ(nation_table[NATION_BRITAIN].brps, 70);
  EXPECT_EQ(first->used, USE_NONE);
  EXPECT_EQ(second->used, USE_ESCORTING);
  EXPECT_EQ(sr_left[NATION_BRITAIN], 4);
  EXPECT_EQ(grants_work()->stage, GRANT_STAGE_CHOOSE);
}

TEST_F(grants_test, EscortsRefusedWithTheirMessages) {
  struct escort_case {
    const char* what;
    std::function<void(grants_test&)> shape;
    int x, y;
    std::string shown;
    int grantor = NATION_BRITAIN;
  };
  const std::vector<escort_case> cases = {
      {"an enemy hex", [](grants_test& t) { t.world->set_hex(20, 20, NATION_GERMANY, NATION_GERMANY); }, 20, 20,
       error_line(57)},
      {"a French fleet", [](grants_test& t) { t.fleet(PARIS_X, PARIS_Y, NATION_FRANCE, 9); }, PARIS_X, PARIS_Y,
       error_line(59)},
      {"at Gibraltar",
       [](grants_test& t) {
         t.world->set_hex(4, 26, NATION_BRITAIN, NATION_BRITAIN);
         t.fleet(4, 26, NATION_BRITAIN, 9);
       },
       4, 26, error_line(59)},
      {"a 6-factor fleet", [](grants_test& t) { t.fleet(LONDON_X, LONDON_Y, NATION_BRITAIN, 6); }, LONDON_X,
       LONDON_Y, error_line(60)},
      {"a fleet not in port", [](grants_test& t) { t.fleet(LONDON_X + 1, LONDON_Y, NATION_BRITAIN, 9); },
       LONDON_X + 1, LONDON_Y, error_line(61)},
      {"an American fleet outside the US Box", [](grants_test& t) { t.fleet(LONDON_X, LONDON_Y, NATION_USA, 9); },
       LONDON_X, LONDON_Y, error_line(58), NATION_USA},
  };
  for (const escort_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    c.shape(*this);
    dialog_answers answers;
    answers.numbers = {10};
    click_flag(c.grantor);
    click_flag(NATION_FRANCE);
    shown_lines.clear();
    grant_escort_click(c.x, c.y);
    EXPECT_TRUE(shows(c.shown)) << testing::PrintToString(shown_lines);
    EXPECT_EQ(grants_work()->stage, GRANT_STAGE_ESCORT) << "the grant still waits";
    EXPECT_EQ(sr_left[c.grantor], 5);
  }
}

// A grant by sea a rule turns down at its last click, with the message:
// Britain without the SRs for two escorts, and a Murmansk convoy offered a
// fleet off the Atlantic (London's waters are of no front here) once its
// escort sailed. No BRPs move.
TEST_F(grants_test, SeaGrantsRefusedWithTheirMessages) {
  struct sea_case {
    const char* what;
    void (*play)(grants_test&);
    std::string shown;
    int stage_after;
  };
  const sea_case cases[] = {
      {"two escorts, one SR",
       [](grants_test& t) {
         sr_left[NATION_BRITAIN] = 1;
         dialog_answers answers;
         answers.numbers = {30};
         t.click_flag(NATION_BRITAIN);
         t.click_flag(NATION_FRANCE);
       },
       mess_line(34), GRANT_STAGE_CHOOSE},
      {"a convoy offered a fleet off the Atlantic",
       [](grants_test& t) {
         t.fleet(US_BOX_FLEET_X, US_BOX_FLEET_Y, NATION_USA, 9);
         t.fleet(LONDON_X, LONDON_Y, NATION_USA, 9);
         dialog_answers answers;
         answers.grid_columns = {2};
         answers.numbers = {10};
         t.click_flag(NATION_USA);
         t.click_flag(NATION_USSR);
         grant_escort_click(US_BOX_FLEET_X, US_BOX_FLEET_Y);
         grant_escort_click(LONDON_X, LONDON_Y);
       },
       mess_line(37), GRANT_STAGE_MURMANSK},
  };
  for (const sea_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    c.play(*this);
    EXPECT_EQ(last_line(), c.shown);
    EXPECT_EQ(grants_work()->stage, c.stage_after);
    for (int n : {NATION_BRITAIN, NATION_FRANCE, NATION_USA, NATION_USSR}) EXPECT_EQ(nation_table[n].brps, 100) << n;
  }
}

// A Lend-Lease grant by the USA over the Persian route, booked twice in one
// step: the second adds to what the USA has on the way, and a recall gives
// all of it back.
TEST_F(grants_test, LendLeaseGrantsAddUpUntilDelivered) {
  persian_route_nation = NATION_USA;
  for (int k = 0; k < 2; k++) {
    fleet(US_BOX_FLEET_X, US_BOX_FLEET_Y, NATION_USA, 9);
    dialog_answers answers;
    answers.grid_columns = {1};
    answers.numbers = {10};
    click_flag(NATION_USA);
    click_flag(NATION_USSR);
    grant_escort_click(US_BOX_FLEET_X, US_BOX_FLEET_Y);
  }
  EXPECT_EQ(ussr_lend_lease, 20);
  EXPECT_EQ(nation_table[NATION_USA].lend_lease_pending, 20);
  EXPECT_EQ(nation_table[NATION_USA].brps, 80);
  EXPECT_EQ(nation_table[NATION_USSR].brps, 100) << "delivered only at the next Allied grant step";
  EXPECT_EQ(sr_left[NATION_USA], 3);
  EXPECT_EQ(schedule_table[NATION_USA].sets[0].grants_made, 0) << "Lend-Lease leaves no mark";
  recall_lend_lease();
  EXPECT_EQ(nation_table[NATION_USA].brps, 100);
}

// Across turns: paid in one step, frozen while the route is cut, and
// delivered at the next Allied grant step once the route is open again.
TEST_F(grants_test, LendLeaseWaitsOutACutRoute) {
  persian_route_nation = NATION_USA;
  nation_table[NATION_USA].brp_base = 200;
  auto route = [&](bool open) {
    world->set_hex(43, 28, 0, open ? NATION_USA : NATION_GERMANY);
    world->set_hex(42, 20, 0, NATION_USSR);
    dialog_answers answers;
    deliver_lend_lease();
  };
  auto grant = [&](int amount) {
    open_step();
    fleet(US_BOX_FLEET_X, US_BOX_FLEET_Y, NATION_USA, 9);
    dialog_answers answers;
    answers.grid_columns = {1};
    answers.numbers = {amount};
    click_flag(NATION_USA);
    click_flag(NATION_USSR);
    grant_escort_click(US_BOX_FLEET_X, US_BOX_FLEET_Y);
  };
  grant(20);
  route(false);
  grant(20);
  route(false);
  EXPECT_EQ(frozen_lend_lease, 40);
  EXPECT_EQ(nation_table[NATION_USA].lend_lease_pending, 40);
  grant(10);
  EXPECT_TRUE(shows(error_line(56))) << "40 held up already";
  EXPECT_EQ(nation_table[NATION_USA].brps, 60);
  route(true);
  EXPECT_EQ(nation_table[NATION_USSR].brps, 140);
  EXPECT_EQ(nation_table[NATION_USA].lend_lease_pending, 0);
  EXPECT_EQ(frozen_lend_lease, 0);
  EXPECT_EQ(sr_left[NATION_USA], 2) << "one SR a grant and one for the delivery";
}

TEST_F(grants_test, APersianRouteRefusedWithTheOverlandRouteClosedReleasesTheGrant) {
  fleet(US_BOX_FLEET_X, US_BOX_FLEET_Y, NATION_USA, 9);
  dialog_answers answers;
  answers.grid_columns = {1};
  answers.yes_no = {false};
  click_flag(NATION_USA);
  click_flag(NATION_USSR);
  EXPECT_EQ(answers.count(shown_kind::question), 1);
  EXPECT_EQ(answers.count(shown_kind::number), 0);
  EXPECT_EQ(nation_table[NATION_USA].brps, 100);
  EXPECT_EQ(persian_route_nation, 0);
  EXPECT_EQ(grants_work()->grantor, 0);
}

// A convoy grant abandoned before Done books it leaves the convoy as it
// was, though the escorts already sent stay spent.
TEST_F(grants_test, AnAbortedConvoyGrantLeavesNothingBehind) {
  fleet(US_BOX_FLEET_X, US_BOX_FLEET_Y, NATION_USA, 9);
  dialog_answers answers;
  answers.grid_columns = {2};
  answers.numbers = {30};
  answers.yes_no = {true};
  click_flag(NATION_USA);
  click_flag(NATION_USSR);
  EXPECT_EQ(grants_work()->convoy_brps, 30);
  grant_escort_click(US_BOX_FLEET_X, US_BOX_FLEET_Y);
  EXPECT_EQ(last_line(), mess_line(39));
  EXPECT_EQ(world->hex_factors(4, 1), std::vector<int>{9});
  grant_escort_click(US_BOX_FLEET_X, US_BOX_FLEET_Y);  // the box cell is empty now
  EXPECT_EQ(grants_work()->convoy_brps, 0);
  EXPECT_EQ(grants_work()->stage, GRANT_STAGE_CHOOSE);
  EXPECT_EQ(nation_table[NATION_USA].brps, 100);
  EXPECT_EQ(sr_left[NATION_USA], 4);
}

// The Allies' grant step opens with a notice while the overland route to
// the USSR is open: the USSR reaches the route's hexes by land, and they
// are joined by land to an Allied beach on the Mediterranean. A Lend-Lease
// grant then goes that way without the Persian route being bought.
TEST_F(grants_test, TheOpenOverlandRouteIsAnnouncedAndTakesLendLease) {
  struct row {
    const char* what;
    int side;
    bool route_open;
    bool announced;
  } const rows[] = {
      {"the Allies with the route open", SIDE_ALLIES, true, true},
      {"the Allies with the route cut", SIDE_ALLIES, false, false},
      {"the Axis with the route open", SIDE_AXIS, true, false},
  };
  const char* const notice = "The Overland Lend Lease route is open";
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    fresh();
    world->fill(28, 13, 48, 30, NATION_USSR, NATION_USSR);
    if (r.route_open) {
      world->set_hex(42, 27, NATION_BRITAIN, NATION_BRITAIN);
      world->set_landform(42, 27, LAND_BEACH);
      hex_at(42, 27).owner_word |= static_cast<std::uint32_t>(FRONT_MED) << HEX_WATER_FRONT_SHIFT;
    }
    phasing_side = r.side;
    set_work_buffer(WORKBUF_NONE);
    dialog_answers answers;
    start_grant_phase();
    EXPECT_EQ(answers.message_screens(),
              r.announced ? std::vector<std::uint32_t>{screen_of_message_box(notice)} : std::vector<std::uint32_t>{});
    EXPECT_EQ(current_sub_mode, SUB_BUILD_GRANTS) << "the step waits for a grantor";
    EXPECT_EQ(last_line(), mess_line(31));
  }

  // The USA's Lend-Lease over the open route, the Persian route declined.
  fleet(US_BOX_FLEET_X, US_BOX_FLEET_Y, NATION_USA, 9);
  phasing_side = SIDE_ALLIES;
  set_work_buffer(WORKBUF_NONE);
  dialog_answers answers;
  answers.grid_columns = {1};
  answers.yes_no = {false};
  answers.numbers = {10};
  start_grant_phase();
  click_flag(NATION_USA);
  click_flag(NATION_USSR);
  EXPECT_EQ(answers.count(shown_kind::question), 1) << "the Persian route is offered";
  EXPECT_EQ(answers.count(shown_kind::number), 1) << "the grant goes on";
  grant_escort_click(US_BOX_FLEET_X, US_BOX_FLEET_Y);
  EXPECT_EQ(persian_route_nation, 0);
  EXPECT_EQ(ussr_lend_lease, 10);
  EXPECT_EQ(nation_table[NATION_USA].brps, 90) << "nothing paid for a route";
  EXPECT_EQ(last_line(), mess_line(31));
}

// A convoy to Murmansk needs Leningrad or the hex south of Murmansk still
// joined by Soviet land to Moscow or the east; with both taken the convoy
// grant is given up at once, before any amount is asked.
TEST_F(grants_test, AConvoyToACutOffMurmanskIsGivenUp) {
  struct row {
    const char* what;
    std::vector<std::pair<int, int>> taken;
    bool cut_off;
  } const rows[] = {
      {"Leningrad and the hex south of Murmansk taken", {{29, 3}, {34, 3}}, true},
      {"Leningrad taken", {{29, 3}}, false},
      {"the hex south of Murmansk taken", {{34, 3}}, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    fresh();
    for (auto [x, y] : r.taken) world->set_hex(x, y, NATION_USSR, NATION_GERMANY);
    fleet(US_BOX_FLEET_X, US_BOX_FLEET_Y, NATION_USA, 9);
    dialog_answers answers;
    answers.grid_columns = {2};
    answers.numbers = {10};
    click_flag(NATION_USA);
    click_flag(NATION_USSR);
    EXPECT_EQ(answers.message_screens(), r.cut_off ? std::vector<std::uint32_t>{screen_of_message_box(
                                                         "Murmansk Convoy has been Cut-off")}
                                                   : std::vector<std::uint32_t>{});
    EXPECT_EQ(answers.count(shown_kind::number), r.cut_off ? 0 : 1);
    EXPECT_EQ(grants_work()->grantor, r.cut_off ? 0 : NATION_USA);
    EXPECT_EQ(grants_work()->stage, r.cut_off ? GRANT_STAGE_CHOOSE : GRANT_STAGE_MURMANSK);
    EXPECT_EQ(grants_work()->convoy_brps, r.cut_off ? 0 : 10);
    if (r.cut_off) {
      EXPECT_EQ(last_line(), mess_line(31));
    }
    EXPECT_EQ(nation_table[NATION_USA].brps, 100);
  }
}

// Done with a grantor chosen asks whether to give the grant up, and the
// step goes on either way; with no grantor, or a grant still waiting for its
// escort (given up unasked), Done ends the step and the SR step opens.
TEST_F(grants_test, DoneWithAGrantUnderWayAsksToAbortIt) {
  struct row {
    const char* what;
    std::function<void(grants_test&)> before;
    std::deque<bool> answers;
    bool asked;
    int grantor_after;
    bool step_ends;
  } const rows[] = {
      {"a grantor chosen, kept", [](grants_test& t) { t.click_flag(NATION_BRITAIN); }, {false}, true, NATION_BRITAIN,
       false},
      {"a grantor chosen, given up", [](grants_test& t) { t.click_flag(NATION_BRITAIN); }, {true}, true, 0, false},
      {"no grantor", [](grants_test&) {}, {}, false, 0, true},
      {"a grant waiting for its escort",
       [](grants_test& t) {
         dialog_answers answers;
         answers.numbers = {10};
         t.click_flag(NATION_BRITAIN);
         t.click_flag(NATION_FRANCE);
       },
       {}, false, 0, true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    fresh();
    r.before(*this);
    shown_lines.clear();
    dialog_answers answers;
    answers.yes_no = r.answers;
    grant_step_done();
    EXPECT_EQ(answers.count(shown_kind::question), r.asked ? 1 : 0);
    if (r.step_ends) {
      EXPECT_EQ(current_mode, MODE_SR);
      EXPECT_EQ(work_buffer_type, WORKBUF_REDEPLOY);
    } else {
      ASSERT_EQ(work_buffer_type, WORKBUF_GRANTS) << "the step goes on";
      EXPECT_EQ(grants_work()->grantor, r.grantor_after);
      if (!r.grantor_after) {
        EXPECT_EQ(last_line(), mess_line(31));
      }
    }
    EXPECT_EQ(nation_table[NATION_FRANCE].brps, 100);
    EXPECT_EQ(sr_left[NATION_BRITAIN], 5);
  }
}

}  // namespace
