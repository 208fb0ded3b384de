// Sea transport in the combat phase, played on the 1939 map by a person's
// clicks and keys through the event loop. Whole: the convoy's fleets and
// route, a unit walked to the port of embarkation, the cargo aboard; in the
// defender's air step a British air unit attacks the convoy at sea and sinks
// more than its cargo can spare, and the player has the air aboard pay for
// it; the troops land at Kiel and move on, and the landing step's Done
// leaves them free of the voyage's mark for the attacks that follow. Then
// the turns a player may take on the way: Done while another fleet could
// join, a voyage called off at sea, Done of the loading or of the landing
// with a unit still on its way, and a landing left over the stacking limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/naval_path_records.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "operations/combat/combat_sequence.h"
#include "operations/naval/interception_records.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_screen.h"
#include "tests/support/map_clicks.h"
#include "tests/support/message_line_log.h"
#include "tests/support/naval_war.h"
#include "tests/support/person_at_map.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/program_run.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int BREMEN_X = 17, BREMEN_Y = 10;
constexpr int KIEL_X = 18, KIEL_Y = 9;
constexpr int SEA_X = 17, SEA_Y = 9;            // off Kiel: the convoy's route and the point of the attack
constexpr int HAMBURG_X = 18, HAMBURG_Y = 10;    // a port beside both, off the route
constexpr int INLAND_X = 17, INLAND_Y = 11;      // beside Bremen
constexpr int EAST_X = 19, EAST_Y = 10;          // beside Kiel
constexpr int GARRISON_X = 19, GARRISON_Y = 11;  // a German garrison that sailed nowhere
constexpr int HARWICH_X = 14, HARWICH_Y = 10;    // a British air base in range of the sea off Kiel
// Counters of the catalogue: German (class 5) and British (class 2) slots.
constexpr int GERMAN = 5, BRITISH = 2;
constexpr int INFANTRY_DIVISION = 2, GARRISON = 7, AIR_GROUP = 6, AIR_WING = 11;
constexpr int BATTLE_FLEET = 10, DESTROYERS = 13, PATROL = 15, AIR_COMMAND = 9;

bool on_map(const stack_rec* unit) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (unit_in_hex(unit, x, y)) return true;
  return false;
}

bool shown(const std::string& line) {
  return std::find(shown_lines.begin(), shown_lines.end(), line) != shown_lines.end();
}

class sea_transport_play : public game_test {
 protected:
  void SetUp() override {
    if (!start_naval_war_1939()) GTEST_SKIP() << "no world data";
    phasing_side = SIDE_AXIS;
    reset_movement_selection();
    alloc_combat_record();
    set_mode(MODE_COMBAT, SUB_COMBAT_MISSIONS);
    destroy_window(WIN_MESSAGE_LINE);
    record_message_lines();
  }
  void TearDown() override {
    clear_scripted_rolls();
    free_combat_record();
    free_naval_routes_and_plot();
    game_test::TearDown();
  }
};

TEST_F(sea_transport_play, TheAirAboardPaysForTheShipsLostAndTheTroopsLandAndMoveOn) {
  // Bremen, top first: three fleets of 9, 4 and 1 naval factors, an
  // infantry division and air units of 2 and 1 factors.
  stack_rec* small_air = put_catalogue_unit(BREMEN_X, BREMEN_Y, NATION_GERMANY, GERMAN, AIR_GROUP);
  stack_rec* air = put_catalogue_unit(BREMEN_X, BREMEN_Y, NATION_GERMANY, GERMAN, AIR_WING);
  stack_rec* division = put_catalogue_unit(BREMEN_X, BREMEN_Y, NATION_GERMANY, GERMAN, INFANTRY_DIVISION);
  stack_rec* patrol = put_catalogue_unit(BREMEN_X, BREMEN_Y, NATION_GERMANY, GERMAN, PATROL);
  stack_rec* destroyers = put_catalogue_unit(BREMEN_X, BREMEN_Y, NATION_GERMANY, GERMAN, DESTROYERS);
  stack_rec* fleet = put_catalogue_unit(BREMEN_X, BREMEN_Y, NATION_GERMANY, GERMAN, BATTLE_FLEET);
  stack_rec* walker = put_catalogue_unit(INLAND_X, INLAND_Y, NATION_GERMANY, GERMAN, INFANTRY_DIVISION);
  stack_rec* stayer = put_catalogue_unit(GARRISON_X, GARRISON_Y, NATION_GERMANY, GERMAN, GARRISON);
  stack_rec* raf = put_catalogue_unit(HARWICH_X, HARWICH_Y, NATION_BRITAIN, BRITISH, AIR_COMMAND);
  ASSERT_TRUE(small_air && air && division && patrol && destroyers && fleet && walker && stayer && raf);
  ASSERT_EQ(unit_factors(fleet) + unit_factors(destroyers) + unit_factors(patrol), 14);
  ASSERT_EQ(unit_factors(walker) + unit_factors(division), 4);
  ASSERT_EQ(unit_factors(air) + unit_factors(small_air), 3) << "7 factors aboard: all 14 naval factors carry";
  ASSERT_EQ(unit_factors(raf), 5);
  ASSERT_EQ(walker->type->movement, 3);
  movement_work_rec& work = *movement_work();

  person_at_map person;
  person.answers.yes_no = {true, true, true, true};
  person.answers.numbers = {3};  // all three factors owed paid by the air aboard
  person.answers.known_lines = {
      "The fleet has reached its final-destination port.",
      "Have you designated all air/naval units for Offensive Missions? (other than DAS Interception)",
      "Intercept this group?",
      "Implement this Interception?(A 'Yes' will bar further Interception attempts vs. this fleet.)",
      "Air vs. Naval: Air Losses 0, Naval Losses 5",
      "Due to the destruction of AXIS transport, 3 factors must be Eliminated",
  };
  // The mission (Sea Transport, the dialog's preset), the port it sails
  // for, its route hex by hex; the other two fleets of Bremen join it.
  person.then([] { click_hex_on_screen(BREMEN_X, BREMEN_Y); });
  person.then([&] {
    EXPECT_EQ(fleet->mission, MISSION_SEA_TRANSPORT);
    click_hex_on_screen(KIEL_X, KIEL_Y);
  });
  person.then([] { click_hex_on_screen(SEA_X, SEA_Y); });
  person.then([] { click_hex_on_screen(KIEL_X, KIEL_Y); });
  person.then([&] {
    EXPECT_TRUE(unit_in_hex(fleet, KIEL_X, KIEL_Y));
    EXPECT_STREQ(message_line_text, "Select a fleet from the same embarkation port to join the convoy");
    click_hex_on_screen(BREMEN_X, BREMEN_Y);
  });
  person.then([] { click_hex_on_screen(BREMEN_X, BREMEN_Y); });
  // Loading: the division inland walks to Hamburg, off the route, and is
  // sent back; then to Bremen, where it stays.
  person.then([&] {
    EXPECT_TRUE(unit_in_hex(destroyers, KIEL_X, KIEL_Y) && unit_in_hex(patrol, KIEL_X, KIEL_Y));
    EXPECT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_LOAD);
    EXPECT_STREQ(message_line_text, "Select a Unit to be moved to Sea Tranport port or  Select Done");
    click_hex_on_screen(INLAND_X, INLAND_Y);
  });
  person.then([] { click_hex_on_screen(HAMBURG_X, HAMBURG_Y); });
  person.then([] { click_hex_on_screen(HAMBURG_X, HAMBURG_Y); });
  person.then([&] {
    EXPECT_TRUE(shown(error_line(11)));
    EXPECT_TRUE(unit_in_hex(walker, INLAND_X, INLAND_Y)) << "sent back from a port the convoy does not call at";
    EXPECT_EQ(walker->movement_used, 0);
    click_hex_on_screen(INLAND_X, INLAND_Y);
  });
  person.then([] { click_hex_on_screen(BREMEN_X, BREMEN_Y); });
  person.then([] { click_hex_on_screen(BREMEN_X, BREMEN_Y); });
  person.then([&] {
    EXPECT_TRUE(unit_in_hex(walker, BREMEN_X, BREMEN_Y));
    EXPECT_EQ(walker->movement_used, 1);
    EXPECT_EQ(work.selected_unit, nullptr);
    press_key('d');
  });
  // Boarding, the top unit of the port at each click.
  person.then([&] {
    EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);
    EXPECT_STREQ(message_line_text, "Select ground/air unit(s) in marked port hexes to join Transport fleet(s)");
    click_hex_on_screen(BREMEN_X, BREMEN_Y);
  });
  for (int more = 0; more < 3; ++more) person.then([] { click_hex_on_screen(BREMEN_X, BREMEN_Y); });
  person.then([&] {
    ASSERT_NE(work.current_path, nullptr);
    EXPECT_EQ(work.current_path->carried_factors, 7);
    EXPECT_EQ(work.current_path->air_aboard, 3);
    EXPECT_EQ(work.current_path->naval_factors, 14);
    EXPECT_EQ(hex_at(BREMEN_X, BREMEN_Y).units, nullptr) << "all aboard";
    EXPECT_EQ(walker->movement_used, 2) << "boarding costs a movement point";
    press_key('d');  // the convoy is complete
  });
  person.then([] {
    EXPECT_STREQ(message_line_text, "Select air/naval unit for Offensive Mission, then (if air) Select its target hex");
    press_key('d');  // the missions are over
  });
  // The defender's air step: the air command of Harwich meets the convoy
  // at sea.
  person.then([&] {
    EXPECT_EQ(current_sub_mode, SUB_COMBAT_DEFENDER_DAS);
    EXPECT_EQ(work.intercept_side, SIDE_ALLIES);
    EXPECT_STREQ(message_line_text, "Defender: Select air unit for DAS or Select an enemy fleet to Intercept");
    click_hex_on_screen(KIEL_X, KIEL_Y);
  });
  person.then([] { click_hex_on_screen(HARWICH_X, HARWICH_Y); });
  person.then([] {
    EXPECT_STREQ(message_line_text, "Select a marked hex to be the point of Interception");
    click_hex_on_screen(SEA_X, SEA_Y);
  });
  person.then([&] {
    ASSERT_NE(work.design_interception, nullptr);
    EXPECT_EQ(work.design_interception->air_force, raf) << "in range: it joins the interception";
    press_key('d');
  });
  person.then([&] {
    EXPECT_NE(work.interception_list, nullptr) << "implemented";
    press_key('d');  // the defender's air step is over
  });
  person.then([&] {
    EXPECT_EQ(current_sub_mode, SUB_COMBAT_COUNTER_INTERCEPT);
    // Five dice for the five air factors, each sinking a naval factor: the
    // patrol and the destroyers go down, and the 9 naval factors left carry
    // 4 of the 7 factors aboard.
    static const int rolls[] = {1, 1, 1, 1, 1};
    script_die_rolls(rolls, 5);
    press_key('d');
  });
  // Ashore at Kiel: the two divisions carry the voyage's mark and move on.
  person.then([&] {
    EXPECT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_MOVE);
    EXPECT_STREQ(message_line_text, "Select and move each purple outlined Sea-Transported unit, or press Done");
    for (const stack_rec* u : {walker, division}) {
      EXPECT_TRUE(unit_in_hex(u, KIEL_X, KIEL_Y));
      EXPECT_EQ(u->mission, MISSION_TRANSPORTED);
      EXPECT_EQ(u->origin_x, KIEL_X);
      EXPECT_EQ(u->origin_y, KIEL_Y);
    }
    click_hex_on_screen(GARRISON_X, GARRISON_Y);  // a unit that sailed nowhere
  });
  person.then([&] {
    EXPECT_TRUE(shown(error_line(2)));
    EXPECT_EQ(work.selected_unit, nullptr);
    EXPECT_EQ(hex_at(KIEL_X, KIEL_Y).units, walker) << "the last to land is on top";
    click_hex_on_screen(KIEL_X, KIEL_Y);
  });
  person.then([] { click_hex_on_screen(EAST_X, EAST_Y); });  // its last movement point
  person.then([&] {
    EXPECT_EQ(work.selected_unit, nullptr) << "its allowance spent, its move is over";
    click_hex_on_screen(KIEL_X, KIEL_Y);
  });
  person.then([] { click_hex_on_screen(HAMBURG_X, HAMBURG_Y); });
  person.then([] { click_hex_on_screen(HAMBURG_X, HAMBURG_Y); });  // it stops there
  person.then([] { press_key('d'); });
  ASSERT_TRUE(person.play()) << "the person waited in vain after move " << person.made();

  EXPECT_EQ(person.answers.lines_read, person.answers.known_lines) << "each box and question in turn";
  // The attacks follow; nothing carries the voyage's mark any more.
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  EXPECT_STREQ(message_line_text, "Select a hex to attack, or press Done");
  EXPECT_TRUE(unit_in_hex(walker, EAST_X, EAST_Y));
  EXPECT_EQ(walker->movement_used, 3);
  EXPECT_TRUE(unit_in_hex(division, HAMBURG_X, HAMBURG_Y));
  EXPECT_EQ(division->movement_used, 2);
  for (const stack_rec* u : {walker, division}) {
    EXPECT_EQ(u->mission, MISSION_NONE);
    EXPECT_EQ(u->used, USE_NONE);
    EXPECT_EQ(u->outline, 0);
  }
  EXPECT_TRUE(unit_in_hex(stayer, GARRISON_X, GARRISON_Y));
  // The air aboard paid for the ships: the smaller unit whole, then the
  // other for the factors left. The battle fleet and the air command are
  // home, spent.
  EXPECT_EQ(person.answers.count(shown_kind::number), 1) << "the player chose how much the air pays";
  for (const stack_rec* lost : {small_air, air, destroyers, patrol}) EXPECT_FALSE(on_map(lost));
  EXPECT_EQ(hex_at(BREMEN_X, BREMEN_Y).units, fleet);
  EXPECT_EQ(fleet->next, nullptr);
  EXPECT_EQ(fleet->mission, MISSION_NONE);
  EXPECT_EQ(fleet->used, USE_USED);
  EXPECT_EQ(hex_at(KIEL_X, KIEL_Y).units, nullptr);
  EXPECT_TRUE(unit_in_hex(raf, HARWICH_X, HARWICH_Y));
  EXPECT_EQ(raf->used, USE_USED);
  EXPECT_EQ(work.path_list, nullptr);
  EXPECT_EQ(work.interception_list, nullptr);
}

// Four divisions landed at Kiel, two over its stacking limit. Done with one
// of them half-moved lets it go; the question about the overstacked units
// declined, the step stays open, and the player takes one more out before
// the attacks begin.
TEST_F(sea_transport_play, DoneLetsGoOfAHalfMovedUnitAndWaitsForTheOverstackedLanding) {
  stack_rec* landed[4];
  for (stack_rec*& u : landed) {
    u = put_catalogue_unit(KIEL_X, KIEL_Y, NATION_GERMANY, GERMAN, INFANTRY_DIVISION);
    ASSERT_NE(u, nullptr);
    u->mission = MISSION_TRANSPORTED;
    u->movement_used = 1;  // the cost of boarding
    u->origin_x = KIEL_X;
    u->origin_y = KIEL_Y;
  }
  stack_rec* first = landed[3];  // on top
  stack_rec* second = landed[2];
  start_sea_transport_moves();  // as the interceptions are over
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_MOVE);
  movement_work_rec& work = *movement_work();

  person_at_map person;
  person.answers.yes_no = {false};
  person.answers.known_lines = {"There are overstacked units that will be removed. Continue?"};
  person.then([] { click_hex_on_screen(KIEL_X, KIEL_Y); });
  person.then([] { click_hex_on_screen(EAST_X, EAST_Y); });
  person.then([&] {
    EXPECT_EQ(work.selected_unit, first) << "a movement point left: still moving";
    press_key('d');
  });
  person.then([&] {
    EXPECT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_MOVE) << "the landing step stays open";
    EXPECT_EQ(work.selected_unit, nullptr) << "the half-moved unit let go";
    for (const stack_rec* u : landed) EXPECT_EQ(u->outline, 0);
    click_hex_on_screen(KIEL_X, KIEL_Y);
  });
  person.then([&] {
    EXPECT_EQ(work.selected_unit, second);
    click_hex_on_screen(HAMBURG_X, HAMBURG_Y);
  });
  person.then([] { click_hex_on_screen(HAMBURG_X, HAMBURG_Y); });
  person.then([] { press_key('d'); });
  ASSERT_TRUE(person.play()) << "the person waited in vain after move " << person.made();

  EXPECT_EQ(person.answers.lines_read, person.answers.known_lines) << "asked once";
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  EXPECT_EQ(work.selected_unit, nullptr);
  EXPECT_TRUE(unit_in_hex(first, EAST_X, EAST_Y));
  EXPECT_EQ(first->movement_used, 2);
  EXPECT_TRUE(unit_in_hex(second, HAMBURG_X, HAMBURG_Y));
  EXPECT_EQ(second->movement_used, 2);
  for (const stack_rec* u : landed) {
    EXPECT_TRUE(on_map(u)) << "nothing eliminated";
    EXPECT_EQ(u->mission, MISSION_NONE);
  }
}

// The battle fleet sails for Kiel and the destroyers below the division
// could join it; Done says the convoy is whole. The destroyers stay in port
// unspent, the division boards the battle fleet alone, and after the
// missions it lands at Kiel: left where it landed, it loses the voyage's
// mark at the landing step's Done all the same.
TEST_F(sea_transport_play, DoneWhileAnotherFleetCouldJoinLoadsTheFleetThatSailed) {
  stack_rec* destroyers = put_catalogue_unit(BREMEN_X, BREMEN_Y, NATION_GERMANY, GERMAN, DESTROYERS);
  stack_rec* division = put_catalogue_unit(BREMEN_X, BREMEN_Y, NATION_GERMANY, GERMAN, INFANTRY_DIVISION);
  stack_rec* fleet = put_catalogue_unit(BREMEN_X, BREMEN_Y, NATION_GERMANY, GERMAN, BATTLE_FLEET);
  ASSERT_TRUE(destroyers && division && fleet);
  movement_work_rec& work = *movement_work();

  person_at_map person;
  person.answers.yes_no = {true, true};
  person.answers.known_lines = {
      "The fleet has reached its final-destination port.",
      "Have you designated all air/naval units for Offensive Missions? (other than DAS Interception)",
  };
  for (auto [x, y] : {std::pair{BREMEN_X, BREMEN_Y}, {KIEL_X, KIEL_Y}, {SEA_X, SEA_Y}, {KIEL_X, KIEL_Y}})
    person.then([x, y] { click_hex_on_screen(x, y); });
  person.then([] {
    EXPECT_STREQ(message_line_text, "Select a fleet from the same embarkation port to join the convoy");
    press_key('d');
  });
  person.then([&] {
    EXPECT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_LOAD);
    EXPECT_STREQ(message_line_text, "Select a Unit to be moved to Sea Tranport port or  Select Done");
    ASSERT_NE(work.current_path, nullptr);
    EXPECT_EQ(work.current_path->naval_factors, unit_factors(fleet)) << "the battle fleet alone";
    press_key('d');  // nobody walks to the port
  });
  person.then([] { click_hex_on_screen(BREMEN_X, BREMEN_Y); });
  person.then([&] {
    ASSERT_NE(work.current_path, nullptr);
    EXPECT_EQ(work.current_path->carried_factors, unit_factors(division));
    EXPECT_EQ(hex_at(BREMEN_X, BREMEN_Y).units, destroyers);
    press_key('d');  // the convoy is complete
  });
  person.then([] { press_key('d'); });  // the missions are over
  person.then([] { press_key('d'); });  // no defensive air, no interception
  person.then([] { press_key('d'); });  // nothing to counter
  person.then([&] {
    EXPECT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_MOVE);
    EXPECT_EQ(division->mission, MISSION_TRANSPORTED);
    press_key('d');  // the division stays where it landed
  });
  ASSERT_TRUE(person.play()) << "the person waited in vain after move " << person.made();

  EXPECT_EQ(person.answers.lines_read, person.answers.known_lines);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  EXPECT_TRUE(unit_in_hex(division, KIEL_X, KIEL_Y));
  EXPECT_EQ(division->mission, MISSION_NONE);
  EXPECT_TRUE(unit_in_hex(fleet, BREMEN_X, BREMEN_Y) && unit_in_hex(destroyers, BREMEN_X, BREMEN_Y));
  EXPECT_EQ(fleet->used, USE_USED);
  EXPECT_EQ(destroyers->used, USE_NONE) << "the destroyers never sailed";
  EXPECT_EQ(destroyers->mission, MISSION_NONE);
}

// Clicking the end of the route plotted so far offers to call the voyage
// off: the fleet is back in port with no mission and no route, and the
// missions step asks for another unit.
TEST_F(sea_transport_play, AConvoyCalledOffAtSeaIsBackInPortWithNoMission) {
  stack_rec* fleet = put_catalogue_unit(BREMEN_X, BREMEN_Y, NATION_GERMANY, GERMAN, BATTLE_FLEET);
  ASSERT_NE(fleet, nullptr);
  movement_work_rec& work = *movement_work();

  person_at_map person;
  person.answers.yes_no = {true};
  person.answers.known_lines = {"Do you wish to abort move?"};
  for (auto [x, y] : {std::pair{BREMEN_X, BREMEN_Y}, {KIEL_X, KIEL_Y}, {SEA_X, SEA_Y}})
    person.then([x, y] { click_hex_on_screen(x, y); });
  person.then([&] {
    EXPECT_TRUE(unit_in_hex(fleet, SEA_X, SEA_Y)) << "under way";
    click_hex_on_screen(SEA_X, SEA_Y);
  });
  ASSERT_TRUE(person.play()) << "the person waited in vain after move " << person.made();

  EXPECT_EQ(person.answers.lines_read, person.answers.known_lines);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);
  EXPECT_STREQ(message_line_text, "Select a naval or air unit");
  EXPECT_TRUE(unit_in_hex(fleet, BREMEN_X, BREMEN_Y));
  EXPECT_EQ(fleet->mission, MISSION_NONE);
  EXPECT_EQ(fleet->used, USE_NONE);
  EXPECT_EQ(fleet->outline, 0);
  EXPECT_EQ(work.selected_unit, nullptr);
  EXPECT_EQ(work.current_path, nullptr);
  EXPECT_EQ(work.path_list, nullptr);
}

// Loading: Done while a unit is still on its way to the convoy's port ends
// its move where it stands, and a unit that stands off the convoy's route
// is sent back to where it started, as when its move ends there by a click.
// A unit only picked, that took no step in the loading, is let go as it is,
// what it moved before kept.
TEST_F(sea_transport_play, DoneOfTheLoadingEndsTheMoveOfAUnitOnItsWay) {
  struct loading_case {
    const char* situation;
    int moved_before;  // movement points the unit spent in the movement phase
    bool steps;        // it steps to Hamburg, off the route, before Done
    int x, y, movement_used;
    bool refused;
  } cases[] = {
      {"a step off the route", 0, true, INLAND_X, INLAND_Y, 0, true},
      {"picked, no step, moved before", 1, false, INLAND_X, INLAND_Y, 1, false},
  };
  for (const loading_case& c : cases) {
    SCOPED_TRACE(c.situation);
    TearDown();
    SetUp();
    stack_rec* fleet = put_catalogue_unit(BREMEN_X, BREMEN_Y, NATION_GERMANY, GERMAN, BATTLE_FLEET);
    stack_rec* walker = put_catalogue_unit(INLAND_X, INLAND_Y, NATION_GERMANY, GERMAN, INFANTRY_DIVISION);
    ASSERT_TRUE(fleet && walker);
    walker->movement_used = static_cast<std::int16_t>(c.moved_before);
    walker->origin_x = INLAND_X + 1;  // where its move of the movement phase began
    walker->origin_y = INLAND_Y;
    movement_work_rec& work = *movement_work();

    person_at_map person;
    person.answers.yes_no = {true, false};  // all ports of embarkation reached; its earlier move not aborted
    for (auto [x, y] : {std::pair{BREMEN_X, BREMEN_Y}, {KIEL_X, KIEL_Y}, {SEA_X, SEA_Y}, {KIEL_X, KIEL_Y}})
      person.then([x, y] { click_hex_on_screen(x, y); });
    person.then([] {
      EXPECT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_LOAD);
      click_hex_on_screen(INLAND_X, INLAND_Y);
    });
    if (c.steps) person.then([] { click_hex_on_screen(HAMBURG_X, HAMBURG_Y); });
    person.then([&] {
      EXPECT_EQ(work.selected_unit, walker) << "movement left: still on its way";
      press_key('d');
    });
    ASSERT_TRUE(person.play()) << "the person waited in vain after move " << person.made();

    EXPECT_EQ(shown(error_line(11)), c.refused);
    EXPECT_TRUE(unit_in_hex(walker, c.x, c.y)) << "no move in the combat phase but to the convoy";
    EXPECT_EQ(walker->movement_used, c.movement_used);
    EXPECT_EQ(walker->outline, 0);
    EXPECT_EQ(work.selected_unit, nullptr);
    EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);
    EXPECT_STREQ(message_line_text, "Select ground/air unit(s) in marked port hexes to join Transport fleet(s)");
  }
}

}  // namespace
