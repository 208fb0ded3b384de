// Declarations of war: which the rules refuse, with which message, and what
// an allowed one costs; what a declaration does to relations, alignments
// and treasuries; and how a lapsed one is undone.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "platform/host.h"
#include "strategy/diplomacy/declarations.h"
#include "strategy/diplomacy/minor_allies.h"
#include "strategy/diplomacy/soviet_war_permission.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/message_line_log.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

// Nation indices of the minors the synthetic world uses.
constexpr int DENMARK = 9, NORWAY = 14, RUMANIA = 16, BALTIC = 23, SWITZERLAND = 25;

// The refusal texts take these names, so for example "Denmark has been conquered" needs nation 9
// named.
void name_nations() {
  const struct {
    int nation;
    const char* name;
  } names[] = {{1, "France"},  {2, "Britain"},  {3, "USA"},   {4, "USSR"},     {5, "Germany"},       {6, "Italy"},
               {9, "Denmark"}, {14, "Norway"}, {16, "Rumania"}, {23, "Baltic States"}, {39, "East Europe"}};
  for (const auto& n : names) std::snprintf(nation_names[n.nation], NATION_NAME_BYTES, "%s", n.name);
}

// Spendable BRPs are limit minus spent, as the spending-limit cases below show.
void set_treasury(int nation, int brps, int limit, int spent) {
  nation_table[nation].brps = static_cast<std::int16_t>(brps);
  nation_table[nation].spending_limit = static_cast<std::int16_t>(limit);
  nation_table[nation].brps_spent = spent;
}

// Autumn 1939 in miniature: the Western Allies and the USSR against
// nobody yet, Germany at war with France and Britain, Italy at Germany's
// side, the USA still neutral. The USSR's land borders Rumania and Norway;
// Denmark lies far away.
class declarations : public ui_test {
 protected:
  void SetUp() override {
    ui_test::SetUp();
    init_sound();  // the 40 Hz clock that times error lines
    record_message_lines();
    fresh_world();
  }
  // The work buffer is released before the world that backs it is reset.
  void TearDown() override {
    set_work_buffer(WORKBUF_NONE);
    world.reset();
    ui_test::TearDown();
  }
  // Rebuilt for each rule case, so what one case's shape changes cannot leak into the next.
  void fresh_world() {
    world.reset();
    world = std::make_unique<synthetic_world>();
    for (int n : {NATION_FRANCE, NATION_BRITAIN, NATION_USSR}) world->set_order(n, ORDER_ALLIED_MAJOR);
    world->set_order(NATION_GERMANY, ORDER_AXIS_MAJOR);
    world->set_order(NATION_ITALY, ORDER_AXIS_MAJOR);
    world->allied(NATION_FRANCE, NATION_BRITAIN);
    world->allied(NATION_GERMANY, NATION_ITALY);
    world->at_war(NATION_GERMANY, NATION_FRANCE);
    world->at_war(NATION_GERMANY, NATION_BRITAIN);
    // USSR ground fills columns 30–40 and rows 5–15. Rumania at 29,10 and Norway at 29,12 sit next
    // to column 30 and so border it, while Denmark at 10,10 does not.
    world->fill(30, 5, 40, 15, NATION_USSR, NATION_USSR);
    world->set_hex(29, 10, RUMANIA, RUMANIA);
    world->set_hex(29, 12, NORWAY, NORWAY);
    world->set_hex(10, 10, DENMARK, DENMARK);
    world->set_special_area(20, 20);
    // Each major gets 100 BRPs, a limit of 50 and nothing spent, so a 35-BRP declaration on a
    // major passes the money checks unless a case lowers them.
    for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) set_treasury(n, 100, 50, 0);
    name_nations();
    turn_number = 3;
    phasing_side = SIDE_AXIS;
    ussr_may_dow_germany = 0;
    // The buffer is set to none first, so the declaration record is set up again for each world
    // rather than kept.
    set_work_buffer(WORKBUF_NONE);
    set_work_buffer(WORKBUF_DECLARATION);
    // Only lines shown during this case are compared against the expected refusal.
    shown_lines.clear();
  }
  std::unique_ptr<synthetic_world> world;
};

// A case gives the declarer and the target, a shape that bends the fresh world, and either the one
// refusal line expected or the cost of an allowed declaration.
struct rule_case {
  const char* what;
  int declarer;
  int target;
  std::function<void(synthetic_world&)> shape;
  int allowed;
  std::string message;  // the refusal shown ("" for none)
  int cost;             // when allowed
};

}  // namespace

TEST_F(declarations, RefusalsInTheirOrderAndCosts) {
  auto nothing = [](synthetic_world&) {};
  // Costs: 10 for a minor and 35 for any major, a neutral one included. 34 BRPs fails and 35
  // passes. 40 limit with 10 spent leaves 30, under 35, and is refused; 45 limit with 10 spent
  // leaves exactly 35 and is allowed.
  const std::vector<rule_case> cases = {
      {"a neutral minor", NATION_GERMANY, DENMARK, nothing, 1, "", 10},
      {"a major", NATION_GERMANY, NATION_USSR, nothing, 1, "", 35},
      {"no target", NATION_GERMANY, 0, nothing, 0, "", 0},
      {"conquered", NATION_GERMANY, DENMARK, [](synthetic_world& w) { w.set_status(DENMARK, STATUS_CONQUERED); }, 0,
       "Denmark has been conquered", 0},
      {"France without Paris", NATION_FRANCE, DENMARK,
       [](synthetic_world& w) { w.set_status(NATION_FRANCE, STATUS_CAPITAL_LOST); }, 0, error_line(155), 0},
      {"Switzerland", NATION_GERMANY, SWITZERLAND, nothing, 0, error_line(156), 0},
      {"already at war", NATION_GERMANY, NATION_FRANCE, nothing, 0, "France is already at war!", 0},
      {"the USSR on Britain's ally", NATION_USSR, RUMANIA,
       [](synthetic_world& w) { w.allied(RUMANIA, NATION_BRITAIN); }, 0, error_line(157), 0},
      // Whoever declares, in whatever year.
      {"the Baltic States", NATION_BRITAIN, BALTIC, [](synthetic_world&) { turn_number = 20; }, 0,
       "Germany may not declare war on the Baltic in Fall 1939", 0},
      {"Russia in Fall 1939", NATION_GERMANY, NATION_USSR, [](synthetic_world&) { turn_number = 2; }, 0,
       "Germany may not declare war on Russia in Fall 1939", 0},
      {"East Europe in 1939", NATION_ITALY, NATION_EAST_EUROPE, nothing, 0, error_line(159), 0},
      {"East Europe in 1940", NATION_ITALY, NATION_EAST_EUROPE, [](synthetic_world&) { turn_number = 4; }, 1, "", 10},
      {"the USA before 1942", NATION_GERMANY, NATION_USA, [](synthetic_world&) { turn_number = 11; }, 0,
       error_line(160), 0},
      {"the USA by an Ally", NATION_BRITAIN, NATION_USA,
       [](synthetic_world& w) {
         // Turn 13 is late enough, as turn 12 passes for Germany, but the USA is now an Allied
         // major, so Britain is refused with the same line as the pre-1942 case.
         turn_number = 13;
         w.set_order(NATION_USA, ORDER_ALLIED_MAJOR);
       },
       0, error_line(160), 0},
      {"the USA in 1942", NATION_GERMANY, NATION_USA, [](synthetic_world&) { turn_number = 12; }, 1, "", 35},
      {"an ally", NATION_GERMANY, NATION_ITALY, nothing, 0, "Italy is your ally!", 0},
      {"an ally's conquest", NATION_GERMANY, DENMARK,
       [](synthetic_world&) {
         // An occupied country counts as its occupier's, so Italy's hold makes Denmark Germany's
         // ally.
         nation_table[DENMARK].occupied = 1;
         nation_table[DENMARK].occupier = NATION_ITALY;
       },
       0, "Denmark is your ally!", 0},
      {"a minor ally", NATION_GERMANY, DENMARK, [](synthetic_world& w) { w.set_order(DENMARK, ORDER_ALLIED_MINOR); }, 0,
       error_line(161), 0},
      {"a major of one's own side", NATION_GERMANY, NATION_ITALY,
       [](synthetic_world&) {
         // With the alliance bits cleared Italy is no longer "your ally", yet as an Axis major of
         // the same side it still gets a different refusal.
         nation_table[NATION_GERMANY].relation[NATION_ITALY] = 0;
         nation_table[NATION_ITALY].relation[NATION_GERMANY] = 0;
       },
       0, error_line(162), 0},
      {"a minor one's side fights", NATION_USSR, RUMANIA,
       [](synthetic_world& w) { w.at_war(NATION_FRANCE, RUMANIA); }, 0, error_line(163), 0},
      {"a garrisoned minor", NATION_GERMANY, DENMARK,
       [](synthetic_world& w) { w.place(10, 10, KIND_GROUND, NATION_ITALY, 3); }, 0,
       "Germany may not declare war on a garrisoned minor", 0},
      {"the garrison stops at an air base", NATION_GERMANY, DENMARK,
       [](synthetic_world& w) {
         // The same Italian garrison as the case before, but an air base of Denmark's own in the
         // hex lifts the garrison refusal.
         w.place(10, 10, KIND_GROUND, NATION_ITALY, 3);
         w.place(10, 10, KIND_AIR_BASE, DENMARK);
       },
       1, "", 10},
      {"Russia far from home", NATION_USSR, DENMARK, nothing, 0, "Russia may only declare war on bordering countries",
       0},
      {"Russia on a neighbour", NATION_USSR, NORWAY, nothing, 1, "", 10},
      {"Russia on a German-held neighbour", NATION_USSR, RUMANIA,
       [](synthetic_world& w) { w.place(29, 10, KIND_GROUND, NATION_GERMANY, 3); }, 0,
       "The German Garrison in Rumania prohibits this DoW", 0},
      {"Russia on Germany before 1941", NATION_USSR, NATION_GERMANY, nothing, 0,
       "Russia may not declare war on Germany before fall 1941", 0},
      {"Russia on a neighbour Germans hold", NATION_USSR, NORWAY,
       [](synthetic_world& w) { w.place(29, 12, KIND_AIR, NATION_GERMANY, 2); }, 0,
       "The German Garrison in Norway prohibits this DoW", 0},
      {"Russia on Germany from Fall 1941", NATION_USSR, NATION_GERMANY, [](synthetic_world&) { turn_number = 10; }, 1,
       "", 35},
      {"Russia set free by the garrison rule", NATION_USSR, DENMARK, [](synthetic_world&) { ussr_may_dow_germany = 1; },
       1, "", 10},
      {"34 BRPs for a major", NATION_GERMANY, NATION_USSR, [](synthetic_world&) { set_treasury(NATION_GERMANY, 34, 50, 0); },
       0, "Not enough BRPS to declare war", 0},
      {"35 BRPs for a major", NATION_GERMANY, NATION_USSR, [](synthetic_world&) { set_treasury(NATION_GERMANY, 35, 50, 0); },
       1, "", 35},
      {"a neutral major is still a major", NATION_BRITAIN, NATION_ITALY,
       [](synthetic_world& w) { w.set_order(NATION_ITALY, ORDER_NEUTRAL); }, 1, "", 35},
      {"over the spending limit", NATION_GERMANY, NATION_USSR,
       [](synthetic_world&) { set_treasury(NATION_GERMANY, 40, 40, 10); }, 0,
       "Germany does not have enough spendable BRPs to make this DoW", 0},
      {"exactly at the spending limit", NATION_GERMANY, NATION_USSR,
       [](synthetic_world&) { set_treasury(NATION_GERMANY, 40, 45, 10); }, 1, "", 35},
  };
  for (const rule_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_world();
    c.shape(*world);
    declaration_work_rec& work = *declaration_work();
    work.declarer = c.declarer;
    work.target = c.target;
    // The argument 1 makes the check show its refusal; with 0 it stays silent, as
    // `TheUssrBecomesFreeInFall1941` checks.
    EXPECT_EQ(check_declaration_of_war(1), c.allowed);
    if (c.allowed) {
      EXPECT_EQ(work.cost, c.cost);
    }
    // Each refused case expects exactly one line, so the check reports only the first rule it
    // fails.
    std::vector<std::string> expected;
    if (!c.message.empty()) expected.push_back(c.message);
    EXPECT_EQ(shown_lines, expected);
  }
}

// From turn 10 any declaration check sets `ussr_may_dow_germany`, even one by Germany on a minor.
TEST_F(declarations, TheUssrBecomesFreeInFall1941) {
  turn_number = 10;
  declaration_work()->declarer = NATION_GERMANY;
  declaration_work()->target = DENMARK;
  check_declaration_of_war(0);
  EXPECT_EQ(ussr_may_dow_germany, 1);
  EXPECT_TRUE(shown_lines.empty()) << "nothing is said without a report";
}

namespace {

// The player answers the question with `answer` and declares on the owner
// of hex (x, y).
int declare_on_hex(int declarer, int x, int y, unsigned char answer = 'y') {
  // The answer is queued before `declare_war`, so the confirmation question reads it at once.
  declaration_work()->declarer = declarer;
  host_queue_key(answer, 0);
  // Returns 1 when the click was handled, whether answered yes or no, and 0 when no flag was
  // chosen or the hex has no owner.
  return declare_war(x, y);
}

// Both directions must be exactly `REL_AT_WAR`; extra bits such as `REL_DECLARED` are not part of
// `relation_state`'s answer.
bool at_war(int a, int b) {
  return relation_state(a, b) == REL_AT_WAR && relation_state(b, a) == REL_AT_WAR;
}

}  // namespace

// Germany pays 10 for a neutral minor: 100 − 10 = 90. The defender's relation carries
// `REL_BY_ALLIANCE`, and Denmark waits as a new Allied minor for its set-up.
TEST_F(declarations, DeclaringOnANeutralMinorAlignsItWithTheOtherSide) {
  ASSERT_EQ(declare_on_hex(NATION_GERMANY, 10, 10), 1);
  EXPECT_TRUE(at_war(NATION_GERMANY, DENMARK));
  EXPECT_EQ(nation_table[NATION_GERMANY].relation[DENMARK], REL_AT_WAR | REL_DECLARED);
  EXPECT_EQ(nation_table[DENMARK].relation[NATION_GERMANY], REL_AT_WAR | REL_DECLARED | REL_BY_ALLIANCE);
  EXPECT_EQ(nation_table[DENMARK].setup_order, ORDER_ALLIED_MINOR_NEW);
  EXPECT_EQ(nation_table[NATION_GERMANY].brps, 90);
  EXPECT_EQ(nation_table[NATION_GERMANY].brps_spent, 10);
  EXPECT_TRUE(at_war(NATION_ITALY, DENMARK)) << "Germany's ally joins the war";
  EXPECT_EQ(declaration_work()->declarer, 0) << "the record is cleared for the next declaration";

}

// Two minor declarations at 10 each leave Britain 100 − 10 − 10 = 80. Norway waits for an Axis
// set-up, while Vichy becomes an Axis minor at once.
TEST_F(declarations, AlliedDeclarationsAlignMinorsWithTheAxisAndVichyAtOnce) {
  phasing_side = SIDE_ALLIES;
  world->set_hex(12, 17, NATION_VICHY, NATION_VICHY);
  ASSERT_EQ(declare_on_hex(NATION_BRITAIN, 29, 12), 1);
  EXPECT_EQ(nation_table[NORWAY].setup_order, ORDER_AXIS_MINOR_NEW);
  EXPECT_TRUE(at_war(NATION_FRANCE, NORWAY)) << "Britain's ally joins the war";
  ASSERT_EQ(declare_on_hex(NATION_BRITAIN, 12, 17), 1);
  EXPECT_EQ(nation_table[NATION_VICHY].setup_order, ORDER_AXIS_MINOR) << "Vichy France needs no set-up";
  EXPECT_EQ(vichy_state, VICHY_AT_WAR);
  EXPECT_EQ(nation_table[NATION_BRITAIN].brps, 80);
}

// The target is Italy, so Britain pays a major's 35, not a minor's 10.
TEST_F(declarations, WarOnAnOccupiedCountryIsWarOnItsOccupier) {
  phasing_side = SIDE_ALLIES;
  nation_table[DENMARK].occupied = 1;
  nation_table[DENMARK].occupier = NATION_ITALY;
  ASSERT_EQ(declare_on_hex(NATION_BRITAIN, 10, 10), 1);
  EXPECT_TRUE(at_war(NATION_BRITAIN, NATION_ITALY));
  EXPECT_FALSE(at_war(NATION_BRITAIN, DENMARK));
  EXPECT_EQ(nation_table[NATION_BRITAIN].brps, 100 - 35);
}

// Hex 10,11 has no owner in this world, so the click declares on nobody.
TEST_F(declarations, NoOrNoDeclarerChangesNothing) {
  EXPECT_EQ(declare_on_hex(NATION_GERMANY, 10, 10, 'n'), 1) << "No lets the step go on";
  EXPECT_FALSE(at_war(NATION_GERMANY, DENMARK));
  EXPECT_EQ(nation_table[NATION_GERMANY].brps, 100);
  EXPECT_EQ(declare_on_hex(0, 10, 10), 0) << "a map click with no flag chosen";
  EXPECT_EQ(declare_on_hex(NATION_GERMANY, 10, 10 + 1), 0) << "a hex of nobody";
  EXPECT_EQ(nation_table[NATION_GERMANY].brps, 100);
}

// Poland goes to Britain, or to the USSR when Britain is conquered, and becomes an Allied major
// allied to that patron.
TEST_F(declarations, TheUssrOnGermanyBringsPolandInForBritain) {
  for (bool britain_conquered : {false, true}) {
    SCOPED_TRACE(britain_conquered);
    fresh_world();
    world->set_hex(25, 25, NATION_GERMANY, NATION_GERMANY);
    if (britain_conquered) world->set_status(NATION_BRITAIN, STATUS_CONQUERED);
    turn_number = 10;
    phasing_side = SIDE_ALLIES;
    ASSERT_EQ(declare_on_hex(NATION_USSR, 25, 25), 1);
    EXPECT_TRUE(at_war(NATION_USSR, NATION_GERMANY));
    EXPECT_TRUE(at_war(NATION_USSR, NATION_ITALY)) << "Germany's ally";
    int patron = britain_conquered ? NATION_USSR : NATION_BRITAIN;
    EXPECT_EQ(nation_table[NATION_POLAND].occupier, patron);
    EXPECT_EQ(nation_table[NATION_POLAND].setup_order, ORDER_ALLIED_MAJOR);
    EXPECT_EQ(relation_state(NATION_POLAND, patron), REL_ALLIED);
    EXPECT_EQ(ussr_may_dow_germany, 1);
  }
}

// The '\r' answers the notice the cancellation shows. Denmark's air unit of 3 adds to the 1
// already waiting, giving 4, and its naval 4 goes to be placed. Hex 10,11, held by Germany, goes
// back to Denmark's control.
TEST_F(declarations, ALapsedDeclarationOnAMinorMakesItNeutralAgain) {
  ASSERT_EQ(declare_on_hex(NATION_GERMANY, 10, 10), 1);
  world->set_hex(10, 11, DENMARK, NATION_GERMANY);
  stack_rec* air = world->place(10, 10, KIND_AIR, DENMARK, 3);
  world->place(10, 10, KIND_NAVAL, DENMARK, 4);
  nation_table[DENMARK].air_to_place = 1;
  host_queue_key('\r', 0);
  cancel_declaration_of_war(NATION_GERMANY, DENMARK);
  EXPECT_FALSE(at_war(NATION_GERMANY, DENMARK));
  EXPECT_EQ(nation_table[NATION_GERMANY].relation[DENMARK] & REL_DECLARED, 0);
  EXPECT_FALSE(at_war(NATION_ITALY, DENMARK)) << "the ally that came in leaves too";
  EXPECT_EQ(nation_table[DENMARK].setup_order, ORDER_NEUTRAL);
  EXPECT_EQ(nation_table[DENMARK].air_to_place, 1 + 3);
  EXPECT_EQ(nation_table[DENMARK].naval_to_place, 4);
  EXPECT_EQ(hex_at(10, 10).units, nullptr) << "its units leave the map";
  EXPECT_NE(world->where(air), "hex 10,10");
  EXPECT_EQ(hex_controller(hex_at(10, 11)), DENMARK) << "its land is its own again";
}

// Britain's war with Vichy ends as with a minor, but Vichy's ground units stay on the map.
TEST_F(declarations, VichyKeepsItsUnitsWhenADeclarationLapses) {
  world->set_hex(12, 17, NATION_VICHY, NATION_VICHY);
  world->at_war(NATION_BRITAIN, NATION_VICHY);
  world->place(12, 17, KIND_GROUND, NATION_VICHY, 2);
  host_queue_key('\r', 0);
  cancel_declaration_of_war(NATION_BRITAIN, NATION_VICHY);
  EXPECT_FALSE(at_war(NATION_BRITAIN, NATION_VICHY));
  EXPECT_NE(hex_at(12, 17).units, nullptr);
}

// With France and Britain fallen, no nation of the USSR's side is at war
// with Germany's minor allies, and the USSR may declare war on one. The
// declaration is pending until the end of the next Axis player turn. The
// minor's alliance brings Germany into the war with the USSR at once, so the
// Axis turn's end finds the two at war and settles it: the declaration
// stands. The Allied turn's end leaves it pending.
TEST_F(declarations, ASovietDeclarationOnAGermanMinorAllyIsSettledAtTheAxisTurnsEnd) {
  // Both are conquered in the Axis turn, leaving the USSR the only nation of its side.
  world->set_status(NATION_FRANCE, STATUS_CONQUERED);
  world->set_order(NATION_FRANCE, ORDER_CONQUERED_IN_AXIS_TURN);
  world->set_status(NATION_BRITAIN, STATUS_CONQUERED);
  world->set_order(NATION_BRITAIN, ORDER_CONQUERED_IN_AXIS_TURN);
  {
    // The answers object lives only for this block, to answer the activation notice.
    dialog_answers answers;  // the activation's notice
    activate_minor_ally(RUMANIA, NATION_GERMANY);
  }
  ASSERT_EQ(nation_table[RUMANIA].status, STATUS_MINOR_ALLY);
  phasing_side = SIDE_ALLIES;
  turn_number = 6;
  ussr_may_dow_germany = 1;  // Germany left the East bare
  ASSERT_EQ(declare_on_hex(NATION_USSR, 29, 10), 1) << testing::PrintToString(shown_lines);
  EXPECT_TRUE(at_war(NATION_USSR, RUMANIA));
  EXPECT_TRUE(at_war(NATION_USSR, NATION_GERMANY)) << "Rumania's ally";
  EXPECT_EQ(nation_table[RUMANIA].dow_capture_flag, 1);

  // Called with the Allies phasing, it leaves the flag set.
  settle_soviet_dow_captures();
  EXPECT_EQ(nation_table[RUMANIA].dow_capture_flag, 1) << "the Allied turn's end settles nothing";
  phasing_side = SIDE_AXIS;
  settle_soviet_dow_captures();
  EXPECT_EQ(nation_table[RUMANIA].dow_capture_flag, 0);
  EXPECT_TRUE(at_war(NATION_USSR, RUMANIA)) << "the declaration stands";
}
