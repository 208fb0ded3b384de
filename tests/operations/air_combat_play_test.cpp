// Germany against Poland on the 1939 map, the combat phase played as a
// player plays it: hex clicks and keys queued and replayed through the
// event loop, with the die fixed. Air support flies over the target and
// comes home after the attack; paratroops drop on an empty Polish hex and
// take it.
#include <gtest/gtest.h>

#include <initializer_list>

#include "model/codes.h"
#include "model/game_state.h"
#include "model/hex_geometry.h"
#include "model/hex_map.h"
#include "model/mode_machine.h"
#include "model/nations.h"
#include "model/random.h"
#include "model/units.h"
#include "operations/combat_record.h"
#include "operations/movement_work.h"
#include "tests/support/catalogue_units.h"
#include "tests/support/game_harness.h"
#include "ui/input_queue.h"

namespace {

struct hex_point {
  int x = -1, y = -1;
};

bool empty_clear_hex_of(int x, int y, int nation) {
  if (!hex_on_map(x, y)) return false;
  const hex_rec& h = hex_at(x, y);
  return !h.units && hex_landform(h) == LAND_CLEAR && hex_controller(h) == nation &&
         !(h.owner_word & HEX_SPECIAL_AREA) && !(h.terrain_word & (HEX_CAPITAL | HEX_PORT));
}

// A Polish clear hex with an empty German clear hex across a land hexside.
bool find_front(hex_point& german, hex_point& polish) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      if (!empty_clear_hex_of(x, y, NATION_POLAND)) continue;
      for (int d = 1; d <= 6; ++d) {
        int nx = x, ny = y;
        hex_neighbour(nx, ny, d);
        if (!hexside_passable(x, y, d, false) || !empty_clear_hex_of(nx, ny, NATION_GERMANY)) continue;
        german = {nx, ny};
        polish = {x, y};
        return true;
      }
    }
  return false;
}

// An empty German land hex 2 to 4 hexes from the hex, for an air unit.
bool find_airfield(hex_point near, hex_point& field) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      int d = hex_distance(x, y, near.x, near.y);
      if (d < 2 || d > 4 || !hex_on_map(x, y) || hex_at(x, y).units) continue;
      if (hex_controller(hex_at(x, y)) != NATION_GERMANY || hex_landform(hex_at(x, y)) == LAND_OCEAN) continue;
      field = {x, y};
      return true;
    }
  return false;
}

// An empty German city and an empty Polish clear hex 2 to 5 hexes from it.
bool find_drop(hex_point& city, hex_point& target) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      if (hex_controller(h) != NATION_GERMANY || !(h.terrain_word & HEX_CITY) || h.units) continue;
      for (int tx = 0; tx < MAP_COLUMNS; ++tx)
        for (int ty = 0; ty < MAP_ROWS; ++ty) {
          int d = hex_distance(x, y, tx, ty);
          if (d < 2 || d > 5 || !empty_clear_hex_of(tx, ty, NATION_POLAND)) continue;
          city = {x, y};
          target = {tx, ty};
          return true;
        }
    }
  return false;
}

class air_combat_play : public game_test {
 protected:
  void SetUp() override {
    if (!start_headless_game(SCENARIO_1939, true)) GTEST_SKIP() << "no world data";
    for (int a : {NATION_GERMANY, NATION_POLAND}) {
      int b = a == NATION_GERMANY ? NATION_POLAND : NATION_GERMANY;
      nation_table[a].relation[b] = (nation_table[a].relation[b] & ~REL_STATE_MASK) | REL_AT_WAR;
    }
    phasing_side = SIDE_AXIS;
    nation_table[NATION_GERMANY].option_east = nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
  }
  void TearDown() override {
    clear_scripted_rolls();
    free_combat_record();  // the phase is left in the middle
    game_test::TearDown();
  }

  // The combat phase reaches the offensive missions, as after the first
  // attrition stage.
  void enter_missions() {
    alloc_movement_work();
    alloc_combat_record();
    set_mode(MODE_COMBAT, SUB_COMBAT_MISSIONS);
  }
  void click(hex_point p) { queue_hex_click(p.x, p.y); }
  void keys(const char* typed) {
    for (const char* k = typed; *k; ++k) queue_key(*k, 0);
  }
  void replay() { ASSERT_FALSE(replay_queued_input(60000).game_ended); }
  // Done through the missions, defensive air support, its interception and
  // the landing step up to the airdrop step.
  void missions_done() {
    keys("dy");
    replay();
    ASSERT_EQ(current_sub_mode, SUB_COMBAT_DEFENDER_DAS);
    keys("dd");
    replay();
    ASSERT_EQ(current_sub_mode, SUB_COMBAT_AIRDROP);
  }
};

TEST_F(air_combat_play, GroundSupportJoinsTheAttackOnPolandAndFliesHome) {
  hex_point german, polish, field;
  ASSERT_TRUE(find_front(german, polish));
  ASSERT_TRUE(find_airfield(polish, field));
  nation_table[NATION_GERMANY].relation[NATION_POLAND] |= REL_DECLARED;
  stack_rec* defender = place_ground(polish.x, polish.y, NATION_POLAND, CATEGORY_INFANTRY);
  stack_rec* armour = place_ground(german.x, german.y, NATION_GERMANY, CATEGORY_ARMOR);
  stack_rec* plane = place_air(field.x, field.y, NATION_GERMANY);
  ASSERT_TRUE(defender && armour && plane);
  enter_missions();

  click(field);
  click(polish);
  replay();
  ASSERT_EQ(hex_at(polish.x, polish.y).units, plane);
  EXPECT_EQ(plane->mission, MISSION_GROUND_SUPPORT);
  missions_done();
  EXPECT_FALSE(nation_table[NATION_GERMANY].relation[NATION_POLAND] & REL_DECLARED) << "the mission confirmed the war";

  keys("d");
  replay();
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  click(polish);
  click(german);
  replay();
  const combat_rec& c = *combat_record();
  EXPECT_EQ(c.attacker_air, plane->type->factors);
  EXPECT_EQ(c.attack_factors, armour->type->factors);
  const int six[] = {6};
  script_die_rolls(six, 1);
  keys("d");
  replay();
  EXPECT_EQ(c.resolved, 1);
  EXPECT_EQ(hex_at(polish.x, polish.y).units, nullptr);
  EXPECT_EQ(hex_at(field.x, field.y).units, plane) << "home once the attack is resolved";
  EXPECT_EQ(plane->mission, MISSION_NONE);

  click(german);  // the armour advances
  keys("d");
  replay();
  EXPECT_EQ(hex_controller(hex_at(polish.x, polish.y)), NATION_GERMANY);
  EXPECT_EQ(hex_at(polish.x, polish.y).units, armour);
  EXPECT_EQ(armour->used, USE_USED);
}

TEST_F(air_combat_play, ParatroopsDropOnAnEmptyPolishHexAndTakeIt) {
  hex_point city, target;
  ASSERT_TRUE(find_drop(city, target));
  stack_rec* paratroops = place_ground(city.x, city.y, NATION_GERMANY, CATEGORY_AIRBORNE);
  ASSERT_NE(paratroops, nullptr);
  enter_missions();
  missions_done();

  click(city);
  click(target);
  replay();
  EXPECT_EQ(hex_at(target.x, target.y).units, paratroops);
  EXPECT_EQ(hex_controller(hex_at(target.x, target.y)), NATION_GERMANY);
  EXPECT_EQ(paratroops->movement_used, 4);
  EXPECT_EQ(combat_record()->target_x, NO_HEX);

  click(target);  // a unit that dropped cannot be picked again
  keys("d");
  replay();
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  EXPECT_EQ(hex_at(target.x, target.y).units, paratroops);
}

}  // namespace
