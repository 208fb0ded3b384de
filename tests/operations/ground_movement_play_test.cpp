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
#include "operations/ground/ground_movement.h"
#include "tests/support/catalogue_units.h"
#include "tests/support/game_harness.h"
#include "tests/support/screenshot.h"
#include "tests/support/ui_fixture.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

namespace {

struct hex_point {
  int x = -1, y = -1;
};

bool empty_land(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  return hex_on_map(x, y) && !h.units && hex_landform(h) == LAND_CLEAR && !(h.owner_word & HEX_SPECIAL_AREA) &&
         (h.terrain_word & (HEX_CAPITAL | HEX_PORT)) == 0;
}

// A neighbour of (x, y) across a land hexside held by the nation, or none.
hex_point land_neighbour_held_by(int x, int y, int nation) {
  for (int d = 1; d <= 6; ++d) {
    if (!hexside_passable(x, y, d, false)) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (hex_in_grid(nx, ny) && empty_land(nx, ny) && hex_controller(hex_at(nx, ny)) == nation) return {nx, ny};
  }
  return {};
}

// A path of empty clear hexes: German, then two Polish ones.
bool find_border_path(hex_point& german, hex_point& first, hex_point& second) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      if (!empty_land(x, y) || hex_controller(hex_at(x, y)) != NATION_GERMANY) continue;
      hex_point p = land_neighbour_held_by(x, y, NATION_POLAND);
      if (p.x < 0) continue;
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

class GroundMovementPlay : public game_test {
 protected:
  void SetUp() override {
    if (!start_headless_game(SCENARIO_1939, true)) GTEST_SKIP() << "no world data";
    ASSERT_TRUE(find_border_path(german, first, second));
    put_at_war(NATION_GERMANY, NATION_POLAND);
    phasing_side = SIDE_AXIS;
    nation_table[NATION_GERMANY].option_east = nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
    alloc_movement_work();
    set_mode(MODE_MOVEMENT, SUB_MOVE_NAVAL);
    start_ground_movement();
  }
  void click(hex_point p) { queue_hex_click(p.x, p.y); }
  void replay() { replay_queued_input(); }
  hex_point german, first, second;
};

TEST_F(GroundMovementPlay, MovingIntoPolandTakesHexesAndAnAbortGivesThemBack) {
  ASSERT_EQ(current_sub_mode, SUB_MOVE_GROUND_AIR);
  stack_rec* unit = place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_INFANTRY);
  ASSERT_NE(unit, nullptr);
  ASSERT_NE(unit->control_log, nullptr);
  click(german);
  click(first);
  click(second);
  replay();
  EXPECT_EQ(hex_at(second.x, second.y).units, unit);
  EXPECT_EQ(unit->movement_used, 2);
  EXPECT_EQ(hex_controller(hex_at(first.x, first.y)), NATION_GERMANY);
  EXPECT_EQ(hex_controller(hex_at(second.x, second.y)), NATION_GERMANY);
  EXPECT_EQ(movement_work()->selected_unit, unit) << "movement is left: the unit stays selected";
  EXPECT_EQ(unit->outline, 1);
  show_hex(second.x, second.y);
  keep_screenshot("ground_move_in_progress");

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

TEST_F(GroundMovementPlay, AMoveGoesOnFromWhereTheUnitStoppedWhenTheAbortIsDeclined) {
  stack_rec* unit = place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_INFANTRY);
  click(german);
  click(first);
  click(first);
  click(first);
  queue_key('n', 0);
  click(second);
  replay();
  EXPECT_EQ(hex_at(second.x, second.y).units, unit);
  EXPECT_EQ(unit->movement_used, 2);
  EXPECT_EQ(unit->origin_x, german.x) << "the origin stays where the move began";
}

// A Polish neighbour of the German hex other than the path's first hex.
hex_point second_polish_neighbour(hex_point german, hex_point first) {
  for (int d = 1; d <= 6; ++d) {
    int nx = german.x, ny = german.y;
    hex_neighbour(nx, ny, d);
    if (hexside_passable(german.x, german.y, d, false) && !(nx == first.x && ny == first.y) && hex_on_map(nx, ny) &&
        !hex_at(nx, ny).units && hex_controller(hex_at(nx, ny)) == NATION_POLAND)
      return {nx, ny};
  }
  return {};
}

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
    unit->movement_used = static_cast<std::int16_t>(unit->type->movement - c.left);
    unit->origin_x = static_cast<std::uint8_t>(german.x);
    unit->origin_y = static_cast<std::uint8_t>(german.y);
    click(german);
    if (unit->movement_used > 0) queue_key('n', 0);  // moved already: go on rather than abort
    click(first);
    replay();
    EXPECT_EQ(hex_at(c.moves ? first.x : german.x, c.moves ? first.y : german.y).units, unit) << c.left;
    EXPECT_EQ(unit->movement_used, unit->type->movement - (c.moves ? 0 : c.left)) << c.left;
    EXPECT_EQ(movement_work()->selected_unit, nullptr) << "the move ends either way";
    // Clear the hexes for the next case.
    for (hex_point p : {german, first, zone}) {
      while (hex_at(p.x, p.y).units) free_unit(pop_unit(hex_at(p.x, p.y).units));
      set_hex_controller(hex_at(p.x, p.y), hex_owner(hex_at(p.x, p.y)));
    }
  }
}

TEST_F(GroundMovementPlay, DoneWithAnOverstackAsksThenEliminatesTheChosenUnitAndStartsCombat) {
  int limit = ground_stacking_limit(NATION_GERMANY, german.x, german.y);
  for (int i = 0; i <= limit; ++i) place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_INFANTRY);
  ASSERT_EQ(stacking_state(NATION_GERMANY, german.x, german.y), 2);
  ASSERT_TRUE(nation_table[NATION_GERMANY].relation[NATION_POLAND] & REL_DECLARED) << "war declared this turn";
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
  free_combat_record();  // the phase is left in its first step
}

TEST_F(GroundMovementPlay, AnAirUnitFliesInOneClickAndIsBroughtBackOnlyByTheAbortQuestion) {
  hex_point from, to;
  ASSERT_TRUE(find_two_cities(NATION_GERMANY, from, to));
  stack_rec* air = place_air(from.x, from.y, NATION_GERMANY);
  ASSERT_NE(air, nullptr);
  int controller_before = hex_controller(hex_at(first.x, first.y));
  click(from);
  click(first);  // a Polish hex: not friendly, refused
  replay();
  EXPECT_EQ(hex_at(from.x, from.y).units, air);
  EXPECT_EQ(movement_work()->selected_unit, air) << "a refusal leaves the unit selected";
  EXPECT_EQ(hex_controller(hex_at(first.x, first.y)), controller_before);
  click(to);
  replay();
  EXPECT_EQ(hex_at(to.x, to.y).units, air);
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
  const struct {
    int flier, host;
  } pairs[] = {{NATION_BRITAIN, NATION_FRANCE}, {NATION_FRANCE, NATION_BRITAIN}};
  phasing_side = SIDE_ALLIES;
  for (const auto& p : pairs) {
    SCOPED_TRACE(testing::Message() << "air of nation " << p.flier);
    hex_point from, to;
    ASSERT_TRUE(find_two_cities(NATION_FRANCE, from, to));
    stack_rec* host = place_ground(to.x, to.y, p.host, CATEGORY_INFANTRY);
    stack_rec* air = place_air(from.x, from.y, p.flier);
    ASSERT_TRUE(host && air);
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
  work->minor_subturns = 1;
  work->subturn_count = 1;
  work->subturn_nations[0] = 12;
  stack_rec* german_unit = place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_INFANTRY);
  click(german);
  replay();
  EXPECT_EQ(movement_work()->selected_unit, nullptr);
  EXPECT_NE(std::string(message_line_text).find("You can only move"), std::string::npos) << message_line_text;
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
  out_of_supply->supply = SUPPLY_OUT;
  click(german);
  replay();
  EXPECT_EQ(movement_work()->selected_unit, nullptr);
}

TEST_F(GroundMovementPlay, AnExploitingUnitJumpsToItsGroupThenMakesTwoSteps) {
  set_mode(MODE_COMBAT, SUB_COMBAT_EXPLOIT_MOVE);
  constexpr int group = 5;
  stack_rec* armour = place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_ARMOR);
  ASSERT_NE(armour, nullptr);
  armour->mission = group;
  set_hex_controller(hex_at(first.x, first.y), NATION_GERMANY);
  stack_rec* attacker = place_ground(first.x, first.y, NATION_GERMANY, CATEGORY_INFANTRY);
  attacker->mission = group;
  attacker->movement_used = 1;
  click(german);
  click(first);  // the jump
  replay();
  EXPECT_EQ(hex_at(first.x, first.y).units, armour);
  EXPECT_EQ(armour->movement_used, 1) << "the group's least movement";
  EXPECT_EQ(armour->origin_x, first.x);
  EXPECT_EQ(armour->step_state, 0);
  click(second);
  replay();
  EXPECT_EQ(hex_at(second.x, second.y).units, armour);
  EXPECT_EQ(armour->step_state, 1);
  EXPECT_EQ(hex_controller(hex_at(second.x, second.y)), NATION_GERMANY);
  EXPECT_EQ(armour->control_log->entries[0].previous_controller, 0) << "exploitation keeps no log";
  click(first);
  replay();
  EXPECT_EQ(hex_at(first.x, first.y).units, armour);
  EXPECT_EQ(armour->step_state, 2);
  EXPECT_EQ(movement_work()->selected_unit, nullptr) << "two steps after the jump end the move";
  click(first);
  replay();
  EXPECT_EQ(movement_work()->selected_unit, nullptr) << "its exploitation is over";
}

// Before the Western Allies work together, a British unit may pass through
// a hex with French troops but not end its move there: the move is undone,
// the unit back where it started with its movement whole.
TEST_F(GroundMovementPlay, ABritishMoveEndingWithTheFrenchIsUndone) {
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
  ASSERT_LT(turn_number, 12);
  phasing_side = SIDE_ALLIES;
  stack_rec* british = place_ground(start.x, start.y, NATION_BRITAIN, CATEGORY_INFANTRY);
  stack_rec* ally = place_ground(french.x, french.y, NATION_FRANCE, CATEGORY_INFANTRY);
  ASSERT_TRUE(british && ally);
  click(start);
  click(french);
  replay();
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
