// Ground and air movement played on the 1939 map as a player plays it: hex
// clicks queued and replayed through the event loop, questions answered by
// key, and Done going on to combat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/map/stacking.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/ground/control_snapshot.h"
#include "operations/ground/ground_movement.h"
#include "operations/ground/unit_move_steps.h"
#include "platform/sound_log.h"
#include "tests/operations/air_step_fixture.h"
#include "tests/support/catalogue_units.h"
#include "tests/support/game_harness.h"
#include "tests/support/map_clicks.h"
#include "tests/support/person_at_map.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/screenshot.h"
#include "tests/support/ui_fixture.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

namespace {

// A hex coordinate pair whose default of -1, -1 stands for "none found"; callers test x < 0 to see
// that a search failed.
struct hex_point {
  int x = -1, y = -1;
};

// True only for a hex on the map that holds no units, is clear terrain, lies outside the special
// area and is neither a capital nor a port, so a unit placed there meets no terrain, stacking or
// city rule the tests do not intend.
bool empty_land(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  return hex_on_map(x, y) && !h.units && hex_landform(h) == LAND_CLEAR && !(h.owner_word & HEX_SPECIAL_AREA) &&
         (h.terrain_word & (HEX_CAPITAL | HEX_PORT)) == 0;
}

// A neighbour of (x, y) across a land hexside held by the nation, or none.
hex_point land_neighbour_held_by(int x, int y, int nation) {
  // Directions are tried from 1 to 6 and the first match is returned, so on a given map the same
  // neighbour comes back every time.
  for (int d = 1; d <= 6; ++d) {
    if (!hexside_passable(x, y, d, false)) continue;
    int nx = x, ny = y;
    // hex_neighbour moves the coordinates it is given, so each direction starts again from a fresh
    // copy of the centre hex.
    hex_neighbour(nx, ny, d);
    if (hex_in_grid(nx, ny) && empty_land(nx, ny) && hex_controller(hex_at(nx, ny)) == nation) return {nx, ny};
  }
  // Nothing qualified: the default point, with x of -1.
  return {};
}

// A path of empty clear hexes: German, then two Polish ones.
bool find_border_path(hex_point& german, hex_point& first, hex_point& second) {
  // Columns are scanned before rows and the first fit is kept, so the chosen path is the same on
  // every run of the same scenario.
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      if (!empty_land(x, y) || hex_controller(hex_at(x, y)) != NATION_GERMANY) continue;
      hex_point p = land_neighbour_held_by(x, y, NATION_POLAND);
      if (p.x < 0) continue;
      // The second Polish hex is a neighbour of the first; requiring it to lie two hexes from the
      // German hex excludes one that touches the German hex too, so each click is one step further
      // out, as in German at distance 0, first at 1, second at 2.
      hex_point q = land_neighbour_held_by(p.x, p.y, NATION_POLAND);
      if (q.x < 0 || hex_distance(x, y, q.x, q.y) != 2) continue;
      german = {x, y};
      first = p;
      second = q;
      return true;
    }
  return false;
}

// Two empty cities of the nation a few hexes apart.
bool find_two_cities(int nation, hex_point& from, hex_point& to) {
  // Empty cities are gathered first, and then the first ordered pair between 2 and 4 hexes apart
  // is taken; a city paired with itself has distance 0 and is never chosen.
  std::vector<hex_point> cities;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      if (hex_controller(h) == nation && (h.terrain_word & HEX_CITY) && !h.units) cities.push_back({x, y});
    }
  for (const hex_point& a : cities)
    for (const hex_point& b : cities)
      if (hex_distance(a.x, a.y, b.x, b.y) >= 2 && hex_distance(a.x, a.y, b.x, b.y) <= 4) {
        from = a;
        to = b;
        return true;
      }
  return false;
}

// Starts a headless 1939 game, finds a German-Polish border path on it and brings play to Axis
// ground and air movement with Germany at war with Poland and on Offensive on both fronts; the
// movement work must be allocated before the mode is set and ground movement started.
class GroundMovementPlay : public game_test {
 protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp ends the test before its body runs, so the tests are skipped where the
    // world data cannot be loaded.
    if (!start_headless_game(SCENARIO_1939, true)) GTEST_SKIP() << "no world data";
    ASSERT_TRUE(find_border_path(german, first, second));
    put_at_war(NATION_GERMANY, NATION_POLAND);
    phasing_side = SIDE_AXIS;
    nation_table[NATION_GERMANY].option_east = nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
    alloc_movement_work();
    // The sub-mode is set to naval movement first; start_ground_movement is expected to move it on
    // to ground and air movement, which the first test asserts.
    set_mode(MODE_MOVEMENT, SUB_MOVE_NAVAL);
    start_ground_movement();
  }
  // Clicks are only queued; nothing reaches the game until replay runs the queued input through
  // the event loop.
  void click(hex_point p) { queue_hex_click(p.x, p.y); }
  void replay() { replay_queued_input(); }
  hex_point german, first, second;
};

// Walks a unit two hexes into Poland, ends its move, then picks it again and aborts, checking that
// control of both hexes goes back to Poland.
TEST_F(GroundMovementPlay, MovingIntoPolandTakesHexesAndAnAbortGivesThemBack) {
  ASSERT_EQ(current_sub_mode, SUB_MOVE_GROUND_AIR);
  stack_rec* unit = place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_INFANTRY);
  ASSERT_NE(unit, nullptr);
  // The unit must carry a control log, since the abort below is checked to give back the hexes the
  // move took.
  ASSERT_NE(unit->control_log, nullptr);
  click(german);
  click(first);
  click(second);
  replay();
  EXPECT_EQ(hex_at(second.x, second.y).units, unit);
  // Two clear-terrain steps: one point each, 2 in all.
  EXPECT_EQ(unit->movement_used, 2);
  EXPECT_EQ(hex_controller(hex_at(first.x, first.y)), NATION_GERMANY);
  EXPECT_EQ(hex_controller(hex_at(second.x, second.y)), NATION_GERMANY);
  // The unit still has points after two steps, so it stays selected and outlined for further
  // clicks.
  EXPECT_EQ(movement_work()->selected_unit, unit) << "movement is left: the unit stays selected";
  EXPECT_EQ(unit->outline, 1);
  show_hex(second.x, second.y);
  keep_screenshot("ground_move_in_progress");

  // Clicking the hex the selected unit stands in ends its move without spending points.
  click(second);  // its own hex: the move ends there
  replay();
  EXPECT_EQ(movement_work()->selected_unit, nullptr);
  EXPECT_EQ(unit->outline, 0);

  // Picked again: abort the move, which is asked and answered yes.
  click(second);
  queue_key('y', 0);
  replay();
  EXPECT_EQ(hex_at(german.x, german.y).units, unit);
  EXPECT_EQ(unit->movement_used, 0);
  EXPECT_EQ(hex_controller(hex_at(first.x, first.y)), NATION_POLAND);
  EXPECT_EQ(hex_controller(hex_at(second.x, second.y)), NATION_POLAND);
  EXPECT_EQ(movement_work()->selected_unit, unit) << "selection goes on at the origin";
  EXPECT_EQ(movement_work()->current_x, german.x);
}

// Selects, steps once, ends the move, picks the unit again and declines the abort with 'n'; the
// move must then carry on from the first hex rather than restart.
TEST_F(GroundMovementPlay, AMoveGoesOnFromWhereTheUnitStoppedWhenTheAbortIsDeclined) {
  stack_rec* unit = place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_INFANTRY);
  click(german);
  click(first);
  // The second click on the same hex ends the move; the third picks the unit again and raises the
  // abort question.
  click(first);
  click(first);
  queue_key('n', 0);
  click(second);
  replay();
  EXPECT_EQ(hex_at(second.x, second.y).units, unit);
  EXPECT_EQ(unit->movement_used, 2);
  // Declining the abort keeps the origin where the unit first started, not the hex it was picked
  // up from again.
  EXPECT_EQ(unit->origin_x, german.x) << "the origin stays where the move began";
}

// A Polish hex beside `from`, one hex further from `start` than it is: the
// next step of a path leading away from the start.
hex_point polish_step_beyond(hex_point start, hex_point from) {
  // Only a neighbour exactly one hex further from the start qualifies, so the path never turns
  // back; a hex at distance 2 from the start needs a neighbour at distance 3.
  const int further = hex_distance(start.x, start.y, from.x, from.y) + 1;
  for (int d = 1; d <= 6; ++d) {
    if (!hexside_passable(from.x, from.y, d, false)) continue;
    int nx = from.x, ny = from.y;
    hex_neighbour(nx, ny, d);
    if (hex_in_grid(nx, ny) && empty_land(nx, ny) && hex_controller(hex_at(nx, ny)) == NATION_POLAND &&
        hex_distance(start.x, start.y, nx, ny) == further)
      return {nx, ny};
  }
  return {};
}

// A unit that has moved its whole allowance is asked, when picked again,
// whether its move is aborted. No leaves it where it stopped with nothing
// picked; Yes brings it back where it began, gives Poland back the hexes
// it took and goes on with it selected there.
TEST_F(GroundMovementPlay, AUnitThatMovedItsMaximumIsAskedWhetherToAbortItsMove) {
  stack_rec* unit = place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_INFANTRY);
  ASSERT_NE(unit, nullptr);
  std::vector<hex_point> path = {german, first, second};
  // The path grows until it holds one hex more than the unit's movement allowance, so the clicks
  // spend the whole allowance; with an allowance of 4, five hexes give four steps.
  while (static_cast<int>(path.size()) <= unit->type->movement) {
    hex_point next = polish_step_beyond(german, path.back());
    ASSERT_GE(next.x, 0) << "no Polish path as long as the unit's allowance";
    path.push_back(next);
  }
  const hex_point end = path.back();
  const std::string question = "This unit has moved its maximum, abort its move?";
  movement_work_rec& work = *movement_work();

  person_at_map person;
  // Yes/no answers are used in order: the first abort question is declined and the second
  // accepted.
  person.answers.yes_no = {false, true};
  person.answers.known_lines = {question};
  // Clicking each hex of the path in turn selects the unit at the German hex and then steps it
  // along the rest.
  for (hex_point p : path) person.then([p] { click_hex_on_screen(p.x, p.y); });
  person.then([&] {
    EXPECT_TRUE(unit_in_hex(unit, end.x, end.y));
    EXPECT_EQ(unit->movement_used, unit->type->movement);
    EXPECT_EQ(work.selected_unit, nullptr) << "its allowance spent, the move is over";
    // The allowance is spent and nothing is selected, so this click picks the unit again and
    // raises the question, to be answered No.
    click_hex_on_screen(end.x, end.y);  // picked again: No
  });
  person.then([&] {
    EXPECT_TRUE(unit_in_hex(unit, end.x, end.y)) << "it stays where it stopped";
    EXPECT_EQ(unit->movement_used, unit->type->movement);
    EXPECT_EQ(work.selected_unit, nullptr) << "and nothing is picked";
    EXPECT_EQ(hex_controller(hex_at(end.x, end.y)), NATION_GERMANY);
    click_hex_on_screen(end.x, end.y);  // picked again: Yes
  });
  // play fails when the person waits for a prompt that never comes; made tells how many queued
  // moves were reached.
  ASSERT_TRUE(person.play()) << "the person waited in vain after move " << person.made();

  EXPECT_EQ(person.answers.lines_read, (std::vector<std::string>{question, question})) << "asked at each pick";
  EXPECT_TRUE(unit_in_hex(unit, german.x, german.y));
  EXPECT_EQ(unit->movement_used, 0);
  // Index 0 is the German start and is skipped; every hex stepped into must be Polish again after
  // the abort.
  for (std::size_t i = 1; i < path.size(); ++i)
    EXPECT_EQ(hex_controller(hex_at(path[i].x, path[i].y)), NATION_POLAND) << "step " << i;
  EXPECT_EQ(work.selected_unit, unit) << "selection goes on at the origin";
  EXPECT_EQ(work.current_x, german.x);
  EXPECT_EQ(work.current_y, german.y);
}

// A Polish neighbour of the German hex other than the path's first hex.
hex_point second_polish_neighbour(hex_point german, hex_point first) {
  // Unlike land_neighbour_held_by, any empty, passable, on-map Polish neighbour other than the
  // path's first hex is accepted here, whatever its terrain.
  for (int d = 1; d <= 6; ++d) {
    int nx = german.x, ny = german.y;
    hex_neighbour(nx, ny, d);
    if (hexside_passable(german.x, german.y, d, false) && !(nx == first.x && ny == first.y) && hex_on_map(nx, ny) &&
        !hex_at(nx, ny).units && hex_controller(hex_at(nx, ny)) == NATION_POLAND)
      return {nx, ny};
  }
  return {};
}

// Polish armour stands beside the German hex, so the step into Poland costs 3 points to leave its
// zone; with 3 left the unit moves, and with 2 it stays where it is.
TEST_F(GroundMovementPlay, LeavingEnemyArmourCostsThree) {
  hex_point zone = second_polish_neighbour(german, first);
  if (zone.x < 0) GTEST_SKIP() << "no second Polish neighbour";
  // Points left before the step, and where the unit ends.
  struct step_case {
    int left;
    bool moves;
  } cases[] = {{3, true}, {2, false}};
  for (const step_case& c : cases) {
    stack_rec* unit = place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_INFANTRY);
    stack_rec* armour = place_ground(zone.x, zone.y, NATION_POLAND, CATEGORY_ARMOR);
    ASSERT_NE(armour, nullptr);
    // Spends all but `left` points beforehand: an allowance of 5 with 3 left starts with 2 used.
    unit->movement_used = static_cast<std::int16_t>(unit->type->movement - c.left);
    // The origin is set as if the unit had begun its move here, since it counts as having moved
    // already.
    unit->origin_x = static_cast<std::uint8_t>(german.x);
    unit->origin_y = static_cast<std::uint8_t>(german.y);
    click(german);
    // A unit with points already used is asked about an abort when picked, and 'n' goes on with
    // the move; with nothing used, no question is asked and no key is queued.
    if (unit->movement_used > 0) queue_key('n', 0);  // moved already: go on rather than abort
    click(first);
    replay();
    EXPECT_EQ(hex_at(c.moves ? first.x : german.x, c.moves ? first.y : german.y).units, unit) << c.left;
    // Moving spends the 3 remaining points and leaves the allowance fully used; a refused step
    // leaves the points used as they were.
    EXPECT_EQ(unit->movement_used, unit->type->movement - (c.moves ? 0 : c.left)) << c.left;
    EXPECT_EQ(movement_work()->selected_unit, nullptr) << "the move ends either way";
    // Clear the hexes for the next case.
    for (hex_point p : {german, first, zone}) {
      while (hex_at(p.x, p.y).units) free_unit(pop_unit(hex_at(p.x, p.y).units));
      set_hex_controller(hex_at(p.x, p.y), hex_owner(hex_at(p.x, p.y)));
    }
  }
}

// One unit over the German stacking limit at Done: the queued answers finish movement and agree to
// remove the overstack, and the queued click chooses the unit to eliminate before combat begins.
TEST_F(GroundMovementPlay, DoneWithAnOverstackAsksThenEliminatesTheChosenUnitAndStartsCombat) {
  int limit = ground_stacking_limit(NATION_GERMANY, german.x, german.y);
  // Places limit + 1 units; stacking_state is expected to report 2 with this stack and 1 once it
  // is back at the limit.
  for (int i = 0; i <= limit; ++i) place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_INFANTRY);
  ASSERT_EQ(stacking_state(NATION_GERMANY, german.x, german.y), 2);
  ASSERT_TRUE(nation_table[NATION_GERMANY].relation[NATION_POLAND] & REL_DECLARED) << "war declared this turn";
  // Keys are consumed in queue order: Done, the notice that Germany must attack Poland, the
  // confirmation that movement is over, then agreement to remove the overstack.
  queue_key('D', 0);
  queue_key('o', 0);  // the notice that Germany must attack Poland
  queue_key('y', 0);  // finished moving
  queue_key('y', 0);  // remove the overstack
  queue_hex_click(german.x, german.y);
  replay();
  EXPECT_EQ(current_mode, MODE_COMBAT);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS) << "no front chose Attrition: Germany's offensive begins";
  EXPECT_EQ(unit_list_length(hex_at(german.x, german.y).units), limit);
  EXPECT_EQ(stacking_state(NATION_GERMANY, german.x, german.y), 1);
  for (stack_rec* u = hex_at(german.x, german.y).units; u; u = u->next) EXPECT_EQ(u->outline, 0);
  // Combat is left in its first step, so the combat record it set up is freed here.
  free_combat_record();  // the phase is left in its first step
}

// An air unit is refused a Polish hex, flown in one click to a German city, kept there when the
// abort is declined and returned only when it is accepted.
TEST_F(GroundMovementPlay, AnAirUnitFliesInOneClickAndIsBroughtBackOnlyByTheAbortQuestion) {
  hex_point from, to;
  ASSERT_TRUE(find_two_cities(NATION_GERMANY, from, to));
  stack_rec* air = place_air(from.x, from.y, NATION_GERMANY);
  ASSERT_NE(air, nullptr);
  int controller_before = hex_controller(hex_at(first.x, first.y));
  click(from);
  // A refused destination keeps the air unit selected, so the next click flies it without picking
  // it again.
  click(first);  // a Polish hex: not friendly, refused
  replay();
  EXPECT_EQ(hex_at(from.x, from.y).units, air);
  EXPECT_EQ(movement_work()->selected_unit, air) << "a refusal leaves the unit selected";
  EXPECT_EQ(hex_controller(hex_at(first.x, first.y)), controller_before);
  click(to);
  replay();
  EXPECT_EQ(hex_at(to.x, to.y).units, air);
  // The test expects 8 points charged for this flight, as the next test does too.
  EXPECT_EQ(air->movement_used, 8);
  EXPECT_EQ(movement_work()->selected_unit, nullptr);
  EXPECT_EQ(air->origin_x, from.x);

  click(to);
  queue_key('n', 0);  // keep the flight
  replay();
  EXPECT_EQ(hex_at(to.x, to.y).units, air);
  click(to);
  queue_key('y', 0);  // fly it back
  replay();
  EXPECT_EQ(hex_at(from.x, from.y).units, air);
  EXPECT_EQ(air->movement_used, 0);
  EXPECT_EQ(movement_work()->selected_unit, nullptr) << "nothing is selected after the abort";
}

// British and French air keep to their own stacks until the joint air turn,
// 12; from that turn on either may fly onto a stack of the other.
TEST_F(GroundMovementPlay, BritishAndFrenchAirJoinEachOthersStacksFromTurnTwelve) {
  // Each pair is tried both ways: British air onto a French stack, then French air onto a British
  // one.
  const struct {
    int flier, host;
  } pairs[] = {{NATION_BRITAIN, NATION_FRANCE}, {NATION_FRANCE, NATION_BRITAIN}};
  phasing_side = SIDE_ALLIES;
  for (const auto& p : pairs) {
    SCOPED_TRACE(testing::Message() << "air of nation " << p.flier);
    hex_point from, to;
    // Cities holding units are skipped by the search, so the second pass never chooses the first
    // pass's destination, which now holds units.
    ASSERT_TRUE(find_two_cities(NATION_FRANCE, from, to));
    stack_rec* host = place_ground(to.x, to.y, p.host, CATEGORY_INFANTRY);
    stack_rec* air = place_air(from.x, from.y, p.flier);
    ASSERT_TRUE(host && air);
    // On turn 11 the flight is refused and the unit stays selected at its base, so on turn 12 a
    // single click on the destination is enough.
    turn_number = 11;
    click(from);
    click(to);
    replay();
    EXPECT_EQ(hex_at(from.x, from.y).units, air) << "turn 11: refused";
    EXPECT_EQ(movement_work()->selected_unit, air);
    turn_number = 12;
    click(to);
    replay();
    EXPECT_EQ(hex_at(to.x, to.y).units, air) << "turn 12: flown";
    EXPECT_EQ(air->movement_used, 8);
  }
}

TEST_F(GroundMovementPlay, InAMinorAllysSubTurnOnlyItsUnitsAreSelected) {
  movement_work_rec* work = movement_work();
  // Makes the only sub-turn a minor one, for nation 12, so selection is limited to that nation's
  // units.
  work->minor_subturns = 1;
  work->subturn_count = 1;
  work->subturn_nations[0] = 12;
  stack_rec* german_unit = place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_INFANTRY);
  click(german);
  replay();
  EXPECT_EQ(movement_work()->selected_unit, nullptr);
  EXPECT_NE(std::string(message_line_text).find("You can only move"), std::string::npos) << message_line_text;
  // Changing only the nationality of the refused unit makes it selectable, so nationality alone
  // decided the refusal.
  german_unit->nationality = 12;
  click(german);
  replay();
  EXPECT_EQ(movement_work()->selected_unit, german_unit) << "a unit of the minor is picked";
}

TEST_F(GroundMovementPlay, OnlyThePhasingSidesUnitsAreSelected) {
  stack_rec* polish = place_ground(first.x, first.y, NATION_POLAND, CATEGORY_INFANTRY);
  click(first);
  replay();
  EXPECT_EQ(movement_work()->selected_unit, nullptr);
  EXPECT_EQ(hex_at(first.x, first.y).units, polish);
  stack_rec* out_of_supply = place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_INFANTRY);
  // A German unit out of supply is not selectable either.
  out_of_supply->supply = SUPPLY_OUT;
  click(german);
  replay();
  EXPECT_EQ(movement_work()->selected_unit, nullptr);
}

// In exploitation an armoured unit of group 5 first jumps to the hex of its group's attacker,
// taking the group's least movement, and is then allowed two further steps.
TEST_F(GroundMovementPlay, AnExploitingUnitJumpsToItsGroupThenMakesTwoSteps) {
  set_mode(MODE_COMBAT, SUB_COMBAT_EXPLOIT_MOVE);
  constexpr int group = 5;
  stack_rec* armour = place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_ARMOR);
  ASSERT_NE(armour, nullptr);
  armour->mission = group;
  set_hex_controller(hex_at(first.x, first.y), NATION_GERMANY);
  stack_rec* attacker = place_ground(first.x, first.y, NATION_GERMANY, CATEGORY_INFANTRY);
  attacker->mission = group;
  // The attacker has used 1 point, and the jumping armour is expected to take that 1 as the
  // group's least movement.
  attacker->movement_used = 1;
  click(german);
  click(first);  // the jump
  replay();
  EXPECT_EQ(hex_at(first.x, first.y).units, armour);
  EXPECT_EQ(armour->movement_used, 1) << "the group's least movement";
  // After the jump the origin is the group's hex, not the hex the armour left.
  EXPECT_EQ(armour->origin_x, first.x);
  EXPECT_EQ(armour->step_state, 0);
  click(second);
  replay();
  EXPECT_EQ(hex_at(second.x, second.y).units, armour);
  EXPECT_EQ(armour->step_state, 1);
  EXPECT_EQ(hex_controller(hex_at(second.x, second.y)), NATION_GERMANY);
  // The first log entry holds a previous controller of 0, so the step that took the hex made no
  // log entry.
  EXPECT_EQ(armour->control_log->entries[0].previous_controller, 0) << "exploitation keeps no log";
  click(first);
  replay();
  EXPECT_EQ(hex_at(first.x, first.y).units, armour);
  EXPECT_EQ(armour->step_state, 2);
  // The second step after the jump ends the move even though the unit is clicked into a hex it
  // could go on from.
  EXPECT_EQ(movement_work()->selected_unit, nullptr) << "two steps after the jump end the move";
  click(first);
  replay();
  EXPECT_EQ(movement_work()->selected_unit, nullptr) << "its exploitation is over";
}

// Before the Western Allies work together, a British unit may pass through
// a hex with French troops but not end its move there: the move is undone,
// the unit back where it started with its movement whole.
TEST_F(GroundMovementPlay, ABritishMoveEndingWithTheFrenchIsUndone) {
  // The loop conditions stop both loops as soon as a French neighbour is found, so the first
  // French hex with a French land neighbour is used.
  hex_point start, french;
  for (int x = 0; x < MAP_COLUMNS && french.x < 0; ++x)
    for (int y = 0; y < MAP_ROWS && french.x < 0; ++y) {
      if (!empty_land(x, y) || hex_controller(hex_at(x, y)) != NATION_FRANCE) continue;
      hex_point n = land_neighbour_held_by(x, y, NATION_FRANCE);
      if (n.x < 0) continue;
      start = {x, y};
      french = n;
    }
  ASSERT_GE(french.x, 0);
  // The rule under test holds only before turn 12, the turn from which the earlier test lets
  // British and French air share stacks.
  ASSERT_LT(turn_number, 12);
  phasing_side = SIDE_ALLIES;
  stack_rec* british = place_ground(start.x, start.y, NATION_BRITAIN, CATEGORY_INFANTRY);
  stack_rec* ally = place_ground(french.x, french.y, NATION_FRANCE, CATEGORY_INFANTRY);
  ASSERT_TRUE(british && ally);
  click(start);
  click(french);
  replay();
  // Passing into the French-held hex is allowed; only ending the move there is refused.
  ASSERT_EQ(hex_at(french.x, french.y).units, british) << "the step into the French hex is allowed";
  click(french);  // the move would end there
  replay();
  EXPECT_EQ(hex_at(start.x, start.y).units, british);
  EXPECT_EQ(hex_at(french.x, french.y).units, ally);
  EXPECT_EQ(british->movement_used, 0);
  EXPECT_EQ(british->outline, 0);
  EXPECT_EQ(movement_work()->selected_unit, nullptr);
  EXPECT_EQ(hex_controller(hex_at(french.x, french.y)), NATION_FRANCE);
}

}  // namespace

// The refusals of ground and air movement, played by clicks on the small
// world of the air steps: Germany west of column 24, France east of it,
// every hex on the West front. Each row builds its situation on a row of
// the map of its own and clicks; the message must be shown and the unit
// left where it stood with its movement points.
namespace {

// Each row's unit stands in column 20 and steps east to 21, still German under the fill below,
// with the French border at columns 23 and 24.
constexpr int MOVER_X = 20;  // the unit of a row stands here; a step goes east
constexpr int FIRST_ROW = 6;

// Builds a German block in columns 10 to 23 and a French block in 24 to 30, from FIRST_ROW to the
// bottom of the map, every hex on the West front, and records sounds so refusals that show no line
// can be checked by their tone.
class MovementRefusals : public air_step_test {
 protected:
  void SetUp() override {
    air_step_test::SetUp();
    // The border runs the whole height of the rows the tables use.
    world.fill(10, FIRST_ROW, 23, MAP_ROWS - 1, NATION_GERMANY, NATION_GERMANY);
    world.fill(24, FIRST_ROW, 30, MAP_ROWS - 1, NATION_FRANCE, NATION_FRANCE);
    for (int x = 10; x <= 30; ++x)
      for (int y = FIRST_ROW; y < MAP_ROWS; ++y) world.set_land_fronts(x, y, FRONT_WEST);
    set_mode(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
    sound_log_switch(true);
  }
  void TearDown() override {
    sound_log_switch(false);
    air_step_test::TearDown();
  }
  // Forgets the lines and sounds of the clicks before the one a row tests.
  void forget_what_was_shown() {
    lines_seen.clear();
    sound_log_clear();
  }
  // What one row changed in the nations goes back before the next.
  void next_row() {
    deselect_unit(work());
    world.standard_alignments();
    for (int n : {NATION_FRANCE, NATION_BRITAIN}) world.set_status(n, STATUS_NONE);
    nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
  }
  // The message of a row: a line of "error.txt", else the text; neither, the
  // refusal tone alone and nothing on the line.
  void expect_refusal(int rule, const char* text) {
    if (rule) {
      EXPECT_TRUE(rule_shown(rule)) << "rule " << rule;
    } else if (text) {
      EXPECT_TRUE(shown(text)) << text;
    } else {
      // On failure the message shows the first line that was unexpectedly seen.
      EXPECT_TRUE(lines_seen.empty()) << *lines_seen.begin();
      bool toned = false;
      // A TONE entry at frequency 200 is the tone this fixture treats as the refusal.
      for (const sound_log_entry& e : sound_log()) toned |= e.kind == sound_log_entry::TONE && e.frequency == 200;
      EXPECT_TRUE(toned) << "the refusal tone";
    }
  }
};

// Builds the same "hex x,y" text that world.where gives for a unit standing in a hex.
std::string hex_name(int x, int y) { return "hex " + std::to_string(x) + "," + std::to_string(y); }

void make_peace(int a, int b) {
  // Only the bits under REL_STATE_MASK are cleared, in both directions, and the other relation
  // bits are kept.
  nation_table[a].relation[b] &= ~REL_STATE_MASK;
  nation_table[b].relation[a] &= ~REL_STATE_MASK;
}

// A 3-factor ground unit; its controller is overridden only when one is given, since 0 keeps
// whatever place set.
stack_rec* ground_of(synthetic_world& w, int x, int y, int nation, int controller = 0) {
  stack_rec* u = w.place(x, y, KIND_GROUND, nation, 3);
  if (controller) u->controller = static_cast<std::uint8_t>(controller);
  return u;
}
// Matches the rows' make signature, so it can be listed in a row table directly.
stack_rec* german(synthetic_world& w, int x, int y) { return ground_of(w, x, y, NATION_GERMANY); }

// Sets both owner and controller to the nation and adds the city flag to the hex's terrain.
void city(synthetic_world& w, int x, int y, int nation) {
  w.set_hex(x, y, nation, nation);
  hex_at(x, y).terrain_word |= HEX_CITY;
}

TEST_F(MovementRefusals, AUnitTheStepDoesNotMoveIsRefusedWhenPicked) {
  // Each row builds one unit, or none, in its own map row, and clicking it must be refused with
  // its line, leaving nothing selected and the unit unmoved.
  struct pick_row {
    const char* why;
    int side, mode, sub_mode;
    int rule;  // line of error.txt, or 0 and the text
    const char* text;
    // Captureless lambdas convert to this plain function pointer, so rows can use lambdas and the
    // german helper alike.
    stack_rec* (*make)(synthetic_world& w, int x, int y);
  };
  // Short aliases keep each row on a line or two.
  constexpr int AXIS = SIDE_AXIS, MOVE = MODE_MOVEMENT, GROUND_AIR = SUB_MOVE_GROUND_AIR, COMBAT = MODE_COMBAT,
                EXPLOIT = SUB_COMBAT_EXPLOIT_MOVE;
  const pick_row rows[] = {
      {"an empty hex", AXIS, MOVE, GROUND_AIR, 0, nullptr,
       [](synthetic_world&, int, int) -> stack_rec* { return nullptr; }},
      {"the enemy's unit", AXIS, MOVE, GROUND_AIR, 0, "You may Select only an Axis unit",
       [](synthetic_world& w, int x, int y) { return ground_of(w, x, y, NATION_FRANCE); }},
      {"out of supply", AXIS, MOVE, GROUND_AIR, 1, nullptr,
       [](synthetic_world& w, int x, int y) {
         stack_rec* u = german(w, x, y);
         u->supply = SUPPLY_OUT;
         return u;
       }},
      {"waiting for supply in Africa", AXIS, MOVE, GROUND_AIR, 1, nullptr,
       [](synthetic_world& w, int x, int y) {
         stack_rec* u = german(w, x, y);
         u->supply = SUPPLY_AFRICA;
         return u;
       }},
      {"landing, a unit not carried by sea", AXIS, COMBAT, SUB_COMBAT_TRANSPORT_MOVE, 2, nullptr, german},
      {"exploiting without an attack", AXIS, COMBAT, EXPLOIT, 3, nullptr, german},
      {"exploiting airborne", AXIS, COMBAT, EXPLOIT, 3, nullptr,
       [](synthetic_world& w, int x, int y) {
         stack_rec* u = w.place(x, y, KIND_GROUND, NATION_GERMANY, 2, CATEGORY_AIRBORNE);
         u->mission = 5;
         return u;
       }},
      {"its exploitation over", AXIS, COMBAT, EXPLOIT, 4, nullptr,
       [](synthetic_world& w, int x, int y) {
         stack_rec* u = w.place(x, y, KIND_GROUND, NATION_GERMANY, 4, CATEGORY_ARMOR);
         u->mission = 5;
         u->step_state = 2;
         return u;
       }},
      {"pinned by the enemy", AXIS, COMBAT, EXPLOIT, 5, nullptr,
       [](synthetic_world& w, int x, int y) {
         stack_rec* u = w.place(x, y, KIND_GROUND, NATION_GERMANY, 4, CATEGORY_ARMOR);
         u->mission = 5;
         u->step_state = EXPLOIT_PINNED;
         return u;
       }},
      {"an air unit exploiting", AXIS, COMBAT, EXPLOIT, 6, nullptr,
       [](synthetic_world& w, int x, int y) { return w.place(x, y, KIND_AIR, NATION_GERMANY, 2); }},
      {"a fleet", AXIS, MOVE, GROUND_AIR, 7, nullptr,
       [](synthetic_world& w, int x, int y) { return w.place(x, y, KIND_NAVAL, NATION_GERMANY, 3); }},
      {"an air base", AXIS, MOVE, GROUND_AIR, 7, nullptr,
       [](synthetic_world& w, int x, int y) { return w.place(x, y, KIND_AIR_BASE, NATION_GERMANY); }},
      {"a replacement", AXIS, MOVE, GROUND_AIR, 8, nullptr,
       [](synthetic_world& w, int x, int y) {
         return w.place(x, y, KIND_GROUND, NATION_GERMANY, 1, CATEGORY_REPLACEMENT);
       }},
      {"its whole allowance moved, enemy units displaced", AXIS, MOVE, GROUND_AIR, 9, nullptr,
       [](synthetic_world& w, int x, int y) {
         stack_rec* u = german(w, x, y);
         u->movement_used = u->type->movement;
         // Together with the used points and an origin one hex east, this marks the unit as one
         // that moved and, as the row text says, displaced enemy units; rule 9 covers the whole
         // allowance and rule 10 part of it.
         u->turn_flags = 1;
         u->origin_x = static_cast<std::uint8_t>(x + 1);
         u->origin_y = static_cast<std::uint8_t>(y);
         return u;
       }},
      {"part of its allowance moved, enemy units displaced", AXIS, MOVE, GROUND_AIR, 10, nullptr,
       [](synthetic_world& w, int x, int y) {
         stack_rec* u = german(w, x, y);
         u->movement_used = 2;
         u->turn_flags = 1;
         u->origin_x = static_cast<std::uint8_t>(x + 1);
         u->origin_y = static_cast<std::uint8_t>(y);
         return u;
       }},
      // A British unit moved on from a French hex; French troops have come
      // into the hex it left, and before 1942 it may not go back to them.
      {"a British move whose origin the French now hold", SIDE_ALLIES, MOVE, GROUND_AIR, 0,
       "Anglo-French cooperation prohibits this abort.",
       [](synthetic_world& w, int x, int y) {
         // Both the British unit's hex and its origin to the east are French, and a French unit
         // stands in the origin, so aborting the move would end it with the French.
         w.set_hex(x, y, NATION_FRANCE, NATION_FRANCE);
         w.set_hex(x + 1, y, NATION_FRANCE, NATION_FRANCE);
         ground_of(w, x + 1, y, NATION_FRANCE);
         stack_rec* u = ground_of(w, x, y, NATION_BRITAIN);
         u->movement_used = 1;
         u->origin_x = static_cast<std::uint8_t>(x + 1);
         u->origin_y = static_cast<std::uint8_t>(y);
         return u;
       }},
      {"an air unit combined from units that had moved", AXIS, MOVE, GROUND_AIR, 0,
       "You have already moved one of the units combined to make this unit",
       [](synthetic_world& w, int x, int y) {
         stack_rec* u = w.place(x, y, KIND_AIR, NATION_GERMANY, 2);
         // ORIGIN_COMBINED in the origin row marks an air unit made by combining units that had
         // already moved.
         u->origin_y = ORIGIN_COMBINED;
         return u;
       }},
  };
  // Pick rows never step, so consecutive rows use consecutive map rows.
  int y = FIRST_ROW;
  for (const pick_row& r : rows) {
    SCOPED_TRACE(r.why);
    phasing_side = r.side;
    set_mode(r.mode, r.sub_mode);
    stack_rec* u = r.make(world, MOVER_X, y);
    // Read before the click, so the check after it shows the refusal spent no points; rows that
    // place no unit give 0.
    const int used = u ? u->movement_used : 0;
    forget_what_was_shown();
    click(MOVER_X, y);
    expect_refusal(r.rule, r.text);
    EXPECT_EQ(work().selected_unit, nullptr);
    if (u) {
      EXPECT_EQ(world.where(u), hex_name(MOVER_X, y));
      EXPECT_EQ(u->movement_used, used);
      EXPECT_EQ(u->outline, 0);
    }
    next_row();
    ++y;
  }
}

// A selected ground unit steps east, into (x + 1, y); a row that ends the
// move clicks that hex again. A refused step leaves the unit selected where
// it was; a refused end of the move takes it back, its points whole.
TEST_F(MovementRefusals, AStepTheRulesForbidIsRefused) {
  // A unit is selected, then the step east is clicked, and clicked once more when end_click asks
  // to end the move there.
  struct step_row {
    const char* why;
    int side, mode, sub_mode;
    int rule;  // line of error.txt, or 0 and the text; neither: the tone alone
    const char* text;
    // `ends`: the refusal drops the selection, as a refused end of the move does; `end_click`: the
    // destination is clicked a second time to end the move.
    bool ends, end_click;
    stack_rec* (*make)(synthetic_world& w, int x, int y);
  };
  constexpr int AXIS = SIDE_AXIS, ALLIES = SIDE_ALLIES, MOVE = MODE_MOVEMENT, GROUND_AIR = SUB_MOVE_GROUND_AIR,
                COMBAT = MODE_COMBAT, LOAD = SUB_COMBAT_TRANSPORT_LOAD;
  const step_row rows[] = {
      {"across water", AXIS, MOVE, GROUND_AIR, 0, nullptr, false, false,
       [](synthetic_world& w, int x, int y) {
         w.make_water_side(x, y, 2);
         return german(w, x, y);
       }},
      {"into a neutral's hex", AXIS, MOVE, GROUND_AIR, 0, nullptr, false, false,
       [](synthetic_world& w, int x, int y) {
         w.set_hex(x + 1, y, 20, 20);
         return german(w, x, y);
       }},
      {"Germany into an Axis minor at war with the USSR before Germany is", AXIS, MOVE, GROUND_AIR, 0, nullptr,
       false, false,
       [](synthetic_world& w, int x, int y) {
         w.set_hex(x + 1, y, 12, 12);
         w.at_war(12, NATION_USSR);
         make_peace(NATION_GERMANY, NATION_USSR);
         return german(w, x, y);
       }},
      {"a Soviet unit into Poland before the USSR fights Germany", ALLIES, MOVE, GROUND_AIR, 0, nullptr, false,
       false,
       [](synthetic_world& w, int x, int y) {
         w.set_hex(x, y, NATION_USSR, NATION_USSR);
         w.set_hex(x + 1, y, NATION_POLAND, NATION_POLAND);
         w.at_war(NATION_USSR, NATION_POLAND);
         make_peace(NATION_GERMANY, NATION_USSR);
         return ground_of(w, x, y, NATION_USSR);
       }},
      {"Pass on the front it starts on, beside the enemy", AXIS, MOVE, GROUND_AIR, 0,
       "This unit may not move due to pass option", false, false,
       [](synthetic_world& w, int x, int y) {
         nation_table[NATION_GERMANY].option_west = OPTION_PASS;
         ground_of(w, x - 1, y, NATION_FRANCE);
         return german(w, x, y);
       }},
      {"Pass on the front it enters, beside the enemy", AXIS, MOVE, GROUND_AIR, 0,
       "This unit may not move adjacent to an enemy unit if a front with a pass option", false, false,
       [](synthetic_world& w, int x, int y) {
         nation_table[NATION_GERMANY].option_west = OPTION_PASS;
         w.set_land_fronts(x, y, FRONT_EAST);
         // The French unit stands two hexes east, beside the destination, which this row puts on
         // the East front.
         ground_of(w, x + 2, y, NATION_FRANCE);
         return german(w, x, y);
       }},
      {"a minor ally's unit out of the hexes it may hold", AXIS, MOVE, GROUND_AIR, 21, nullptr, false, false,
       [](synthetic_world& w, int x, int y) {
         w.set_status(12, STATUS_MINOR_ALLY);
         return ground_of(w, x, y, 12, NATION_GERMANY);
       }},
      {"a minor's unit leaving its country", AXIS, MOVE, GROUND_AIR, 22, nullptr, false, false,
       [](synthetic_world& w, int x, int y) {
         w.set_hex(x, y, 13, 13);
         return ground_of(w, x, y, 13, NATION_GERMANY);
       }},
      {"into an enemy hex of a front on Pass", AXIS, MOVE, GROUND_AIR, 23, nullptr, false, false,
       [](synthetic_world& w, int x, int y) {
         nation_table[NATION_GERMANY].option_west = OPTION_PASS;
         w.set_hex(x + 1, y, NATION_FRANCE, NATION_FRANCE);
         return german(w, x, y);
       }},
      {"Germany across the line of its pact with the USSR", AXIS, MOVE, GROUND_AIR, 25, nullptr, false, false,
       [](synthetic_world& w, int x, int y) {
         w.set_hex(x + 1, y, 16, 16);
         w.set_special_area(x + 1, y);
         make_peace(NATION_GERMANY, NATION_USSR);
         return german(w, x, y);
       }},
      {"onto enemy troops", AXIS, MOVE, GROUND_AIR, 0, nullptr, false, false,
       [](synthetic_world& w, int x, int y) {
         w.set_hex(x + 1, y, NATION_FRANCE, NATION_FRANCE);
         ground_of(w, x + 1, y, NATION_FRANCE);
         return german(w, x, y);
       }},
      // Leaving enemy armour's zone costs 3; the unit has 2.
      {"too few points to leave enemy armour", AXIS, MOVE, GROUND_AIR, 26, nullptr, true, false,
       [](synthetic_world& w, int x, int y) {
         // French armour to the west puts the unit in its zone, so leaving costs 3 while the
         // allowance below leaves only 2.
         w.place(x - 1, y, KIND_GROUND, NATION_FRANCE, 4, CATEGORY_ARMOR);
         stack_rec* u = german(w, x, y);
         // The allowance is cut on the unit's type, leaving 2 points for a step that costs 3.
         u->type->movement = 2;
         return u;
       }},
      {"a convoy's unit stopping away from its ports", AXIS, COMBAT, LOAD, 11, nullptr, true, true, german},
      {"a convoy's unit out of points away from its ports", AXIS, COMBAT, LOAD, 27, nullptr, true, false,
       [](synthetic_world& w, int x, int y) {
         stack_rec* u = german(w, x, y);
         u->type->movement = 1;
         return u;
       }},
      {"a British move ending with the French before 1942", ALLIES, MOVE, GROUND_AIR, 12, nullptr, true, true,
       [](synthetic_world& w, int x, int y) {
         w.set_hex(x, y, NATION_FRANCE, NATION_FRANCE);
         w.set_hex(x + 1, y, NATION_FRANCE, NATION_FRANCE);
         ground_of(w, x + 1, y, NATION_FRANCE);
         return ground_of(w, x, y, NATION_BRITAIN);
       }},
  };
  // Step rows move two map rows at a time, so an unused row lies between one row's hexes and the
  // next's.
  int y = FIRST_ROW;
  for (const step_row& r : rows) {
    SCOPED_TRACE(r.why);
    phasing_side = r.side;
    set_mode(r.mode, r.sub_mode);
    stack_rec* u = r.make(world, MOVER_X, y);
    // The destination's controller is recorded so the check after the refusal shows the hex was
    // not taken.
    const int held_by = hex_controller(hex_at(MOVER_X + 1, y));
    click(MOVER_X, y);
    // Selection must succeed before the step; a refused pick would otherwise hide the step's
    // refusal.
    ASSERT_EQ(work().selected_unit, u);
    forget_what_was_shown();
    click(MOVER_X + 1, y);
    if (r.end_click) click(MOVER_X + 1, y);
    expect_refusal(r.rule, r.text);
    EXPECT_EQ(work().selected_unit, r.ends ? nullptr : u);
    EXPECT_EQ(world.where(u), hex_name(MOVER_X, y));
    // Each row's unit starts unmoved, so a refused step or an undone move must leave its points at
    // 0.
    EXPECT_EQ(u->movement_used, 0);
    EXPECT_EQ(hex_controller(hex_at(MOVER_X + 1, y)), held_by);
    next_row();
    y += 2;
  }
}

// Until the USSR and Germany are at war, the line of their pact runs through
// Poland: a Soviet unit may step into the Polish hexes of the special area
// and into no other. At war, all of Poland is open to it.
TEST_F(MovementRefusals, ASovietUnitEntersPolandOnlyInTheSpecialAreaBeforeItsWarWithGermany) {
  struct row {
    const char* why;
    bool special_area, at_war_with_germany, enters;
  } const rows[] = {
      {"into the special area before the war", true, false, true},
      {"outside it before the war", false, false, false},
      {"outside it at war with Germany", false, true, true},
  };
  phasing_side = SIDE_ALLIES;
  // Every hex is on the West front in this fixture, so the USSR needs Offensive there to step at
  // all.
  nation_table[NATION_USSR].option_west = OPTION_OFFENSIVE;
  int y = FIRST_ROW;
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    world.set_hex(MOVER_X, y, NATION_USSR, NATION_USSR);
    world.set_hex(MOVER_X + 1, y, NATION_POLAND, NATION_POLAND);
    if (r.special_area) world.set_special_area(MOVER_X + 1, y);
    // The USSR is at war with Poland in every row; only the war with Germany and the special area
    // change.
    world.at_war(NATION_USSR, NATION_POLAND);
    if (!r.at_war_with_germany) make_peace(NATION_GERMANY, NATION_USSR);
    stack_rec* u = ground_of(world, MOVER_X, y, NATION_USSR);
    click(MOVER_X, y);
    ASSERT_EQ(work().selected_unit, u);
    forget_what_was_shown();
    click(MOVER_X + 1, y);
    EXPECT_EQ(world.where(u), hex_name(r.enters ? MOVER_X + 1 : MOVER_X, y));
    // One clear-terrain step costs 1 point and takes the hex for the USSR.
    EXPECT_EQ(u->movement_used, r.enters ? 1 : 0);
    EXPECT_EQ(hex_controller(hex_at(MOVER_X + 1, y)), r.enters ? NATION_USSR : NATION_POLAND);
    // This refusal shows no line, only the tone.
    if (!r.enters) expect_refusal(0, nullptr);
    next_row();
    y += 2;
  }
}

// An exploiting unit may not end its move over the stacking limit: asked
// whether it is done and answered yes, it is eliminated; answered no, it
// stays selected to move on.
TEST_F(MovementRefusals, AnExploitingUnitEndingOverstackedIsEliminated) {
  // Three ground units share the hex; the armour of group 5 is picked and its own hex clicked, so
  // it is asked whether its move ends there.
  set_mode(MODE_COMBAT, SUB_COMBAT_EXPLOIT_MOVE);
  const int y = FIRST_ROW;
  german(world, MOVER_X, y);
  german(world, MOVER_X, y);
  stack_rec* armour = world.place(MOVER_X, y, KIND_GROUND, NATION_GERMANY, 4, CATEGORY_ARMOR);
  armour->mission = 5;
  click(MOVER_X, y);
  ASSERT_EQ(work().selected_unit, armour);
  // Declining keeps the armour selected with no steps counted.
  click_answering(MOVER_X, y, 'n');
  EXPECT_EQ(work().selected_unit, armour);
  EXPECT_EQ(armour->step_state, 0);
  click_answering(MOVER_X, y, 'y');
  EXPECT_TRUE(shown("Unit cannot end its move overstacked"));
  EXPECT_EQ(work().selected_unit, nullptr);
  EXPECT_NE(world.where(armour), hex_name(MOVER_X, y));
  // The armour is gone from the hex and the two other units remain.
  EXPECT_EQ(unit_list_length(hex_at(MOVER_X, y).units), 2);
}

// A selected air unit flies from its city to (x + 1, y), or to the hex the
// row names; a refused flight leaves it selected at its base, unflown.
TEST_F(MovementRefusals, AFlightTheRulesForbidIsRefused) {
  // An air unit is selected at its base and a destination clicked; each row checks the refusal and
  // that the unit stays selected at its base with its points whole.
  struct flight_row {
    const char* why;
    int side;
    int rule;  // line of error.txt, or 0 and the text; neither: the tone alone
    const char* text;
    stack_rec* (*make)(synthetic_world& w, int x, int y);
    // The destination, east of the base unless the row names another.
    int to_x = MOVER_X + 1;
    // When set, the destination's controller is changed after the snapshot, so the hex counts as
    // taken in this movement.
    bool taken_this_turn = false;  // the side's ground units took the hex in this movement
  };
  constexpr int AXIS = SIDE_AXIS, ALLIES = SIDE_ALLIES;
  const flight_row rows[] = {
      {"to an enemy hex", AXIS, 14, nullptr,
       [](synthetic_world& w, int x, int y) {
         city(w, x, y, NATION_GERMANY);
         city(w, x + 1, y, NATION_FRANCE);
         return w.place(x, y, KIND_AIR, NATION_GERMANY, 2);
       }},
      {"French air leaving France with Paris lost", ALLIES, 0,
       "French units may not leave France while Paris is controlled by an enemy ",
       [](synthetic_world& w, int x, int y) {
         city(w, x, y, NATION_FRANCE);
         city(w, x + 1, y, NATION_BRITAIN);
         return w.place(x, y, KIND_AIR, NATION_FRANCE, 2);
       }},
      {"Soviet air into Poland before the USSR fights Germany", ALLIES, 0, nullptr,
       [](synthetic_world& w, int x, int y) {
         city(w, x, y, NATION_USSR);
         city(w, x + 1, y, NATION_POLAND);
         // The destination is a Polish city under Soviet control, so only the missing war with
         // Germany can refuse the flight.
         set_hex_controller(hex_at(x + 1, y), NATION_USSR);
         make_peace(NATION_GERMANY, NATION_USSR);
         return w.place(x, y, KIND_AIR, NATION_USSR, 2);
       }},
      {"to a front on Pass beside the enemy", AXIS, 24, nullptr,
       [](synthetic_world& w, int x, int y) {
         nation_table[NATION_GERMANY].option_west = OPTION_PASS;
         // The French unit stands beside the destination, on a front Germany has put on Pass.
         ground_of(w, x + 2, y, NATION_FRANCE);
         city(w, x, y, NATION_GERMANY);
         city(w, x + 1, y, NATION_GERMANY);
         return w.place(x, y, KIND_AIR, NATION_GERMANY, 2);
       }},
      {"a minor ally's air out of the hexes it may hold", AXIS, 0,
       "This is not a valid hex for this minor allied unit",
       [](synthetic_world& w, int x, int y) {
         w.set_status(12, STATUS_MINOR_ALLY);
         city(w, x, y, NATION_GERMANY);
         city(w, x + 1, y, NATION_GERMANY);
         stack_rec* u = w.place(x, y, KIND_AIR, 12, 2);
         u->controller = NATION_GERMANY;
         return u;
       }},
      {"a minor's air leaving its country", AXIS, 0, "Minor country units cannot leave their country",
       [](synthetic_world& w, int x, int y) {
         city(w, x, y, 13);
         city(w, x + 1, y, NATION_GERMANY);
         stack_rec* u = w.place(x, y, KIND_AIR, 13, 2);
         u->controller = NATION_GERMANY;
         return u;
       }},
      {"to a hex with no room for air", AXIS, 15, nullptr,
       [](synthetic_world& w, int x, int y) {
         // The destination is left a plain German hex from the fill, with no city, so it has no
         // room for air.
         city(w, x, y, NATION_GERMANY);
         return w.place(x, y, KIND_AIR, NATION_GERMANY, 2);
       }},
      {"beyond staging range", AXIS, 16, nullptr,
       [](synthetic_world& w, int x, int y) {
         // The destination is ten columns west, at column 10, still in German territory but beyond
         // staging range.
         city(w, x - 10, y, NATION_GERMANY);
         city(w, x, y, NATION_GERMANY);
         return w.place(x, y, KIND_AIR, NATION_GERMANY, 2);
       },
       MOVER_X - 10},
      {"to a hex taken this turn", AXIS, 17, nullptr,
       [](synthetic_world& w, int x, int y) {
         // The destination is French until the row's flag hands it to the flier's controller after
         // the snapshot.
         city(w, x, y, NATION_GERMANY);
         city(w, x + 1, y, NATION_FRANCE);
         return w.place(x, y, KIND_AIR, NATION_GERMANY, 2);
       },
       MOVER_X + 1, true},
      {"British air to a French fortress before 1942", ALLIES, 12, nullptr,
       [](synthetic_world& w, int x, int y) {
         city(w, x, y, NATION_BRITAIN);
         city(w, x + 1, y, NATION_FRANCE);
         w.set_landform(x + 1, y, LAND_FORTRESS);
         return w.place(x, y, KIND_AIR, NATION_BRITAIN, 2);
       }},
      // France has fallen; a French unit abroad stays French.
      {"British air onto a French unit before 1942", ALLIES, 18, nullptr,
       [](synthetic_world& w, int x, int y) {
         // With France conquered, the French unit is still French, and British air may not join
         // it.
         w.set_status(NATION_FRANCE, STATUS_CONQUERED);
         city(w, x, y, NATION_BRITAIN);
         city(w, x + 1, y, NATION_BRITAIN);
         ground_of(w, x + 1, y, NATION_FRANCE);
         return w.place(x, y, KIND_AIR, NATION_BRITAIN, 2);
       }},
      {"French air onto a British unit before 1942", ALLIES, 19, nullptr,
       [](synthetic_world& w, int x, int y) {
         w.set_status(NATION_BRITAIN, STATUS_CONQUERED);
         city(w, x, y, NATION_FRANCE);
         city(w, x + 1, y, NATION_FRANCE);
         ground_of(w, x + 1, y, NATION_BRITAIN);
         return w.place(x, y, KIND_AIR, NATION_FRANCE, 2);
       }},
      {"Soviet air onto Western Allied troops", ALLIES, 20, nullptr,
       [](synthetic_world& w, int x, int y) {
         city(w, x, y, NATION_USSR);
         city(w, x + 1, y, NATION_USSR);
         ground_of(w, x + 1, y, NATION_BRITAIN);
         return w.place(x, y, KIND_AIR, NATION_USSR, 2);
       }},
      {"Western Allied air onto Soviet troops", ALLIES, 20, nullptr,
       [](synthetic_world& w, int x, int y) {
         city(w, x, y, NATION_BRITAIN);
         city(w, x + 1, y, NATION_BRITAIN);
         ground_of(w, x + 1, y, NATION_USSR);
         return w.place(x, y, KIND_AIR, NATION_BRITAIN, 2);
       }},
  };
  int y = FIRST_ROW;
  for (const flight_row& r : rows) {
    SCOPED_TRACE(r.why);
    phasing_side = r.side;
    stack_rec* u = r.make(world, MOVER_X, y);
    // Its base, as the last redeployment step left it.
    u->origin_x = static_cast<std::uint8_t>(MOVER_X);
    u->origin_y = static_cast<std::uint8_t>(y);
    // Taken before the row's control change, so that change shows as a hex taken this turn.
    snapshot_hex_control();
    if (r.taken_this_turn) set_hex_controller(hex_at(r.to_x, y), u->controller);
    click(MOVER_X, y);
    ASSERT_EQ(work().selected_unit, u);
    forget_what_was_shown();
    click(r.to_x, y);
    expect_refusal(r.rule, r.text);
    // A refused flight keeps the unit selected at its base.
    EXPECT_EQ(work().selected_unit, u);
    EXPECT_EQ(world.where(u), hex_name(MOVER_X, y));
    EXPECT_EQ(u->movement_used, 0);
    next_row();
    y += 2;
  }
}

// A city holds 5 air factors: a 2-factor air unit flies in while 2 are
// left, and is refused when a factor is missing.
TEST_F(MovementRefusals, AnAirUnitFliesIntoACityWithExactlyRoomLeft) {
  // A city holds 5 air factors: a 2-factor unit fits beside 3 factors (3 + 2 = 5) but not beside 4
  // (4 + 2 = 6).
  const struct {
    const char* why;
    int based_there;  // air factors already in the city
    bool flown;
  } rows[] = {
      {"3 factors there: room for 2", 3, true},
      {"4 factors there: room for 1", 4, false},
  };
  int y = FIRST_ROW;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.why);
    phasing_side = SIDE_AXIS;
    city(world, MOVER_X, y, NATION_GERMANY);
    city(world, MOVER_X + 1, y, NATION_GERMANY);
    world.place(MOVER_X + 1, y, KIND_AIR, NATION_GERMANY, r.based_there);
    stack_rec* u = world.place(MOVER_X, y, KIND_AIR, NATION_GERMANY, 2);
    u->origin_x = static_cast<std::uint8_t>(MOVER_X);
    u->origin_y = static_cast<std::uint8_t>(y);
    snapshot_hex_control();
    click(MOVER_X, y);
    ASSERT_EQ(work().selected_unit, u);
    forget_what_was_shown();
    click(MOVER_X + 1, y);
    EXPECT_EQ(world.where(u), hex_name(r.flown ? MOVER_X + 1 : MOVER_X, y));
    // The full city shows rule 15, the same line as a destination with no room for air at all.
    if (!r.flown) expect_refusal(15, nullptr);
    next_row();
    y += 2;
  }
}

}  // namespace
