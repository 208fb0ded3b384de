// The Murmansk box played on the 1939 map through the event loop: Germany's
// fleet and air unit stand in the box while Norway holds the Murmansk port,
// so when the Axis ends voluntary destruction the player clicks a German
// port for the fleet and a German city for the air unit, and movement goes
// on.
#include <gtest/gtest.h>

#include "model/map/hex_geometry.h"
#include "model/map/stacking.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "tests/support/catalogue_units.h"
#include "tests/support/game_harness.h"
#include "tests/support/map_clicks.h"
#include "tests/support/program_run.h"

namespace {

struct hex_point {
  int x = -1, y = -1;
};

// The first hex in map order that Germany owns and that passes the test.
template <typename hex_test>
hex_point first_german_hex(hex_test test) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (hex_owner(hex_at(x, y)) == NATION_GERMANY && hex_on_map(x, y) && test(hex_at(x, y), x, y)) return {x, y};
  return {};
}

// A German fleet out of Germany's force pool.
stack_rec* german_pool_fleet() {
  nation_rec& germany = nation_table[NATION_GERMANY];
  for (stack_rec*& list : germany.pool)
    if (list && list->kind == KIND_NAVAL) return pop_unit(list);
  return nullptr;
}

void click_hex(hex_point h) { click_hex_on_screen(h.x, h.y); }

class murmansk_box_play : public game_test {};

TEST_F(murmansk_box_play, TheBoxEmptiesByClicksWhenNorwayHoldsThePort) {
  if (!start_headless_game(SCENARIO_1939, true)) GTEST_SKIP() << "no world data";
  ASSERT_NE(hex_controller(hex_at(18, 2)), NATION_GERMANY);
  stack_rec* fleet = german_pool_fleet();
  ASSERT_NE(fleet, nullptr);
  push_unit(hex_at(MURMANSK_BOX_X, MURMANSK_BOX_Y).units, fleet);
  stack_rec* air = place_air(MURMANSK_BOX_X, MURMANSK_BOX_Y, NATION_GERMANY);
  ASSERT_NE(air, nullptr);
  hex_point port = first_german_hex([](const hex_rec& h, int x, int y) {
    return (h.terrain_word & HEX_PORT) && naval_capacity_left(x, y) >= 9;
  });
  hex_point city = first_german_hex([](const hex_rec& h, int x, int y) {
    return (h.terrain_word & HEX_CITY) && !(h.terrain_word & HEX_PORT) && air_capacity_left(x, y, NATION_GERMANY) >= 5;
  });
  ASSERT_GE(port.x, 0);
  ASSERT_GE(city.x, 0);

  turn_number = 3;
  phasing_side = SIDE_AXIS;
  set_mode(MODE_DIPLOMACY, SUB_DIPLOMACY_UNIT_DESTRUCTION);
  player_types('d');
  int clicks = 0;
  loop_outcome out = run_game_until([&] {
    if (input_pending()) return false;
    if (current_mode == MODE_PLACE_BOX_FLEETS && clicks == 0) {
      click_hex(city);  // no port: refused, the fleet stays in the box
      clicks++;
    } else if (current_mode == MODE_PLACE_BOX_FLEETS && clicks == 1) {
      click_hex(port);
      clicks++;
    } else if (current_mode == MODE_PLACE_BOX_AIR && clicks == 2) {
      click_hex(city);
      clicks++;
    }
    return current_mode == MODE_MOVEMENT && current_sub_mode != 0;
  }, 120000);
  ASSERT_TRUE(out.condition_met) << "mode " << current_mode << " after " << clicks << " clicks ";
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(hex_at(MURMANSK_BOX_X, MURMANSK_BOX_Y).units, nullptr);
  bool fleet_in_port = false, air_in_city = false;
  for (const stack_rec* u = hex_at(port.x, port.y).units; u; u = u->next) fleet_in_port |= u == fleet;
  for (const stack_rec* u = hex_at(city.x, city.y).units; u; u = u->next) air_in_city |= u == air;
  EXPECT_TRUE(fleet_in_port);
  EXPECT_TRUE(air_in_city);
  EXPECT_EQ(fleet->outline, 0);
  EXPECT_EQ(air->outline, 0);
  EXPECT_EQ(pushed_mode, 0);
}

}  // namespace
