// Naval movement played on the 1939 map through the event loop, with hex
// clicks and keys queued as the computer queues them: fleets plotted hex by
// hex and by a distant click, task forces, aborted moves, the US Box and the
// step's Done.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/naval/naval_movement.h"
#include "operations/naval/naval_movement_step.h"
#include "operations/naval/naval_path_search.h"
#include "operations/naval/naval_paths.h"
#include "operations/naval/sea_areas.h"
#include "platform/sound_log.h"
#include "tests/support/catalogue_units.h"
#include "tests/support/game_harness.h"
#include "tests/support/message_line_log.h"
#include "tests/support/naval_war.h"
#include "tests/support/ui_fixture.h"
#include "tests/support/pool_deployment.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

// Map hex coordinates the tests click on the 1939 map; each is used as a port, a destination or,
// for BOX, the cell where fleets in the US Box stand.
constexpr int PLYMOUTH_X = 10, PLYMOUTH_Y = 10;
constexpr int PORTSMOUTH_X = 11, PORTSMOUTH_Y = 11;
constexpr int SCAPA_X = 13, SCAPA_Y = 1;
constexpr int BOX_X = 0, BOX_Y = 2;
constexpr int GIBRALTAR_X = 4, GIBRALTAR_Y = 26;

// Walks the nation's force-pool lists in order and looks only at the head of each. It takes a unit
// with pop_unit from the first list whose head is naval and makes the nation its controller.
// Returns nullptr when no list begins with a fleet.
stack_rec* take_pool_fleet(int nation) {
  for (stack_rec*& list : nation_table[nation].pool)
    if (list && list->kind == KIND_NAVAL) {
      stack_rec* fleet = pop_unit(list);
      fleet->controller = static_cast<std::uint8_t>(nation);
      return fleet;
    }
  return nullptr;
}

// Counts only finished paths on the movement work's list. A path still being plotted lives in
// current_path and is not counted, so a fleet in mid-route gives 0 here.
int path_count() {
  int n = 0;
  for (const naval_path_rec* p = movement_work()->path_list; p; p = p->next) ++n;
  return n;
}

// Every test starts from a fresh headless 1939 game in the naval step of the Allied move, with
// fleets taken from the force pool and placed by hand.
class NavalMovementPlay : public game_test {
 protected:
  void SetUp() override {
    // Allies phase, and minor_subturns is zeroed so the step belongs to the majors; the Norway
    // test opens its own subturn after this.
    ASSERT_TRUE(start_headless_game(SCENARIO_1939, true));
    phasing_side = SIDE_ALLIES;
    alloc_movement_work()->minor_subturns = 0;
    set_mode(MODE_MOVEMENT, SUB_MOVE_NAVAL);
  }
  // Switches the sound log off and frees the routes and plot before the base teardown. The refusal
  // table calls TearDown and SetUp between rows, so each step here must leave the game ready to
  // start again.
  void TearDown() override {
    sound_log_switch(false);
    free_naval_routes_and_plot();
    game_test::TearDown();
  }
  // Uses EXPECT rather than ASSERT so the helper can return nullptr without ending the test;
  // callers that need the fleet assert on it themselves.
  stack_rec* fleet_at(int nation, int x, int y) {
    stack_rec* fleet = take_pool_fleet(nation);
    EXPECT_NE(fleet, nullptr);
    if (fleet) place_unit_in_hex(fleet, x, y);
    return fleet;
  }
  // Queues one hex click and runs it through the event loop, as a player's click would be.
  void click(int x, int y) {
    queue_hex_click(x, y);
    replay_queued_input();
  }
  // The key is queued after the click so it answers the yes/no question that the click raises.
  void click_and_answer(int x, int y, char key) {
    queue_hex_click(x, y);
    queue_key(key, 0);
    replay_queued_input();
  }
  // A sea neighbour of the port reached through a first-set ocean side.
  static bool first_sea_step(int x, int y, int& sx, int& sy) {
    // Tries directions 1 to 6 in order and stops at the first one whose bit (d − 1) is set in the
    // port's ocean sides and whose neighbour is an ocean hex on the map. On failure sx and sy hold
    // the last neighbour tried.
    const hex_rec& h = hex_at(x, y);
    for (int d = 1; d <= 6; ++d) {
      sx = x;
      sy = y;
      hex_neighbour(sx, sy, d);
      // hex_on_map is tested before hex_at so an off-map neighbour is never read.
      if ((hex_ocean_sides(h) >> (d - 1) & 1) && hex_on_map(sx, sy) && hex_landform(hex_at(sx, sy)) == LAND_OCEAN)
        return true;
    }
    return false;
  }
};

TEST_F(NavalMovementPlay, AFleetPlottedHexByHexThenByADistantClick) {
  stack_rec* fleet = fleet_at(NATION_BRITAIN, PLYMOUTH_X, PLYMOUTH_Y);
  start_naval_movement();
  ASSERT_EQ(current_sub_mode, SUB_MOVE_NAVAL);
  EXPECT_EQ(no_fleet_to_move, 0);
  // The first click on the port picks the fleet and outlines it; the second click names Scapa as
  // the destination, which starts current_path.
  click(PLYMOUTH_X, PLYMOUTH_Y);
  EXPECT_EQ(movement_work()->selected_unit, fleet);
  EXPECT_EQ(fleet->outline, 1);
  click(SCAPA_X, SCAPA_Y);
  ASSERT_NE(movement_work()->current_path, nullptr);
  EXPECT_EQ(hex_at(SCAPA_X, SCAPA_Y).marks & HEX_MARK_STEP, HEX_MARK_STEP) << "the destination is marked";

  int sx = 0, sy = 0;
  ASSERT_TRUE(first_sea_step(PLYMOUTH_X, PLYMOUTH_Y, sx, sy));
  // A step made by hand gives a path of two points: the port and this sea hex.
  click(sx, sy);
  EXPECT_TRUE(unit_in_hex(fleet, sx, sy)) << "one step by hand";
  EXPECT_EQ(movement_work()->current_path->point_count, 2);
  keep_screenshot("naval_path_first_step");

  // Clicking the destination again makes the search plot the rest of the route as queued clicks,
  // and replays them. Arrival moves the path onto the list with id 1 and clears the selection, the
  // outline and the marks.
  click(SCAPA_X, SCAPA_Y);  // the rest of the route found and replayed
  EXPECT_TRUE(unit_in_hex(fleet, SCAPA_X, SCAPA_Y));
  ASSERT_EQ(path_count(), 1);
  const naval_path_rec* path = movement_work()->path_list;
  EXPECT_EQ(path->id, 1);
  EXPECT_EQ(path->fleets, 1);
  EXPECT_GT(path->point_count, 8);
  EXPECT_EQ(path->points[0].x, PLYMOUTH_X);
  EXPECT_EQ(path->points[1].x, sx);
  EXPECT_EQ(path->points[1].y, sy);
  // hex_direction is 0 for hexes that are not neighbours, so every point must be one step from the
  // point before it.
  for (int i = 1; i < path->point_count; ++i)
    EXPECT_NE(hex_direction(path->points[i - 1].x, path->points[i - 1].y, path->points[i].x, path->points[i].y), 0)
        << "point " << i << " follows its neighbour";
  EXPECT_EQ(fleet->movement_used, 1);
  EXPECT_EQ(fleet->outline, 0);
  EXPECT_EQ(hex_at(SCAPA_X, SCAPA_Y).marks, 0);
  EXPECT_EQ(movement_work()->selected_unit, nullptr);
  EXPECT_EQ(movement_work()->current_path, nullptr);
  keep_screenshot("naval_path_arrived");

  // The fleet's movement_used is now 1, so a click on it picks nothing.
  click(SCAPA_X, SCAPA_Y);
  EXPECT_EQ(movement_work()->selected_unit, nullptr) << "a fleet moves once a step";
}

// Three fleets in one port sail to one destination. After the first arrives, each later fleet is
// picked and sent to the same hex, and 'y' answers the question about joining. All three end up
// sharing one path whose fleets count is 3.
TEST_F(NavalMovementPlay, FleetsFromOnePortToOneDestinationSailAsATaskForce) {
  stack_rec* fleets[3];
  for (stack_rec*& f : fleets) f = fleet_at(NATION_BRITAIN, PLYMOUTH_X, PLYMOUTH_Y);
  start_naval_movement();
  click(PLYMOUTH_X, PLYMOUTH_Y);
  stack_rec* first = movement_work()->selected_unit;
  // The first click names Portsmouth as the destination; the second sails there.
  click(PORTSMOUTH_X, PORTSMOUTH_Y);
  click(PORTSMOUTH_X, PORTSMOUTH_Y);
  ASSERT_TRUE(unit_in_hex(first, PORTSMOUTH_X, PORTSMOUTH_Y));
  for (int i = 0; i < 2; ++i) {
    click(PLYMOUTH_X, PLYMOUTH_Y);
    click_and_answer(PORTSMOUTH_X, PORTSMOUTH_Y, 'y');
  }
  ASSERT_EQ(path_count(), 1);
  EXPECT_EQ(movement_work()->path_list->fleets, 3);
  for (stack_rec* f : fleets) {
    EXPECT_TRUE(unit_in_hex(f, PORTSMOUTH_X, PORTSMOUTH_Y));
    EXPECT_EQ(f->movement_used, 1);
    // origin_x keeps the port the fleet left, even when it joined an existing path.
    EXPECT_EQ(f->origin_x, PLYMOUTH_X);
  }
  EXPECT_EQ(hex_at(PORTSMOUTH_X, PORTSMOUTH_Y).marks, 0) << "the shown path is hidden again";
}

TEST_F(NavalMovementPlay, AnAbortedMoveReturnsTheFleetAndUsesNoId) {
  stack_rec* fleet = fleet_at(NATION_BRITAIN, PLYMOUTH_X, PLYMOUTH_Y);
  stack_rec* second = fleet_at(NATION_BRITAIN, PLYMOUTH_X, PLYMOUTH_Y);
  start_naval_movement();
  click(PLYMOUTH_X, PLYMOUTH_Y);
  // The fleet placed last is the one picked.
  ASSERT_EQ(movement_work()->selected_unit, second);
  click(SCAPA_X, SCAPA_Y);
  int sx = 0, sy = 0;
  ASSERT_TRUE(first_sea_step(PLYMOUTH_X, PLYMOUTH_Y, sx, sy));
  click(sx, sy);
  ASSERT_TRUE(unit_in_hex(second, sx, sy));
  // Clicking the hex the fleet stands on asks whether to abort the move. 'n' leaves the fleet at
  // sea; 'y' sends it back to port and drops the unfinished path.
  click_and_answer(sx, sy, 'n');
  EXPECT_TRUE(unit_in_hex(second, sx, sy)) << "No keeps the move";
  click_and_answer(sx, sy, 'y');
  EXPECT_TRUE(unit_in_hex(second, PLYMOUTH_X, PLYMOUTH_Y));
  EXPECT_EQ(second->outline, 0);
  EXPECT_EQ(movement_work()->current_path, nullptr);
  EXPECT_EQ(path_count(), 0);
  EXPECT_EQ(hex_at(SCAPA_X, SCAPA_Y).marks, 0);

  // A fresh move after the abort still gets id 1, so ids are handed out only to paths that arrive.
  click(PLYMOUTH_X, PLYMOUTH_Y);
  click(PORTSMOUTH_X, PORTSMOUTH_Y);
  click(PORTSMOUTH_X, PORTSMOUTH_Y);
  ASSERT_EQ(path_count(), 1);
  EXPECT_EQ(movement_work()->path_list->id, 1) << "the aborted path never took a number";
  // Either fleet may be picked this time; the test asks only that one of them stays home.
  EXPECT_TRUE(unit_in_hex(fleet, PLYMOUTH_X, PLYMOUTH_Y) || unit_in_hex(second, PLYMOUTH_X, PLYMOUTH_Y));
}

TEST_F(NavalMovementPlay, FleetsSailOutOfTheUsBoxAndBackIn) {
  // The US is made an Allied major and allied both ways with Britain so that its box fleet can
  // move in the Allied step.
  nation_table[NATION_USA].setup_order = ORDER_ALLIED_MAJOR;
  nation_table[NATION_USA].relation[NATION_BRITAIN] = REL_ALLIED;
  nation_table[NATION_BRITAIN].relation[NATION_USA] = REL_ALLIED;
  stack_rec* us_fleet = fleet_at(NATION_USA, BOX_X, BOX_Y);
  stack_rec* british = fleet_at(NATION_BRITAIN, PORTSMOUTH_X, PORTSMOUTH_Y);
  start_naval_movement();
  click(1, 1);  // any cell of the box stands for the box
  ASSERT_EQ(movement_work()->selected_unit, us_fleet);
  click(PLYMOUTH_X, PLYMOUTH_Y);
  click(PLYMOUTH_X, PLYMOUTH_Y);
  ASSERT_TRUE(unit_in_hex(us_fleet, PLYMOUTH_X, PLYMOUTH_Y));
  const naval_path_rec* out = movement_work()->path_list;
  ASSERT_NE(out, nullptr);
  // The path starts at the box's fleet cell and takes the gate hex (3,11) as its first step out.
  EXPECT_EQ(out->points[0].x, BOX_X);
  EXPECT_EQ(out->points[0].y, BOX_Y);
  EXPECT_EQ(out->points[1].x, 3) << "the box is left through its gate hex";
  EXPECT_EQ(out->points[1].y, 11);

  click(PORTSMOUTH_X, PORTSMOUTH_Y);
  ASSERT_EQ(movement_work()->selected_unit, british);
  // A click on box cell (2,2) names the box as the destination; a click on (1,0) ends the route in
  // the box.
  click(2, 2);
  click(1, 0);  // the route ends with a click on a box cell
  EXPECT_TRUE(unit_in_hex(british, BOX_X, BOX_Y)) << "a fleet in the box stands in the fleets' cell";
  ASSERT_EQ(path_count(), 2);
  // The second finished path is at ->next, so paths are appended at the tail of the list.
  const naval_path_rec* in = movement_work()->path_list->next;
  EXPECT_EQ(in->points[in->point_count - 1].x, BOX_X);
  EXPECT_EQ(in->points[in->point_count - 1].y, BOX_Y);
  EXPECT_EQ(in->points[in->point_count - 2].x, 3);
  EXPECT_EQ(in->points[in->point_count - 2].y, 11);
}

TEST_F(NavalMovementPlay, DoneGoesOnToTheInterceptionsAndOn) {
  fleet_at(NATION_BRITAIN, PLYMOUTH_X, PLYMOUTH_Y);
  start_naval_movement();
  click(PLYMOUTH_X, PLYMOUTH_Y);
  // 'd' is ignored while a fleet is picked.
  queue_key('d', 0);
  replay_queued_input();
  EXPECT_EQ(current_sub_mode, SUB_MOVE_NAVAL) << "Done waits while a fleet is selected";
  click(PORTSMOUTH_X, PORTSMOUTH_Y);
  click(PORTSMOUTH_X, PORTSMOUTH_Y);
  // Once the fleet has arrived, 'd' asks to confirm. 'n' stays in the naval step; 'y' moves on to
  // interceptions by the Axis, the side that is not moving, and keeps the path for them.
  queue_key('d', 0);
  queue_key('n', 0);
  replay_queued_input();
  EXPECT_EQ(current_sub_mode, SUB_MOVE_NAVAL) << "No to the question keeps the step";
  queue_key('d', 0);
  queue_key('y', 0);
  replay_queued_input();
  EXPECT_EQ(current_mode, MODE_MOVEMENT);
  EXPECT_EQ(current_sub_mode, SUB_MOVE_INTERCEPT);
  EXPECT_EQ(movement_work()->intercept_side, SIDE_AXIS);
  EXPECT_EQ(path_count(), 1) << "the path waits for the interceptions";
}

TEST_F(NavalMovementPlay, ADestinationEnteredThroughTheSecondSetIsLeftAndEnteredAgain) {
  // Plymouth's side toward one of its sea neighbours, A, becomes a side of
  // the second set; another neighbour, B, keeps a first-set side.
  hex_rec& port = hex_at(PLYMOUTH_X, PLYMOUTH_Y);
  // Each row of seas holds the direction, x and y of a neighbour that Plymouth reaches through a
  // first-set ocean side; count is how many rows are filled.
  int seas[6][3], count = 0;
  for (int d = 1; d <= 6; ++d) {
    int nx = PLYMOUTH_X, ny = PLYMOUTH_Y;
    hex_neighbour(nx, ny, d);
    if ((hex_ocean_sides(port) >> (d - 1) & 1) && hex_landform(hex_at(nx, ny)) == LAND_OCEAN) {
      seas[count][0] = d;
      seas[count][1] = nx;
      seas[count++][2] = ny;
    }
  }
  ASSERT_GE(count, 2);
  const int ax = seas[0][1], ay = seas[0][2], bx = seas[1][1], by = seas[1][2];
  // Moves A's side from the first set to the second by clearing bit (HEX_OCEAN_SHIFT + d − 1) and
  // setting the bit six places higher. For d = 2 that clears HEX_OCEAN_SHIFT + 1 and sets
  // HEX_OCEAN_SHIFT + 7.
  port.owner_word &= ~(1u << (HEX_OCEAN_SHIFT + seas[0][0] - 1));
  port.owner_word |= 1u << (HEX_OCEAN_SHIFT + 6 + seas[0][0] - 1);

  stack_rec* fleet = fleet_at(NATION_BRITAIN, PORTSMOUTH_X, PORTSMOUTH_Y);
  start_naval_movement();
  click(PORTSMOUTH_X, PORTSMOUTH_Y);
  click(PLYMOUTH_X, PLYMOUTH_Y);
  click(ax, ay);
  ASSERT_TRUE(unit_in_hex(fleet, ax, ay));
  // Coming in from A crosses a second-set side, so the fleet passes through the port and does not
  // arrive. The path stays current and none is finished.
  click(PLYMOUTH_X, PLYMOUTH_Y);
  EXPECT_TRUE(unit_in_hex(fleet, PLYMOUTH_X, PLYMOUTH_Y));
  EXPECT_NE(movement_work()->current_path, nullptr) << "in through the second set: the path goes on";
  EXPECT_EQ(path_count(), 0);
  // B's side is first-set, while the fleet came in by the second set, so the step to B is refused.
  click(bx, by);
  EXPECT_TRUE(unit_in_hex(fleet, PLYMOUTH_X, PLYMOUTH_Y)) << "out only by the set it came in by";
  click(ax, ay);
  ASSERT_TRUE(unit_in_hex(fleet, ax, ay));
  click(bx, by);
  ASSERT_TRUE(unit_in_hex(fleet, bx, by));
  // Re-entering from B crosses a first-set side, which counts as arrival.
  click(PLYMOUTH_X, PLYMOUTH_Y);
  EXPECT_TRUE(unit_in_hex(fleet, PLYMOUTH_X, PLYMOUTH_Y));
  EXPECT_EQ(path_count(), 1) << "in through the first set: arrived";
  EXPECT_EQ(movement_work()->current_path, nullptr);
}

TEST_F(NavalMovementPlay, AFleetOnPassStaysInPortNearEnemyFleetsAndAir) {
  stack_rec* fleet = fleet_at(NATION_BRITAIN, PLYMOUTH_X, PLYMOUTH_Y);
  stack_rec* german = fleet_at(NATION_GERMANY, 18, 9);
  // The premise of the test: Plymouth's water fronts hold a single sea area, which the German
  // fleet at (18,9) shares.
  ASSERT_EQ(count_sea_areas(static_cast<int>(hex_water_fronts(hex_at(PLYMOUTH_X, PLYMOUTH_Y)))), 1);
  start_naval_movement();
  // The option is set after start_naval_movement, so it is read when the port is clicked.
  nation_table[NATION_BRITAIN].option_west = OPTION_PASS;
  click(PLYMOUTH_X, PLYMOUTH_Y);
  EXPECT_EQ(movement_work()->selected_unit, nullptr) << "an enemy fleet in the port's only sea";
  nation_table[NATION_BRITAIN].option_west = OPTION_OFFENSIVE;
  click(PLYMOUTH_X, PLYMOUTH_Y);
  EXPECT_EQ(movement_work()->selected_unit, fleet) << "with an Offensive the fleet sails";
  click(PLYMOUTH_X, PLYMOUTH_Y);
  ASSERT_EQ(movement_work()->selected_unit, nullptr) << "clicking its port again puts it down";

  // The German unit is turned into air and unlinked from its hex by taking the hex list's head.
  // This assumes the German is the head of that list. It is then placed four columns east of
  // Plymouth.
  german->kind = KIND_AIR;  // now German air four hexes off
  hex_rec& kiel = hex_at(18, 9);
  kiel.units = german->next;
  german->next = nullptr;
  place_unit_in_hex(german, PLYMOUTH_X + 4, PLYMOUTH_Y);
  nation_table[NATION_BRITAIN].option_west = OPTION_PASS;
  click(PLYMOUTH_X, PLYMOUTH_Y);
  EXPECT_EQ(movement_work()->selected_unit, nullptr) << "enemy air within four hexes";
}

TEST_F(NavalMovementPlay, AMinorAllysSubTurnMovesItsOwnFleetsBetweenItsOwnPorts) {
  constexpr int BERGEN_X = 18, BERGEN_Y = 2, OSLO_X = 20, OSLO_Y = 2;
  open_norways_subturn();
  movement_work_rec* work = movement_work();
  fleet_at(NATION_BRITAIN, PLYMOUTH_X, PLYMOUTH_Y);
  // A British pool fleet is relabelled as Norwegian in both nationality and controller.
  stack_rec* norwegian = fleet_at(NATION_BRITAIN, BERGEN_X, BERGEN_Y);
  norwegian->nationality = norwegian->controller = NORWAY;
  start_naval_movement();
  EXPECT_STREQ(message_line_text, "Select a Norway fleet To move");
  click(PLYMOUTH_X, PLYMOUTH_Y);
  EXPECT_EQ(work->selected_unit, nullptr) << "only Norwegian fleets move now";
  click(BERGEN_X, BERGEN_Y);
  ASSERT_EQ(work->selected_unit, norwegian);
  click(PLYMOUTH_X, PLYMOUTH_Y);
  // The click on Plymouth names no destination, so current_x stays NO_HEX.
  EXPECT_EQ(work->current_x, NO_HEX) << "a minor's fleet bases in its own ports";
  click(OSLO_X, OSLO_Y);
  EXPECT_EQ(work->current_x, OSLO_X);
  // With Oslo named, clicking it again sails the fleet there.
  click(OSLO_X, OSLO_Y);
  EXPECT_TRUE(unit_in_hex(norwegian, OSLO_X, OSLO_Y));
  EXPECT_EQ(path_count(), 1);
  EXPECT_EQ(work->selected_unit, nullptr);
  queue_key('d', 0);
  queue_key('y', 0);
  replay_queued_input();
  EXPECT_EQ(current_sub_mode, SUB_MOVE_INTERCEPT);
  EXPECT_EQ(work->intercept_side, SIDE_AXIS) << "an Allied minor's moves are intercepted by the Axis";
}

// A route click toward a sea the path's start and destination do not
// share is refused at once, without a search that the hand steps refuse.
TEST_F(NavalMovementPlay, ADistantClickIntoAnotherSeaIsRefusedWithoutEndlessSearching) {
  // (6,27) lies in a sea that Gibraltar and Plymouth do not share.
  constexpr int MED_X = 6, MED_Y = 27;
  stack_rec* fleet = fleet_at(NATION_BRITAIN, GIBRALTAR_X, GIBRALTAR_Y);
  start_naval_movement();
  click(GIBRALTAR_X, GIBRALTAR_Y);
  click(PLYMOUTH_X, PLYMOUTH_Y);
  ASSERT_NE(movement_work()->current_path, nullptr);
  click(MED_X, MED_Y);
  EXPECT_TRUE(unit_in_hex(fleet, GIBRALTAR_X, GIBRALTAR_Y));
  // Only the start point remains, and the empty input queue shows that no route was queued for
  // replay.
  EXPECT_EQ(movement_work()->current_path->point_count, 1);
  EXPECT_EQ(input_queue, nullptr);
  click(PLYMOUTH_X, PLYMOUTH_Y);  // the Atlantic route home is still found
  EXPECT_TRUE(unit_in_hex(fleet, PLYMOUTH_X, PLYMOUTH_Y));
  EXPECT_EQ(path_count(), 1);
}

// A replayed route whose step is refused is not searched again: the rest
// of its clicks are refused and the fleet stops at the last hex it took.
TEST_F(NavalMovementPlay, ARefusedStepOfAReplayedRouteRefusesTheRest) {
  stack_rec* fleet = fleet_at(NATION_BRITAIN, PLYMOUTH_X, PLYMOUTH_Y);
  start_naval_movement();
  click(PLYMOUTH_X, PLYMOUTH_Y);
  click(SCAPA_X, SCAPA_Y);
  int sx = 0, sy = 0;
  ASSERT_TRUE(first_sea_step(PLYMOUTH_X, PLYMOUTH_Y, sx, sy));
  // The four clicks are queued together and replayed as one route. The far click is refused, and
  // so are the two after it. The fleet is left on the first step with a path of two points and
  // none finished.
  queue_hex_click(sx, sy);
  queue_hex_click(6, 27);  // far off: a route would need a search
  queue_hex_click(sx, sy + 1);
  queue_hex_click(SCAPA_X, SCAPA_Y);
  replay_queued_clicks();
  EXPECT_TRUE(unit_in_hex(fleet, sx, sy));
  EXPECT_EQ(movement_work()->current_path->point_count, 2);
  EXPECT_EQ(input_queue, nullptr);
  EXPECT_EQ(path_count(), 0);
}

// Each click naval movement turns down, in the Allied move of the 1939
// opening: the player picks a fleet, names its destination port, then
// plots its path. The refused click says why and leaves everything as it
// was: the fleet in its hex, no other fleet picked, the path no longer.
TEST_F(NavalMovementPlay, EveryRefusalSaysWhyAndLeavesTheFleetWhereItStood) {
  constexpr int SCAPA_STEP_X = 14, SCAPA_STEP_Y = 1;    // the sea off Scapa, toward Norway
  constexpr int SPANISH_STRAIT_X = 3, SPANISH_STRAIT_Y = 27;  // across the strait from Gibraltar
  constexpr int MED_OFF_GIBRALTAR_X = 4, MED_OFF_GIBRALTAR_Y = 27;
  constexpr int BREMEN_X = 17, BREMEN_Y = 10;
  constexpr int MALTA_X = 19, MALTA_Y = 32, BERGEN_X = 18, BERGEN_Y = 2, NORWAY_INLAND_X = 17, NORWAY_INLAND_Y = 1;
  constexpr int FRENCH_BEACH_PORT_X = 11, FRENCH_BEACH_PORT_Y = 12;  // across the Channel from Portsmouth
  // A hex coordinate pair used in the table below.
  struct hex {
    int x, y;
  };
  // A row describes one situation: which fleet is moved, what arrange sets up beforehand, the
  // clicks that pick the fleet and name its destination, the refused click, and the line expected
  // on the message line. An empty message means a silent refusal marked only by a tone.
  struct refusal_row {
    const char* situation;
    int fleet_nation;
    hex fleet;                      // the fleet the player moves, from its nation's force pool
    std::function<void()> arrange;  // what else stands on the map, and the nations' options
    std::vector<hex> before;  // the clicks that pick the fleet and name its destination
    hex refused;
    std::string message;
  };
  const auto nothing = [] {};
  const auto pass_in_the_west = [] { nation_table[NATION_BRITAIN].option_west = OPTION_PASS; };
  // The fleet picked, Scapa named, then steps to and fro between two sea
  // hexes off Plymouth until its route holds the 200 hexes a route can; the
  // step after is the refused click.
  const std::pair<std::vector<hex>, hex> to_and_fro = [] {
    // The route starts with the pick of Plymouth's fleet and the naming of Scapa.
    std::vector<hex> clicks{{PLYMOUTH_X, PLYMOUTH_Y}, {SCAPA_X, SCAPA_Y}};
    int sx = 0, sy = 0;
    EXPECT_TRUE(first_sea_step(PLYMOUTH_X, PLYMOUTH_Y, sx, sy));
    int tx = sx, ty = sy;
    // t becomes the first on-map ocean neighbour of s, and the loop stops as soon as t differs
    // from s.
    for (int d = 1; d <= 6 && tx == sx && ty == sy; ++d) {
      int nx = sx, ny = sy;
      hex_neighbour(nx, ny, d);
      if (hex_on_map(nx, ny) && hex_landform(hex_at(nx, ny)) == LAND_OCEAN) tx = nx, ty = ny;
    }
    // With the port as point 1, the steps for points 1 to NAVAL_PATH_POINTS − 1 fill the path. Odd
    // counts step to s and even counts to t. For 200 points, the 199th step lands on s, and the
    // refused click at t would be the 201st point.
    for (int points = 1; points < NAVAL_PATH_POINTS; ++points)
      clicks.push_back(points % 2 ? hex{sx, sy} : hex{tx, ty});
    return std::make_pair(clicks, hex{tx, ty});
  }();
  const refusal_row rows[] = {
      {"a German fleet in the Allied move", NATION_GERMANY, {BREMEN_X, BREMEN_Y},
       [this] {
         // With Germany on Offensive, no Pass rule can be the cause of the refusal.
         nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
         fleet_at(NATION_BRITAIN, PLYMOUTH_X, PLYMOUTH_Y);
       },
       {}, {BREMEN_X, BREMEN_Y},
       "You may only choose an allied fleet"},
      {"an army on top of the fleet", NATION_BRITAIN, {PLYMOUTH_X, PLYMOUTH_Y},
       [] { ASSERT_NE(place_ground(PLYMOUTH_X, PLYMOUTH_Y, NATION_BRITAIN, CATEGORY_INFANTRY), nullptr); }, {},
       {PLYMOUTH_X, PLYMOUTH_Y}, error_line(207)},
      {"a destination out at sea", NATION_BRITAIN, {PLYMOUTH_X, PLYMOUTH_Y}, nothing, {{PLYMOUTH_X, PLYMOUTH_Y}},
       {9, 10}, error_line(208)},
      {"Portsmouth full of fleets", NATION_BRITAIN, {PLYMOUTH_X, PLYMOUTH_Y},
       [this] {
         // Four more fleets in Portsmouth make the Plymouth fleet one too many for the port.
         for (int i = 0; i < 4; ++i) fleet_at(NATION_BRITAIN, PORTSMOUTH_X, PORTSMOUTH_Y);
       },
       {{PLYMOUTH_X, PLYMOUTH_Y}}, {PORTSMOUTH_X, PORTSMOUTH_Y}, error_line(209)},
      {"Pass in the west, German air four hexes from Scapa", NATION_BRITAIN, {PLYMOUTH_X, PLYMOUTH_Y},
       [&] {
         pass_in_the_west();
         // These asserts check the distance the row depends on before the air unit is placed.
         ASSERT_EQ(hex_distance(SCAPA_X, SCAPA_Y, NORWAY_INLAND_X, NORWAY_INLAND_Y), 4);
         ASSERT_NE(place_air(NORWAY_INLAND_X, NORWAY_INLAND_Y, NATION_GERMANY), nullptr);
       },
       {{PLYMOUTH_X, PLYMOUTH_Y}}, {SCAPA_X, SCAPA_Y}, error_line(210)},
      {"Pass on both of Gibraltar's seas, a German fleet in the North Sea", NATION_BRITAIN,
       {GIBRALTAR_X, GIBRALTAR_Y},
       [&] {
         pass_in_the_west();
         nation_table[NATION_BRITAIN].option_med = OPTION_PASS;
         fleet_at(NATION_GERMANY, BREMEN_X, BREMEN_Y);
       },
       {{GIBRALTAR_X, GIBRALTAR_Y}}, {PLYMOUTH_X, PLYMOUTH_Y}, error_line(211)},
      {"Malta, in the Mediterranean", NATION_BRITAIN, {PLYMOUTH_X, PLYMOUTH_Y}, nothing, {{PLYMOUTH_X, PLYMOUTH_Y}},
       {MALTA_X, MALTA_Y}, error_line(212)},
      {"neutral Bergen", NATION_BRITAIN, {PLYMOUTH_X, PLYMOUTH_Y}, nothing, {{PLYMOUTH_X, PLYMOUTH_Y}},
       {BERGEN_X, BERGEN_Y}, error_line(213)},
      {"a French fleet for British Portsmouth", NATION_FRANCE, {FRENCH_BEACH_PORT_X, FRENCH_BEACH_PORT_Y}, nothing,
       {{FRENCH_BEACH_PORT_X, FRENCH_BEACH_PORT_Y}}, {PORTSMOUTH_X, PORTSMOUTH_Y}, error_line(214)},
      {"through the Spanish side of the strait", NATION_BRITAIN, {GIBRALTAR_X, GIBRALTAR_Y}, nothing,
       {{GIBRALTAR_X, GIBRALTAR_Y}, {PLYMOUTH_X, PLYMOUTH_Y}}, {SPANISH_STRAIT_X, SPANISH_STRAIT_Y}, error_line(216)},
      {"Pass in the west, a step within four hexes of German air in Bergen", NATION_BRITAIN, {SCAPA_X, SCAPA_Y},
       [&] {
         pass_in_the_west();
         // Scapa is five hexes from Bergen and the step is four, so only the step comes within
         // reach of the air unit.
         ASSERT_EQ(hex_distance(SCAPA_X, SCAPA_Y, BERGEN_X, BERGEN_Y), 5);
         ASSERT_EQ(hex_distance(SCAPA_STEP_X, SCAPA_STEP_Y, BERGEN_X, BERGEN_Y), 4);
         ASSERT_NE(place_air(BERGEN_X, BERGEN_Y, NATION_GERMANY), nullptr);
       },
       {{SCAPA_X, SCAPA_Y}, {PLYMOUTH_X, PLYMOUTH_Y}}, {SCAPA_STEP_X, SCAPA_STEP_Y},
       "With Pass on every front, fleets may not come within 4 hexes of enemy air.\n"},  // line 217 of mess.txt
      {"into the Mediterranean on the way to Plymouth", NATION_BRITAIN, {GIBRALTAR_X, GIBRALTAR_Y}, nothing,
       {{GIBRALTAR_X, GIBRALTAR_Y}, {PLYMOUTH_X, PLYMOUTH_Y}}, {MED_OFF_GIBRALTAR_X, MED_OFF_GIBRALTAR_Y},
       "That hex's sea areas do not join the path's sea areas.\n"},  // line 218 of mess.txt
      {"a route of 200 hexes plotted to and fro off Plymouth", NATION_BRITAIN, {PLYMOUTH_X, PLYMOUTH_Y}, nothing,
       to_and_fro.first, to_and_fro.second, ""},
  };
  // Each row restarts the game and collects the message-line text and the sound log. arrange runs
  // under ASSERT_NO_FATAL_FAILURE because an ASSERT inside a lambda returns only from the lambda.
  for (const refusal_row& row : rows) {
    SCOPED_TRACE(row.situation);
    TearDown();
    SetUp();
    destroy_window(WIN_MESSAGE_LINE);
    record_message_lines();
    sound_log_switch(true);
    stack_rec* fleet = fleet_at(row.fleet_nation, row.fleet.x, row.fleet.y);
    ASSERT_NE(fleet, nullptr);
    ASSERT_NO_FATAL_FAILURE(row.arrange());
    start_naval_movement();
    for (const hex& h : row.before) click(h.x, h.y);
    movement_work_rec* work = movement_work();
    // The selection, the path, its length and its last point are recorded before the refused
    // click, so any change it makes can be seen.
    const stack_rec* picked = work->selected_unit;
    const naval_path_rec* path = work->current_path;
    const int points = path ? path->point_count : 0;
    // A path that exists is expected to hold at least the start point, so points − 1 indexes its
    // end.
    const naval_point last = path ? path->points[points - 1] : naval_point{};
    // The logs are cleared so that only the output of the refused click is checked.
    shown_lines.clear();
    sound_log_clear();
    click(row.refused.x, row.refused.y);
    if (row.message.empty()) {
      EXPECT_TRUE(shown_lines.empty()) << testing::PrintToString(shown_lines);
      bool toned = false;
      // A silent refusal must still log a tone of 200 Hz.
      for (const sound_log_entry& e : sound_log()) toned |= e.kind == sound_log_entry::TONE && e.frequency == 200;
      EXPECT_TRUE(toned) << "the refusal tone";
    } else {
      EXPECT_NE(std::find(shown_lines.begin(), shown_lines.end(), row.message), shown_lines.end())
          << row.message << " not among " << testing::PrintToString(shown_lines);
    }
    // A refusal changes nothing: the same fleet stays picked and the same path stays current. The
    // fleet sits at the path's end, or in its port with no movement used, and no path is finished.
    EXPECT_EQ(work->selected_unit, picked);
    EXPECT_EQ(work->current_path, path);
    if (path) {
      EXPECT_EQ(path->point_count, points) << "nothing plotted";
      EXPECT_TRUE(unit_in_hex(fleet, last.x, last.y)) << "the fleet stays at the path's end";
    } else {
      EXPECT_TRUE(unit_in_hex(fleet, row.fleet.x, row.fleet.y)) << "the fleet stays in its port";
      EXPECT_EQ(fleet->movement_used, 0);
    }
    EXPECT_EQ(path_count(), 0);
  }
}

}  // namespace
