// Steps the computer plays to their end by itself, on the 1939 map through
// the event loop: in the Axis turn the Murmansk movement leaves the box's forces where they stand, and the
// second Africa supply step picks no unit, so the units waiting on it stay
// out of supply; the Italian fleet seized at Italy's fall goes to the German
// port of its own sea; and Turkey, driven to the Allies, is set up by their
// computer.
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
#include "model/state/work_buffer.h"
#include "model/state/random.h"
#include "strategy/conquest/italian_surrender.h"
#include "strategy/grants/murmansk_box.h"
#include "strategy/setup/minor_ally_setup.h"
#include "strategy/supply/africa_supply.h"
#include "tests/support/game_harness.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/program_run.h"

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
    if (u->controller == NATION_GERMANY) {
      EXPECT_EQ(u->supply, SUPPLY_AFRICA_SECOND) << "no unit was supplied";
    }
}

// Italy has fallen with its fleets off Taranto; Germany holds Naples. The
// computer's Axis places the seized factors in the first German port it
// finds, the number chooser answered with all that is left.
TEST_F(computer_step_ends, TheAxisPlacesTheSeizedItalianFleetInAGermanPort) {
  if (!set_up()) GTEST_SKIP() << "no world data";
  constexpr int TARANTO_X = 21, TARANTO_Y = 26;
  constexpr int NAPLES_X = 19, NAPLES_Y = 25;
  set_hex_controller(hex_at(NAPLES_X, NAPLES_Y), NATION_GERMANY);
  ASSERT_EQ(hex_at(NAPLES_X, NAPLES_Y).units, nullptr);
  // The fleets at sea when Italy fell are counted, then go to its pool.
  for (int i = 0; i < 2; ++i) ASSERT_NE(place_pool_unit(NATION_ITALY, KIND_NAVAL, TARANTO_X, TARANTO_Y), nullptr);
  store_italian_area_factors();
  while (stack_rec* fleet = pop_unit(hex_at(TARANTO_X, TARANTO_Y).units))
    push_unit(nation_table[NATION_ITALY].pool[fleet->slot], fleet);
  const int rolls[] = {6};  // 6 + 2 factors seized
  script_die_rolls(rolls, 1);
  set_mode(MODE_COMBAT, SUB_COMBAT_ATTACK);

  // The person at the machine reads the notice of the count seized.
  ASSERT_TRUE(run_step_within(offer_italian_fleet_seizure, 60000, answer_in_computer_turn))
      << "the seizure waited for a person";
  clear_scripted_rolls();
  int seized = 0, fleets = 0;
  for (const stack_rec* u = hex_at(NAPLES_X, NAPLES_Y).units; u; u = u->next) {
    EXPECT_EQ(u->nationality, NATION_ITALY);
    EXPECT_EQ(u->controller, NATION_GERMANY) << "seized";
    seized += unit_factors(u);
    ++fleets;
  }
  // One fleet a click, the largest of Italy's pool that fits what is left,
  // until the pool has none small enough.
  EXPECT_GE(fleets, 2) << "the port was clicked again while factors were left";
  EXPECT_LE(seized, 8);
  EXPECT_EQ(seized_factors_left, 0);
  EXPECT_EQ(current_mode, MODE_COMBAT) << "the step gives the mode back";
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
}

// The Axis, played by a person, drove Turkey to the Allies; the computer's
// Allies set it up from the list of its own hexes that fits: with Axis
// troops east of Turkey it keeps to the east, else it covers the straits.
TEST_F(computer_step_ends, TheAlliesSetUpTurkeyByWhereTheAxisStands) {
  constexpr int TURKEY = 19;
  struct row {
    const char* why;
    bool axis_in_the_east;
    int held_x, held_y, empty_x, empty_y;
  } const rows[] = {
      {"no Axis troops east", false, 29, 25, 34, 26},
      {"Axis troops east", true, 34, 26, 29, 25},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    ASSERT_TRUE(set_up());
    computer_control = SIDE_ALLIES;
    if (r.axis_in_the_east) {
      ASSERT_NE(place_pool_unit(NATION_GERMANY, KIND_GROUND, 40, 30), nullptr);
    }
    nation_table[TURKEY].setup_order = ORDER_ALLIED_MINOR_NEW;
    set_work_buffer(WORKBUF_NONE);  // the scenario's own set-up is over
    set_mode(MODE_DIPLOMACY, SUB_DIPLOMACY_ALLY_SETUP);
    setup_new_minor_allies();
    ASSERT_EQ(setup_work()->nation, TURKEY);
    ai_dispatch_pending = 1;
    const loop_outcome out = run_game_until([] {
      return current_sub_mode != SUB_DIPLOMACY_ALLY_SETUP || setup_work()->nation != TURKEY;
    });
    ASSERT_TRUE(out.condition_met) << "Turkey's set-up waited";
    auto turkish_units = [](int x, int y) {
      int n = 0;
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) n += u->nationality == TURKEY;
      return n;
    };
    EXPECT_GT(turkish_units(r.held_x, r.held_y), 0);
    EXPECT_EQ(turkish_units(r.empty_x, r.empty_y), 0);
    EXPECT_EQ(turkish_units(33, 26), 4) << "the capital's garrison";
    end_headless_game();
  }
}

}  // namespace
