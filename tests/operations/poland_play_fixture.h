// Germany against Poland on the 1939 map, from the end of ground movement,
// played as a player plays it: hex clicks and keys queued and replayed
// through the event loop, with the die fixed. The units the scenario put on
// the map are marked used, so that only the units a test places take part.
#pragma once

#include <gtest/gtest.h>

#include "model/map/hex_geometry.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "operations/combat/combat_tables.h"
#include "operations/ground/ground_movement.h"
#include "tests/support/catalogue_units.h"
#include "tests/support/game_harness.h"
#include "ui/toolkit/input_queue.h"

struct hex_point {
  int x = -1, y = -1;
};

inline bool empty_clear_hex_of(int x, int y, int nation) {
  if (!hex_on_map(x, y)) return false;
  const hex_rec& h = hex_at(x, y);
  return !h.units && hex_landform(h) == LAND_CLEAR && hex_controller(h) == nation &&
         !(h.owner_word & HEX_SPECIAL_AREA) && !(h.terrain_word & (HEX_CAPITAL | HEX_PORT | HEX_OBJECTIVE));
}

// An empty clear neighbour across a land hexside held by the nation, other
// than `not_this`.
inline hex_point land_neighbour_of(hex_point p, int nation, hex_point not_this = {}) {
  for (int d = 1; d <= 6; ++d) {
    int nx = p.x, ny = p.y;
    hex_neighbour(nx, ny, d);
    if (!hexside_passable(p.x, p.y, d, false) || !empty_clear_hex_of(nx, ny, nation)) continue;
    if (nx == not_this.x && ny == not_this.y) continue;
    return {nx, ny};
  }
  return {};
}

// A Polish hex on the Eastern front with a German hex and a second Polish
// hex beside it.
inline bool find_front(hex_point& german, hex_point& polish, hex_point& beyond) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      if (!empty_clear_hex_of(x, y, NATION_POLAND) || !(hex_land_fronts(hex_at(x, y)) & FRONT_EAST)) continue;
      hex_point g = land_neighbour_of({x, y}, NATION_GERMANY);
      hex_point b = land_neighbour_of({x, y}, NATION_POLAND);
      if (g.x < 0 || b.x < 0 || !(hex_land_fronts(hex_at(b.x, b.y)) & FRONT_EAST)) continue;
      german = g;
      polish = {x, y};
      beyond = b;
      return true;
    }
  return false;
}

// An empty land hex of the nation 2 to 4 hexes from the hex, for an air unit.
inline bool find_airfield(hex_point near, hex_point& field, int nation = NATION_GERMANY) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      int d = hex_distance(x, y, near.x, near.y);
      if (d < 2 || d > 4 || !hex_on_map(x, y) || hex_at(x, y).units) continue;
      if (hex_controller(hex_at(x, y)) != nation || hex_landform(hex_at(x, y)) == LAND_OCEAN) continue;
      field = {x, y};
      return true;
    }
  return false;
}

// The die that makes an attrition attack of these factors take one hex
// and one unit; 0 when none does.
inline int die_taking_a_hex(int factors) {
  int band = (factors - 1) / 10;
  if (band > ATTRITION_BANDS - 1) band = ATTRITION_BANDS - 1;
  for (int die = 1; die <= 6; ++die) {
    int cell = (die - 1) * ATTRITION_BANDS + band;
    if (attrition_hexes_table[cell] == 1 && attrition_units_table[cell] == 1) return die;
  }
  return 0;
}

inline bool in_force_pool(const stack_rec* unit, int nation) {
  for (const stack_rec* head : nation_table[nation].pool)
    for (const stack_rec* u = head; u; u = u->next)
      if (u == unit) return true;
  return false;
}

class poland_play_test : public game_test {
 protected:
  void SetUp() override {
    if (!start_headless_game(SCENARIO_1939, true)) GTEST_SKIP() << "no world data";
    put_at_war(NATION_GERMANY, NATION_POLAND);
    phasing_side = first_side = SIDE_AXIS;
    game_just_loaded = 1;  // the end of the player turn asks nothing
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y)
        for (stack_rec* u = hex_at(x, y).units; u; u = u->next) u->used = USE_USED;
    ASSERT_TRUE(find_front(german, polish, beyond));
  }
  void TearDown() override {
    clear_scripted_rolls();
    free_combat_record();  // a phase left in the middle
    game_test::TearDown();
  }

  // Ground movement is under way; Done, the reminder that Germany must
  // attack Poland and the question end it.
  void end_ground_movement() {
    alloc_movement_work();
    set_mode(MODE_MOVEMENT, SUB_MOVE_NAVAL);
    start_ground_movement();
    keys("Doy");
  }
  // Germany's war on Poland counts as confirmed, as by an attack elsewhere:
  // the close of combat then goes on to construction instead of ending the
  // game.
  void confirm_polish_war() { nation_table[NATION_GERMANY].relation[NATION_POLAND] &= ~REL_DECLARED; }
  void click(hex_point p) { queue_hex_click(p.x, p.y); }
  void keys(const char* typed) {
    for (const char* k = typed; *k; ++k) queue_key(*k, 0);
  }
  void replay() { ASSERT_FALSE(replay_queued_input(60000).game_ended); }
  void die(int value) { script_die_rolls(&value, 1); }
  void dice(std::initializer_list<int> values) {
    script_die_rolls(values.begin(), static_cast<int>(values.size()));
  }

  hex_point german, polish, beyond;
};
