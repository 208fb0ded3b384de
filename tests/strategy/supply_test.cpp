// The supply checks of a player turn: how a hex's units are marked, the
// check when movement begins, fleets carrying supply, the Africa allowance,
// the extra sources and the elimination of units left out of supply.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/files/message_files.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "platform/host.h"
#include "model/state/movement_work.h"
#include "model/state/work_buffer.h"
#include "strategy/supply/africa_supply.h"
#include "model/rules/north_africa.h"
#include "strategy/supply/supply.h"
#include "strategy/supply/supply_marking.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/game_screen.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/message_line_log.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"

namespace {

// Lies inside the German block that the tests fill from (10,5) to (30,20), so units placed two
// rows below it are the ones the tests expect to stay in supply.
constexpr int BERLIN_X = 20, BERLIN_Y = 11;

// Clears supply_source_flags before each test so that no extra supply source feeds the hexes under
// test, and sets every bit again (0xff) after it, before the base teardown runs.
class supply_test : public synthetic_world_screen_test {
 protected:
  void SetUp() override {
    synthetic_world_screen_test::SetUp();
    supply_source_flags = 0;
  }
  void TearDown() override {
    supply_source_flags = 0xff;
    synthetic_world_screen_test::TearDown();
  }
  // Germany holds a block around Berlin; France rings the hex (x, y) in.
  void german_block_with_pocket(int x, int y) {
    // Fills the German block, paints a 5x5 French square centred on (x, y), then gives the centre
    // back to Germany: for (25,10) the French hexes run from (23,8) to (27,12) and only (25,10)
    // inside them is German, two hexes deep from home.
    world->fill(10, 5, 30, 20, NATION_GERMANY, NATION_GERMANY);
    world->fill(x - 2, y - 2, x + 2, y + 2, NATION_FRANCE, NATION_FRANCE);
    world->set_hex(x, y, NATION_GERMANY, NATION_GERMANY);
  }
};

// Each row uses its own column, x = 11 to 15 on row 30, so no row's units share a stack with
// another's; before and after give each unit's supply value, top unit first.
TEST_F(supply_test, MarkingAStackTable) {
  struct row {
    const char* name;
    int mark;
    std::vector<int> nationalities;  // top first, all ground units
    std::vector<int> before;
    std::vector<int> after;
  } rows[] = {
      {"the African route marks German units only", MARK_AFRICA_ROUTE, {NATION_GERMANY, NATION_ITALY}, {0, 0}, {2, 0}},
      {"an Italian unit on top", MARK_AFRICA_ROUTE, {NATION_ITALY, NATION_GERMANY}, {0, 0}, {0, 2}},
      {"out of supply", MARK_UNSUPPLIED, {NATION_GERMANY, NATION_ITALY}, {0, 0}, {1, 1}},
      {"states settled by combat are kept", MARK_UNSUPPLIED, {NATION_GERMANY, NATION_GERMANY}, {8, 9}, {8, 9}},
      {"supplied again", MARK_SUPPLIED, {NATION_GERMANY, NATION_ITALY}, {1, 2}, {0, 0}},
  };
  int x = 10;
  for (const row& r : rows) {
    ++x;
    std::vector<stack_rec*> units;
    // Places the last nationality first and inserts each unit at the front, so units[i] stays
    // matched to nationalities[i] and to before[i] and after[i].
    for (auto it = r.nationalities.rbegin(); it != r.nationalities.rend(); ++it)
      units.insert(units.begin(), world->place(x, 30, KIND_GROUND, *it, 3));
    for (std::size_t i = 0; i < units.size(); ++i) units[i]->supply = static_cast<std::uint8_t>(r.before[i]);
    mark_stack_supply(x, 30, r.mark);
    for (std::size_t i = 0; i < units.size(); ++i) EXPECT_EQ(units[i]->supply, r.after[i]) << r.name << ", unit " << i;
  }
}

// The German unit goes out of supply in the fortress hex while the Vichy unit there is marked in;
// then marking a hex supplied outlines the fleet that is unused and leaves the spent one
// unoutlined.
TEST_F(supply_test, MarkingOutlinesUnusedFleetsAndSuppliesVichyAtItsSource) {
  world->set_landform(12, 17, LAND_FORTRESS);
  stack_rec* vichy = world->place(12, 17, KIND_GROUND, NATION_VICHY, 2);
  stack_rec* german = world->place(12, 17, KIND_GROUND, NATION_GERMANY, 2);
  mark_stack_supply(12, 17, MARK_UNSUPPLIED);
  EXPECT_EQ(german->supply, SUPPLY_OUT);
  EXPECT_EQ(vichy->supply, SUPPLY_IN) << "Vichy traces to its fortress";

  stack_rec* fresh = world->place(14, 17, KIND_NAVAL, NATION_GERMANY, 9);
  stack_rec* used = world->place(14, 17, KIND_NAVAL, NATION_GERMANY, 9);
  used->used = USE_USED;
  mark_stack_supply(14, 17, MARK_SUPPLIED);
  EXPECT_EQ(fresh->outline, 1);
  EXPECT_EQ(used->outline, 0);
}

// The pocket at (25,10) is ringed by France; the French unit at (26,12) is set out of supply
// beforehand to show that the check leaves the non-phasing side untouched.
TEST_F(supply_test, MovementStartMarksTheCutOffUnitAndWaitsForFleets) {
  german_block_with_pocket(25, 10);
  phasing_side = SIDE_AXIS;
  stack_rec* cut_off = world->place(25, 10, KIND_GROUND, NATION_GERMANY, 3);
  stack_rec* home = world->place(BERLIN_X, BERLIN_Y + 2, KIND_GROUND, NATION_GERMANY, 3);
  stack_rec* french = world->place(26, 12, KIND_GROUND, NATION_FRANCE, 3);
  french->supply = SUPPLY_OUT;
  alloc_movement_work();
  check_supply_at_movement_start();
  EXPECT_EQ(cut_off->supply, SUPPLY_OUT);
  EXPECT_EQ(home->supply, SUPPLY_IN);
  EXPECT_EQ(french->supply, SUPPLY_OUT) << "the other side is not checked";
  EXPECT_EQ(current_sub_mode, SUB_MOVE_FLEET_SUPPLY);

  // Turning (25,12) and (25,11) German opens a corridor from the pocket south through the ring to
  // the German block at (25,13), so the second check finds nobody cut off and skips the fleet
  // step.
  world->set_hex(25, 12, NATION_GERMANY, NATION_GERMANY);
  world->set_hex(25, 11, NATION_GERMANY, NATION_GERMANY);
  check_supply_at_movement_start();
  EXPECT_EQ(cut_off->supply, SUPPLY_IN) << "a way home opened";
  EXPECT_EQ(current_sub_mode, SUB_MOVE_GROUND_AIR) << "nobody cut off: on to ground movement";
}

// The fleet is placed with strength 1: after its home port and the pocket's port are clicked, one
// unit may still be supplied, so the next click on the pocket supplies the top unit only and
// spends the run; the pocket and the home hex are made ports first.
TEST_F(supply_test, AFleetCarriesSupplyToAsManyUnitsAsItHasFactors) {
  german_block_with_pocket(25, 10);
  phasing_side = SIDE_AXIS;
  hex_at(25, 10).terrain_word |= HEX_PORT;
  hex_at(BERLIN_X, 8).terrain_word |= HEX_PORT;
  stack_rec* first = world->place(25, 10, KIND_GROUND, NATION_GERMANY, 3);
  stack_rec* second = world->place(25, 10, KIND_GROUND, NATION_GERMANY, 3);
  stack_rec* fleet = world->place(BERLIN_X, 8, KIND_NAVAL, NATION_GERMANY, 1);
  fleet->origin_x = BERLIN_X, fleet->origin_y = 8;
  alloc_movement_work();
  check_supply_at_movement_start();
  ASSERT_EQ(fleet->outline, 1);
  fleet_supply_click(BERLIN_X, 8);
  fleet_supply_click(25, 10);
  EXPECT_EQ(movement_work()->supply_left, 1);
  fleet_supply_click(25, 10);
  EXPECT_EQ(second->supply, SUPPLY_IN) << "the top unit";
  EXPECT_EQ(second->supply_x, 25);
  EXPECT_EQ(first->supply, SUPPLY_OUT);
  EXPECT_EQ(fleet->used, USE_USED) << "its one run is over";
  EXPECT_EQ(movement_work()->selected_unit, nullptr);
  fleet_supply_click(BERLIN_X, 8);
  EXPECT_EQ(movement_work()->selected_unit, nullptr) << "no second run";
}

// The clicks of a fleet's supply run a rule turns down, each with its
// message: the run stands as it was, the units keep their supply.
TEST_F(supply_test, FleetSupplyClicksRefusedWithTheirMessages) {
  // (23,10) lies inside the French ring, so it is an enemy port; (14,16) is a German hex ringed by
  // the French square from (12,14) to (16,18), a second pocket with no route from the first
  // fleet's waters.
  constexpr int PORT_X = BERLIN_X, PORT_Y = 8, POCKET_X = 25, POCKET_Y = 10, FRENCH_PORT_X = 23;
  struct refusal_case {
    const char* what;
    bool pocket_on_another_sea;
    bool destination_first;  // the pocket's port chosen before the click refused
    int x, y;
    std::string message;
  };
  const refusal_case cases[] = {
      // The destination's prompt stands: nothing else is said.
      {"a hex that is no port", false, false, BERLIN_X, BERLIN_Y + 2, ""},
      {"an enemy port", false, false, FRENCH_PORT_X, POCKET_Y,
       "Select a friendly destination port, bridgehead, or one-hex island"},
      {"a port on another sea", true, false, POCKET_X, POCKET_Y, "Destination port must be in the same front."},
      {"a unit in supply", false, true, BERLIN_X, BERLIN_Y + 2, "Select an unsupplied unit!"},
      {"a unit cut off in another pocket", false, true, 14, 16, "No valid supply route, select another unit"},
  };
  // Each case rebuilds the world from scratch, so no fleet run, port flag or water front set by an
  // earlier case carries over.
  for (const refusal_case& c : cases) {
    SCOPED_TRACE(c.what);
    world.reset();
    world = std::make_unique<synthetic_world>();
    world->standard_alignments();
    german_block_with_pocket(POCKET_X, POCKET_Y);
    world->fill(12, 14, 16, 18, NATION_FRANCE, NATION_FRANCE);
    world->set_hex(14, 16, NATION_GERMANY, NATION_GERMANY);
    phasing_side = SIDE_AXIS;
    for (auto [x, y] : {std::pair{POCKET_X, POCKET_Y}, {PORT_X, PORT_Y}, {FRENCH_PORT_X, POCKET_Y}})
      hex_at(x, y).terrain_word |= HEX_PORT;
    set_hex_water_fronts(hex_at(PORT_X, PORT_Y), FRONT_WEST);
    set_hex_water_fronts(hex_at(POCKET_X, POCKET_Y), c.pocket_on_another_sea ? FRONT_MED : FRONT_WEST);
    std::vector<stack_rec*> units = {world->place(POCKET_X, POCKET_Y, KIND_GROUND, NATION_GERMANY, 3),
                                     world->place(14, 16, KIND_GROUND, NATION_GERMANY, 3),
                                     world->place(BERLIN_X, BERLIN_Y + 2, KIND_GROUND, NATION_GERMANY, 3)};
    stack_rec* fleet = world->place(PORT_X, PORT_Y, KIND_NAVAL, NATION_GERMANY, 1);
    fleet->origin_x = PORT_X, fleet->origin_y = PORT_Y;
    alloc_movement_work();
    check_supply_at_movement_start();
    fleet_supply_click(PORT_X, PORT_Y);
    if (c.destination_first) fleet_supply_click(POCKET_X, POCKET_Y);
    // A copy of the run as it stood before the refused click, to show afterwards that nothing in
    // it moved.
    const movement_work_rec before = *movement_work();
    std::vector<int> supply_before;
    for (const stack_rec* u : units) supply_before.push_back(u->supply);

    // The lines the click shows, an error line while the game waits.
    std::vector<std::string> lines = {message_line_text};
    // Records each new message line; hooked into the pump it catches lines that appear and vanish
    // while the click waits, and the first entry, the line from before the click, is dropped when
    // shown is built.
    auto note_line = [&lines] {
      if (lines.back() != message_line_text) lines.emplace_back(message_line_text);
    };
    host_set_pump_hook(note_line);
    fleet_supply_click(c.x, c.y);
    host_set_pump_hook({});
    note_line();
    const std::vector<std::string> shown(lines.begin() + 1, lines.end());
    if (c.message.empty())
      EXPECT_TRUE(shown.empty()) << testing::PrintToString(shown);
    else
      EXPECT_TRUE(!shown.empty() && shown.front() == c.message) << testing::PrintToString(shown);
    const movement_work_rec& after = *movement_work();
    EXPECT_EQ(after.selected_unit, fleet);
    EXPECT_EQ(after.current_x, before.current_x);
    EXPECT_EQ(after.supply_left, before.supply_left);
    for (std::size_t i = 0; i < units.size(); ++i) EXPECT_EQ(units[i]->supply, supply_before[i]) << "unit " << i;
    EXPECT_EQ(fleet->used, USE_NONE);
  }
}

// Britain's 3 air and 3 naval factors at Malta make six Allied factors, giving an allowance of 12.
// The first pair, 7 and 5 factors, totals exactly 12 and is supplied with no choice; adding a
// 1-factor unit makes 13, so the player must choose.
TEST_F(supply_test, TheAfricaAllowanceAndItsStep) {
  phasing_side = SIDE_AXIS;
  world->set_hex(MALTA_X, MALTA_Y, 0, NATION_BRITAIN);
  world->place(MALTA_X, MALTA_Y, KIND_AIR, NATION_BRITAIN, 3);
  world->place(MALTA_X, MALTA_Y, KIND_NAVAL, NATION_BRITAIN, 3);
  stack_rec* a = world->place(12, 30, KIND_GROUND, NATION_GERMANY, 7);
  stack_rec* b = world->place(13, 30, KIND_GROUND, NATION_GERMANY, 5);
  a->supply = b->supply = SUPPLY_AFRICA;
  alloc_movement_work();
  current_mode = MODE_MOVEMENT;
  current_sub_mode = SUB_MOVE_FLEET_SUPPLY;
  EXPECT_EQ(first_africa_allowance(), 0);
  EXPECT_EQ(africa_supply_left, 12) << "six Allied factors at Malta";
  start_africa_supply();
  EXPECT_EQ(current_sub_mode, SUB_MOVE_GROUND_AIR) << "twelve factors need no choice";
  EXPECT_EQ(a->supply, SUPPLY_IN);
  EXPECT_EQ(b->supply, SUPPLY_IN);

  stack_rec* c = world->place(14, 30, KIND_GROUND, NATION_GERMANY, 1);
  a->supply = b->supply = c->supply = SUPPLY_AFRICA;
  current_sub_mode = SUB_MOVE_FLEET_SUPPLY;
  start_africa_supply();
  ASSERT_EQ(current_sub_mode, SUB_MOVE_AFRICA_SUPPLY_FIRST);
  // Choosing 7 leaves 5 and choosing 1 leaves 4; the 5-factor unit no longer fits and stays
  // outlined with message 4, while a click on an empty hex shows message 3 instead.
  africa_supply_click(12, 30);
  EXPECT_EQ(africa_supply_left, 5);
  africa_supply_click(14, 30);
  EXPECT_EQ(africa_supply_left, 4);
  africa_supply_click(13, 30);
  EXPECT_EQ(africa_supply_left, 4) << "five factors do not fit in four";
  EXPECT_EQ(b->outline, 1);
  EXPECT_EQ(std::string(message_line_text), mess_line(4));
  africa_supply_click(20, 20);
  EXPECT_EQ(std::string(message_line_text), mess_line(3)) << "no unit waiting there";
  EXPECT_EQ(africa_supply_left, 4);
  dialog_answers answers;
  // No to supplying more ends the step: the chosen units are in supply and the unit left over
  // keeps its Africa state.
  answers.yes_no = {false};
  continue_africa_supply();
  EXPECT_EQ(a->supply, SUPPLY_IN);
  EXPECT_EQ(c->supply, SUPPLY_IN);
  EXPECT_EQ(b->supply, SUPPLY_AFRICA) << "left waiting";
  EXPECT_EQ(current_sub_mode, SUB_MOVE_GROUND_AIR);
}

// With six Allied factors at Malta twelve German factors may be supplied in
// Africa. A unit is chosen when its factors do not exceed what is left: one
// of exactly twelve uses the whole allowance and Done asks nothing more.
// Each row has a two-factor unit waiting too, so that the choice is needed.
TEST_F(supply_test, AnAfricaUnitIsChosenWhenItsFactorsFitWhatIsLeft) {
  // Each row uses its own pair of map rows, y = 28, 30 and 32, and its units are set back in
  // supply at the end, so no earlier row's units are offered in the next row's step.
  struct row {
    const char* why;
    int factors;
    bool chosen;
  } const rows[] = {
      {"exactly the allowance", 12, true},
      {"one under it", 11, true},
      {"one over it", 13, false},
  };
  phasing_side = SIDE_AXIS;
  world->set_hex(MALTA_X, MALTA_Y, 0, NATION_BRITAIN);
  world->place(MALTA_X, MALTA_Y, KIND_AIR, NATION_BRITAIN, 3);
  world->place(MALTA_X, MALTA_Y, KIND_NAVAL, NATION_BRITAIN, 3);
  alloc_movement_work();
  int y = 28;
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    stack_rec* unit = world->place(12, y, KIND_GROUND, NATION_GERMANY, r.factors);
    stack_rec* other = world->place(14, y, KIND_GROUND, NATION_GERMANY, 2);
    unit->supply = other->supply = SUPPLY_AFRICA;
    current_mode = MODE_MOVEMENT;
    current_sub_mode = SUB_MOVE_FLEET_SUPPLY;
    start_africa_supply();
    ASSERT_EQ(current_sub_mode, SUB_MOVE_AFRICA_SUPPLY_FIRST);
    ASSERT_EQ(africa_supply_left, 12);
    africa_supply_click(12, y);
    // For 11 factors 1 is left and the step asks once whether to supply more; for 12 nothing is
    // left and no question comes; for 13 the click is refused and all 12 remain.
    const int left = r.chosen ? 12 - r.factors : 12;
    EXPECT_EQ(unit->outline, r.chosen ? 0 : 1);
    EXPECT_EQ(africa_supply_left, left);
    if (!r.chosen) {
      EXPECT_EQ(std::string(message_line_text), mess_line(4));
    }
    dialog_answers answers;  // more to choose: no
    continue_africa_supply();
    EXPECT_EQ(answers.count(shown_kind::question), left ? 1 : 0) << "asked whether to supply more";
    EXPECT_EQ(unit->supply, r.chosen ? SUPPLY_IN : SUPPLY_AFRICA);
    EXPECT_EQ(other->supply, SUPPLY_AFRICA);
    EXPECT_EQ(current_sub_mode, SUB_MOVE_GROUND_AIR);
    unit->supply = other->supply = SUPPLY_IN;  // out of the next row's way
    y += 2;
  }
}

// With both extra-source bits set, Germany's source at the block is joined to Berlin and its bit
// (value 1) is cleared, leaving 2 for Italy's lone hex at (23,26).
TEST_F(supply_test, ExtraSourcesStopOnceTheyTraceSupplyThemselves) {
  world->fill(10, 5, 30, 20, NATION_GERMANY, NATION_GERMANY);
  world->set_hex(23, 26, NATION_ITALY, NATION_ITALY);
  supply_source_flags = 3;
  update_extra_supply_sources();
  EXPECT_EQ(supply_source_flags, 2) << "Germany's extra source is joined to Berlin; Italy's stands alone";
  EXPECT_EQ(supply_source_checked, 0);
}

// The first answer, No, keeps everything and returns 0; the second, Yes, returns 1 and removes
// both the base and the ground unit, and the air unit goes with the base, so the hex lists no
// factors.
TEST_F(supply_test, AtTheEndAirBasesGoFirstThenExcessAirThenUnsuppliedUnits) {
  phasing_side = SIDE_AXIS;
  world->set_hex(25, 10, NATION_GERMANY, NATION_GERMANY);
  stack_rec* base = world->place(25, 10, KIND_AIR_BASE, NATION_GERMANY);
  world->place(25, 10, KIND_AIR, NATION_GERMANY, 5);
  stack_rec* ground = world->place(25, 10, KIND_GROUND, NATION_GERMANY, 3);
  base->supply = ground->supply = SUPPLY_OUT;
  dialog_answers answers;
  answers.yes_no = {false, true};
  EXPECT_EQ(eliminate_unsupplied_units(), 0) << "the player said no";
  EXPECT_EQ(world->where(ground), "hex 25,10");
  EXPECT_EQ(eliminate_unsupplied_units(), 1);
  EXPECT_NE(world->where(base), "hex 25,10");
  EXPECT_NE(world->where(ground), "hex 25,10");
  EXPECT_TRUE(world->hex_factors(25, 10).empty()) << "the air lost its base with it";
}

// The end of the turn's check says "please wait" only while it checks: with
// every unit supplied its line is gone before the question that follows.
TEST_F(supply_test, TheEndOfTurnCheckLeavesNoWaitingWordBehind) {
  // The whole block is German and the one unit traces home, so the check finds nothing to
  // eliminate and must leave the message line empty.
  world->fill(10, 5, 30, 20, NATION_GERMANY, NATION_GERMANY);
  phasing_side = SIDE_AXIS;
  world->place(BERLIN_X, BERLIN_Y + 2, KIND_GROUND, NATION_GERMANY, 3);
  EXPECT_EQ(check_land_supply_end_of_turn(), 0);
  EXPECT_STREQ(message_line_text, "");
}

}  // namespace
