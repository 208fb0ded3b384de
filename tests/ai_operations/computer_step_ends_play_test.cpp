// Steps of the Axis turn that the computer closes without moving anything,
// played on the 1939 map through the event loop with the Axis computer-run:
// the Murmansk movement leaves the box's forces where they stand, and the
// second Africa supply step picks no unit, so the units waiting on it stay
// out of supply.
#include <gtest/gtest.h>

#include "model/map/stacking.h"
#include "model/rules/factor_sums.h"
#include "model/rules/north_africa.h"
#include "model/rules/mode_machine.h"
#include "model/state/alliances.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "strategy/grants/murmansk_box.h"
#include "strategy/supply/africa_supply.h"
#include "tests/support/game_harness.h"
#include "tests/support/pool_deployment.h"

namespace {

class computer_step_ends : public game_test {
 protected:
  bool set_up() {
    if (!start_headless_game(SCENARIO_1939, true)) return false;
    phasing_side = SIDE_AXIS;
    computer_control = SIDE_AXIS;
    return true;
  }
  void TearDown() override {
    computer_control = 0;
    game_test::TearDown();
  }
};

TEST_F(computer_step_ends, TheAxisLeavesTheMurmanskBoxAsItStandsAndSailsOn) {
  if (!set_up()) GTEST_SKIP() << "no world data";
  turn_number = 3;
  sw_submarines = 0;
  make_allies(NATION_USSR, NATION_BRITAIN);
  set_hex_controller(hex_at(MURMANSK_PORT_X, MURMANSK_PORT_Y), NATION_GERMANY);
  stack_rec* in_port = place_pool_unit(NATION_GERMANY, KIND_NAVAL, MURMANSK_PORT_X, MURMANSK_PORT_Y);
  stack_rec* in_box = place_pool_unit(NATION_GERMANY, KIND_NAVAL, MURMANSK_BOX_X, MURMANSK_BOX_Y);
  ASSERT_TRUE(in_port && in_box);
  set_mode(MODE_DIPLOMACY, SUB_DIPLOMACY_UNIT_DESTRUCTION);
  ai_dispatch_pending = 1;

  bool box_step = false;
  const loop_outcome out = run_game_until([&box_step] {
    box_step |= current_mode == MODE_MOVEMENT && current_sub_mode == SUB_MOVE_MURMANSK;
    return box_step && current_sub_mode != SUB_MOVE_MURMANSK;
  });
  ASSERT_TRUE(out.condition_met) << "box step seen: " << box_step;
  EXPECT_EQ(current_mode, MODE_MOVEMENT);
  EXPECT_TRUE(unit_in_hex(in_box, MURMANSK_BOX_X, MURMANSK_BOX_Y)) << "the box's fleet stays";
  EXPECT_TRUE(unit_in_hex(in_port, MURMANSK_PORT_X, MURMANSK_PORT_Y)) << "the port's fleet stays";
}

TEST_F(computer_step_ends, TheAxisPicksNoUnitInTheSecondAfricaSupplyStep) {
  if (!set_up()) GTEST_SKIP() << "no world data";
  constexpr int TRIPOLI_X = 18, TRIPOLI_Y = 34;
  constexpr int WATCH_X = 26, WATCH_Y = 32;  // British air watching the sea lanes
  set_hex_controller(hex_at(MALTA_X, MALTA_Y), NATION_BRITAIN);
  ASSERT_NE(place_pool_unit(NATION_BRITAIN, KIND_AIR, WATCH_X, WATCH_Y), nullptr);
  int waiting = 0;
  while (waiting <= AFRICA_SUPPLY_LIMIT) {
    stack_rec* u = place_pool_unit(NATION_GERMANY, KIND_GROUND, TRIPOLI_X, TRIPOLI_Y);
    ASSERT_NE(u, nullptr);
    u->supply = SUPPLY_AFRICA_SECOND;
    waiting += unit_factors(u);
  }
  alloc_movement_work();
  set_mode(MODE_MOVEMENT, SUB_MOVE_FLEET_SUPPLY);
  start_africa_supply();
  ASSERT_EQ(current_sub_mode, SUB_MOVE_AFRICA_SUPPLY_SECOND) << "more waiting than the allowance";
  ai_dispatch_pending = 1;

  const loop_outcome out = run_game_until([] { return current_sub_mode != SUB_MOVE_AFRICA_SUPPLY_SECOND; });
  ASSERT_TRUE(out.condition_met);
  EXPECT_EQ(current_sub_mode, SUB_MOVE_GROUND_AIR);
  for (const stack_rec* u = hex_at(TRIPOLI_X, TRIPOLI_Y).units; u; u = u->next)
    if (u->controller == NATION_GERMANY) EXPECT_EQ(u->supply, SUPPLY_AFRICA_SECOND) << "no unit was supplied";
}

}  // namespace
